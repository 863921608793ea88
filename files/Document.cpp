// The open document: reading and writing joint files, the file name and the joint it holds.

#include "files/Document.h"

#include <cstdio>
#include <ctime>
#include <exception>

#include "app/LTree.h"
#include "app/RTree.h"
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
#include "results/Report.h"

Document::~Document() { clearDoc(); }

// The wizard's joint puts its items into the model tree at once, so it is built only after the
// joint held so far is gone; a cancelled wizard leaves that joint as it was.
bool Document::newDoc() {
    NewJoint choices;
    if (!editing || !editing->askNewJoint(choices)) return false;
    clearDoc();
    theJoint = choices.build();
    tree = theJoint->getXMLBlock();
    // A joint that was never saved is work that would be lost.
    modified = true;
    return true;
}

bool Document::openDoc(const std::string& fileName) {
    if (tree || theJoint) clearDoc();
    error.clear();
    std::string problem;
    tree = XML::readXMLFile(fileName.c_str(), &problem);
    name = fileName;
    if (tree) {
        try {
            JointFile::checkTexts(tree);
            const char* configuration = tree->cTag("configuration");
            std::string type = configuration ? configuration : "";
            if (type == "onesidecolumnbeamjoint")
                theJoint = new OSCBJoint(tree);
            else if (type == "twosidecolumnbeamjoint")
                theJoint = new TSCBJoint(tree);
            else if (type == "beambeamjoint")
                theJoint = new BBJoint(tree);
            else if (!configuration)
                throw FileError("Element 'configuration' fehlt (" + JointFile::path(tree) + "/configuration)");
            else
                throw FileError("Verbindungsart '" + JointFile::quote(type) + "' ist unbekannt (" +
                                JointFile::path(tree) + "/configuration)");
        } catch (const FileError& refusal) {
            problem = refusal.what();
        } catch (const std::exception& failure) {
            problem = std::string("Die Datei konnte nicht gelesen werden: ") + failure.what();
        }
    }
    if (problem.empty()) {
        modified = false;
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
    return true;
}

void Document::clearDoc() {
    name.clear();
    modified = false;
    delete tree;
    tree = nullptr;
    delete theJoint;
    theJoint = nullptr;
    if (!workspace) return;
    // The model tree frees members, forces, variants and parts; no result line may still lead there.
    if (LTree* models = workspace->modelTree()) models->clearItems();
    if (RTree* results = workspace->resultTree()) results->clear();
    workspace->showNoModel();
}

bool Document::saveResult(const std::string& fileName, bool ask) {
    if (ask) {
        if (std::FILE* existing = std::fopen(fileName.c_str(), "r")) {
            std::fclose(existing);
            if (!workspace || !workspace->question("Datei vorhanden", "Vorhandene Datei ueberschreiben?")) return false;
        }
    }
    Report report(Report::formatFor(fileName), name, std::time(nullptr));
    if (theJoint) theJoint->writeResult(report);
    // The report's outlines were built in the result tree; it shows the current item's details again.
    if (workspace) workspace->redraw();

    // Written like the joint files: a failure leaves the old report as it was.
    std::string reason;
    if (!XML::replaceFile(fileName.c_str(), report.document(), &reason)) {
        XML::reportWriteFailure(fileName, reason);
        return false;
    }
    return true;
}
