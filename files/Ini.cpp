// The settings file nodrin.ini: reading it at start, typed keys with defaults, writing it.

#include "files/Ini.h"

#include <cstring>
#include <exception>
#include <iostream>
#include <sstream>

#include "base/Messages.h"
#include "files/XML.h"
#include "files/XMLBlock.h"

// Set by the constructor and cleared by the destructor only while it still points to that object,
// so destroying an older Ini leaves a newer one in place.
Ini* ini = nullptr;

namespace {
const char* const rootName = "ini";
}

Ini::Ini(const char* directory) {
    // A null or empty directory means the working directory: "cfg" gives "cfg/nodrin.ini", ""
    // gives "nodrin.ini".
    file = directory && *directory ? std::string(directory) + "/nodrin.ini" : std::string("nodrin.ini");
    try {
        tree = XML::readXMLFile(file.c_str());
    } catch (const std::exception&) {
        tree = nullptr;
        if (messages) messages->warning("Ini-Fehler", "Konnte Ini nicht laden!");
    }
    // A missing or damaged file, or one that is not a settings file, starts from the defaults.
    if (tree && std::string(tree->name()) != rootName) {
        delete tree;
        tree = nullptr;
    }
    // The defaults are an empty root; sections and keys appear as the getters store their
    // defaults.
    if (!tree) tree = new XMLBlock(rootName);
    ini = this;
}

Ini::~Ini() {
    std::string reason;
    if (changed && !save(reason))
        std::cerr << "Einstellungen nicht gespeichert: Datei '" << file << "': " << reason << std::endl;
    delete tree;
    if (ini == this) ini = nullptr;
}

// On failure changed stays set, so the destructor tries once more.
bool Ini::save(std::string& reason) {
    std::ostringstream out;
    tree->write(out, 0);
    if (!XML::replaceFile(file.c_str(), out.str(), &reason)) return false;
    changed = false;
    return true;
}

// Made on demand, so the setters never need an existing section.
XMLBlock* Ini::section(const char* name) {
    XMLBlock* block = tree->child(name);
    if (!block) {
        block = new XMLBlock(name);
        tree->addChild(block);
    }
    return block;
}

void Ini::setString(const char* sectionName, const char* key, const char* value) {
    XMLBlock* block = section(sectionName);
    const char* old = block->cTag(key);
    // Equal text is no change; a null value or a key that held a number is always rewritten.
    if (old && value && std::strcmp(old, value) == 0) return;
    block->changeTag(key, new XMLBlock::CValue(value));
    changed = true;
}

void Ini::setInt(const char* sectionName, const char* key, int value) {
    XMLBlock* block = section(sectionName);
    const int index = block->tagNr(key);
    // Unchanged only when the key holds no text and both its int and real readings equal the
    // value; a stored real such as 2.5 fails the real test and is rewritten as an integer.
    if (index >= 0 && !block->cTag(index) && block->iTag(index) == value && block->fTag(index) == value) return;
    block->changeTag(key, new XMLBlock::IValue(value));
    changed = true;
}

const char* Ini::getString(const char* sectionName, const char* key, const char* def) {
    XMLBlock* block = tree->child(sectionName);
    if (!block || !block->existsTag(key)) {
        if (!def) return nullptr;
        setString(sectionName, key, def);
        // Looked up again: setString may have just made the section.
        block = tree->child(sectionName);
    }
    return block->cTag(key);
}

int Ini::getInt(const char* sectionName, const char* key, int def) {
    XMLBlock* block = tree->child(sectionName);
    if (!block || !block->existsTag(key)) {
        setInt(sectionName, key, def);
        block = tree->child(sectionName);
    }
    return block->iTag(key);
}
