#ifndef NODRIN_DOCUMENT_H
#define NODRIN_DOCUMENT_H

// The open document (Document): the current joint and its joint file.

#include <functional>
#include <string>

#include "files/UndoHistory.h"

class XMLBlock;
class Joint;

// The open document: at most one joint, the element tree it was read from or last written as,
// and the file name it belongs to.
class Document {
public:
    // Without undo the document keeps no history: a reader that only checks a file spares the
    // text of its first state.
    enum class Undo { kept, none };
    explicit Document(Undo undo = Undo::kept) : undoKept(undo) {}
    virtual ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    std::string fileName() const { return name; }
    Joint* joint() const { return theJoint; }

    // Runs the new-joint wizard; true when it was finished and its joint is now the document's.
    bool newDoc();
    // Reads a joint file; true when a joint was read. A refused file leaves the document empty
    // and the reason in lastError() (also shown through the workspace's warning).
    bool openDoc(const std::string& name);
    // Writes the joint; true when the file was written. Only then is the name the document's and
    // the changes count as saved: a declined overwrite or a failed write keeps the old name, so
    // that a later plain save cannot go to the file the user refused to replace.
    bool saveDoc(const std::string& name, bool ask);

    // Reads and calculates the joint file and writes the text made of its joint to the output file;
    // false, with the reason, when the joint could not be read or the file not written ("<path>:
    // <notWritten>"). An unreadable joint leaves the output file alone.
    static bool writeOfJointFile(const std::string& jointPath, const std::string& outPath,
                                 const std::function<std::string(const Joint&)>& text, const std::string& notWritten,
                                 std::string& error);
    void clearDoc();

    const std::string& lastError() const { return error; }

    // Unsaved changes: set by every accepted edit and by a new joint, cleared by a successful save
    // or open, when the document is cleared, and when undo or redo return to the saved state.
    bool isModified() const { return modified; }
    void setModified(bool changed) { modified = changed; }

    // A command changed the joint: its new state becomes a step of the undo history.
    void changed();
    bool canUndo() const { return history.canUndo(); }
    bool canRedo() const { return history.canRedo(); }
    // The joint as it was before the last command (or after the last one undone), read back from
    // that state's file text; its items replace the old ones in the model tree. False when there
    // was none, or it could not be read (the user was warned and the joint stays as it was).
    bool undo();
    bool redo();

private:
    std::string readJoint(XMLBlock* root);
    bool step(bool forward);
    bool restore(const std::string& state);
    // Frees the joint and empties the trees and the view, keeping name and history.
    void releaseJoint();
    static std::string stateOf(const XMLBlock* root);

    std::string name;
    XMLBlock* tree = nullptr;
    Joint* theJoint = nullptr;
    std::string error;
    bool modified = false;
    UndoHistory history;
    const Undo undoKept;
};

#endif
