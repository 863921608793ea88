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
    void saveDoc(const std::string& name, bool ask);
    void clearDoc();
    // Writes the results report of the joint, as HTML for a name ending in ".html", else as text.
    // With ask set, an existing file is only replaced when the user agrees. False when nothing
    // was written (refused, or the file could not be written: the user was warned).
    bool saveResult(const std::string& name, bool ask = true);

    const std::string& lastError() const { return error; }

private:
    std::string name;
    XMLBlock* tree = nullptr;
    Joint* theJoint = nullptr;
    std::string error;
};

#endif
