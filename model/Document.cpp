// The open document: reading and writing joint files, the file name and the joint it holds.

#include "model/Document.h"

#include <exception>
#include <fstream>
#include <memory>

#include "files/FileError.h"
#include "files/JointFile.h"
#include "files/XML.h"
#include "files/XMLBlock.h"
#include "model/BBJoint.h"
#include "model/Editing.h"
#include "model/Joint.h"
#include "model/NewJoint.h"
#include "model/OSCBJoint.h"
#include "model/TSCBJoint.h"
#include "model/Workspace.h"

Document::~Document() { clearDoc(); }

// The wizard's joint puts its items into the model tree at once, so it is built only after the
// joint held so far is gone; a cancelled wizard leaves that joint as it was.
bool Document::newDoc() {
    NewJoint choices;
    if (!editing || !editing->askNewJoint(choices)) return false;
    clearDoc();
    theJoint = choices.build();
    tree = theJoint->getXMLBlock();
    // A joint that was never saved is work that would be lost; undo starts at the new joint.
    modified = true;
    history.reset(stateOf(tree));
    return true;
}

// The joint of an element tree, with the reason when it is refused (then no joint is held).
std::string Document::readJoint(XMLBlock* root) {
    if (!root) return "Die Datei ist nicht lesbar oder keine XML-Datei";
    try {
        JointFile::checkTexts(root);
        const char* configuration = root->cTag("configuration");
        std::string type = configuration ? configuration : "";
        if (type == "onesidecolumnbeamjoint")
            theJoint = new OSCBJoint(root);
        else if (type == "twosidecolumnbeamjoint")
            theJoint = new TSCBJoint(root);
        else if (type == "beambeamjoint")
            theJoint = new BBJoint(root);
        else if (!configuration)
            throw FileError("Element 'configuration' fehlt (" + JointFile::path(root) + "/configuration)");
        else
            throw FileError("Verbindungsart '" + JointFile::quote(type) + "' ist unbekannt (" +
                            JointFile::path(root) + "/configuration)");
    } catch (const FileError& refusal) {
        return refusal.what();
    } catch (const std::exception& failure) {
        return std::string("Die Datei konnte nicht gelesen werden: ") + failure.what();
    }
    return std::string();
}

bool Document::openDoc(const std::string& fileName) {
    if (tree || theJoint) clearDoc();
    error.clear();
    std::string problem;
    tree = XML::readXMLFile(fileName.c_str(), &problem);
    name = fileName;
    if (tree) problem = readJoint(tree);
    if (problem.empty()) {
        modified = false;
        // The history holds the joint as this program writes it, so that an edit that changes
        // nothing is no step and undo back to here counts as the file's state.
        if (undoKept == Undo::kept) {
            std::unique_ptr<XMLBlock> written(theJoint->getXMLBlock());
            history.reset(stateOf(written.get()));
            history.markSaved();
        }
        // Only the one-sided joint is calculated; the user must not take the others for checked.
        if (!dynamic_cast<OSCBJoint*>(theJoint) && workspace)
            workspace->warning("Verbindung nicht berechnet", "Datei '" + fileName + "': Verbindungsart '" +
                                                                 theJoint->configuration() + "' wird nicht berechnet");
        return true;
    }

    // The readers put nothing into the model tree before the whole file was read, so clearing
    // the document leaves the workspace as empty as before.
    clearDoc();
    error = problem;
    if (workspace) workspace->warning("Datei nicht geoeffnet", "Datei '" + fileName + "': " + problem);
    return false;
}

bool Document::saveDoc(const std::string& fileName, bool ask) {
    delete tree;
    tree = theJoint ? theJoint->getXMLBlock() : nullptr;
    // The placeholder joint types have no element: there is nothing to write.
    if (!tree || !XML::saveXMLFile(fileName.c_str(), tree, ask)) return false;
    name = fileName;
    modified = false;
    history.record(stateOf(tree));
    history.markSaved();
    return true;
}

bool Document::writeOfJointFile(const std::string& jointPath, const std::string& outPath,
                                const std::function<std::string(const Joint&)>& text, const std::string& notWritten,
                                std::string& error) {
    Document document(Undo::none);
    if (!document.openDoc(jointPath)) {
        error = document.lastError().empty() ? jointPath + ": Datei nicht lesbar" : document.lastError();
        return false;
    }
    const std::string made = text(*document.joint());
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    out << made;
    out.close();
    if (!out) {
        error = outPath + ": " + notWritten;
        return false;
    }
    return true;
}

void Document::clearDoc() {
    name.clear();
    modified = false;
    history.reset(std::string());
    delete tree;
    tree = nullptr;
    releaseJoint();
}

void Document::releaseJoint() {
    delete theJoint;
    theJoint = nullptr;
    if (!workspace) return;
    // The model tree frees members, forces, variants and parts; no result line may still lead there.
    if (FX::FXTreeList* models = workspace->modelTree()) models->clearItems();
    workspace->showNoModel();
}

std::string Document::stateOf(const XMLBlock* root) { return XML::text(root); }

void Document::changed() {
    if (!theJoint) return;
    if (undoKept == Undo::none) {
        modified = true;
        return;
    }
    std::unique_ptr<XMLBlock> now(theJoint->getXMLBlock());
    history.record(stateOf(now.get()));
    modified = !history.atSaved();
}

bool Document::undo() { return step(false); }

bool Document::redo() { return step(true); }

bool Document::step(bool forward) {
    if (!(forward ? history.canRedo() : history.canUndo())) return false;
    if (restore(forward ? history.redo() : history.undo())) return true;
    // The state could not be read back: the one before it is shown again.
    if (forward)
        history.undo();
    else
        history.redo();
    restore(history.current());
    return false;
}

// The state is read back as a file is opened; the name and the history stay the document's.
bool Document::restore(const std::string& state) {
    std::unique_ptr<XMLBlock> read(XML::readXMLText(state));
    releaseJoint();
    std::string problem = readJoint(read.get());
    if (!problem.empty()) {
        if (workspace) workspace->warning("Rueckgaengig", "Der Zustand konnte nicht wiederhergestellt werden: " + problem);
        return false;
    }
    delete tree;
    tree = read.release();
    modified = !history.atSaved();
    return true;
}
