#ifndef NODRIN_DOCUMENT_H
#define NODRIN_DOCUMENT_H

// The open document (Document): the current joint and its joint file.

#include <string>

class XMLBlock;
class Joint;

// The open document: at most one joint, the element tree it was read from or last written as,
// and the file name it belongs to.
class Document {
public:
    Document() = default;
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
    void clearDoc();

    const std::string& lastError() const { return error; }

    // Unsaved changes: set by every accepted edit and by a new joint, cleared by a successful save
    // or open and when the document is cleared.
    bool isModified() const { return modified; }
    void setModified(bool changed) { modified = changed; }

private:
    std::string name;
    XMLBlock* tree = nullptr;
    Joint* theJoint = nullptr;
    std::string error;
    bool modified = false;
};

#endif
