#include "files/Document.h"

// Placeholder until the joint file reader lands: the document stays empty.
Document::~Document() { clearDoc(); }
bool Document::newDoc() { return false; }
bool Document::openDoc(const std::string&) { return false; }
void Document::saveDoc(const std::string&, bool) {}
void Document::clearDoc() { name.clear(); }
void Document::saveResult(const std::string&) {}
