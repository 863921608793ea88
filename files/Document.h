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
    void saveResult(const std::string& name);

    const std::string& lastError() const { return error; }

private:
    std::string name;
    XMLBlock* tree = nullptr;
    Joint* theJoint = nullptr;
    std::string error;
};

#endif
