#ifndef NODRIN_XML_H
#define NODRIN_XML_H

// Reading and writing XML files as XMLBlock trees (XML).

#include <string>

class XMLBlock;

// The XML form of a tree of blocks: elements only, each on its own line, indented with tabs;
// a leaf element with text is a tag of its parent block.
namespace XML {

// The root block of the file; none if the file cannot be opened or is not such a tree, and then
// the reason goes to reason: "Datei nicht gefunden", "ist ein Ordner", the C library's text of
// another failure to read, or for malformed XML "Zeile 33, Spalte 14: " and the parser's text.
// The caller owns the result.
XMLBlock* readXMLFile(const char* path, std::string* reason = nullptr);

// The root block of XML held in memory, read as a file would be; none if it is not such a tree,
// and then the parser's reason goes to reason.
XMLBlock* readXMLText(const std::string& text, std::string* reason = nullptr);
// The tree as the XML a file would hold.
std::string text(const XMLBlock* root);

// Writes the tree. With ask set, an existing file is only overwritten when the user agrees.
// The file is replaced only by a complete new one; true when it was written. A failure is
// reported with its cause on standard output and as a warning to the user.
bool saveXMLFile(const char* path, XMLBlock* root, bool ask);

// Replaces the file by one holding the data: written beside it and renamed over it once complete,
// so that a failure leaves the old file as it was. The reason of a failure goes to reason.
// After a successful write, new files that an interrupted earlier write left beside it are removed.
bool replaceFile(const char* path, const std::string& data, std::string* reason = nullptr);

// "Konnte Datei '<path>' nicht speichern: <reason>" on standard output and the warning
// "Datei '<path>': <reason>" to the user.
void reportWriteFailure(const std::string& path, const std::string& reason);

}  // namespace XML

#endif
