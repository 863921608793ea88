// Checked access to the elements of a joint file: required children, numbers and catalogue names.

#include "files/JointFile.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

#include "base/NumberRange.h"
#include "files/Config.h"
#include "files/FileError.h"
#include "files/XMLBlock.h"

namespace JointFile {

namespace {

// Files may hold texts of any length and any bytes; a message shows the start of them only.
const std::size_t shownLength = 60;

// The tag is appended as given: a block at joint/beam1 and the tag "profile" give
// "joint/beam1/profile".
std::string tagPath(const XMLBlock* block, const char* tag) { return path(block) + "/" + tag; }

// Always throws, with the place in parentheses after the message.
[[noreturn]] void refuse(const std::string& what, const std::string& where) {
    throw FileError(what + " (" + where + ")");
}

// The tag's text, or none when the tag is missing or holds a number.
const char* textOf(const XMLBlock* block, const char* tag) {
    // Three refusals in this order: an empty child of that name, no such tag at all, and a tag
    // holding a number.
    int index = block->tagNr(tag);
    if (index < 0) {
        // An element written with an empty text comes back as an empty child, not as a tag.
        if (block->child(tag)) refuse("Element '" + quote(tag) + "' ist leer", tagPath(block, tag));
        refuse("Element '" + quote(tag) + "' fehlt", tagPath(block, tag));
    }
    const char* value = block->cTag(index);
    if (!value) refuse("Element '" + quote(tag) + "' enthaelt keinen Text", tagPath(block, tag));
    return value;
}

void refuseUnknown(const char* kind, const std::string& name, const XMLBlock* block, const char* tag) {
    refuse(std::string(kind) + " '" + quote(name) + "' ist nicht im Katalog", tagPath(block, tag));
}

// A number tag that holds text (also a number too large for a double or an int) is not read as
// a number the user never wrote.
void requireNumber(const XMLBlock* block, const char* tag) {
    // Only a tag holding text is refused here; a number or a missing tag passes and is read by
    // fTag.
    if (const char* value = block->cTag(tag))
        refuse("Wert '" + quote(value) + "' ist keine Zahl", tagPath(block, tag));
}

}  // namespace

std::string quote(const std::string& text) {
    // Texts up to 60 characters stay whole; a 100-character text becomes its first 60 characters
    // and "...", 63 in all.
    if (text.size() <= shownLength) return text;
    return text.substr(0, shownLength) + "...";
}

std::string path(const XMLBlock* block) {
    if (!block) return std::string();
    std::string own = quote(block->name());
    const XMLBlock* parent = block->parent();
    if (!parent) return own;
    // Counts the siblings of the same name and this block's place among them: with three "model"
    // children the second gives "model[2]", a lone one gets no brackets. The parent's path is
    // built first by recursion, so the result reads from the root down.
    int position = 0;
    int count = 0;
    for (const XMLBlock* kid : parent->children()) {
        if (std::string(kid->name()) != block->name()) continue;
        ++count;
        if (kid == block) position = count;
    }
    if (count > 1) own += "[" + std::to_string(position) + "]";
    return path(parent) + "/" + own;
}

// Checks this block's texts in tag order before descending into its children in order, so the
// first too long text of that walk is the one reported; number tags are skipped, and the length
// counts up to the first zero byte.
void checkTexts(const XMLBlock* block) {
    for (int i = 0; i < block->tags(); ++i) {
        const char* value = block->cTag(i);
        if (!value) continue;
        const std::size_t length = std::strlen(value);
        if (length > maxTextLength)
            refuse("Text mit " + std::to_string(length) + " Zeichen ist laenger als " +
                       std::to_string(maxTextLength) + " Zeichen",
                   tagPath(block, quote(block->tagName(i)).c_str()));
    }
    for (const XMLBlock* kid : block->children()) checkTexts(kid);
}

XMLBlock* child(const XMLBlock* block, const char* name) {
    XMLBlock* found = block->child(name);
    if (!found) refuse("Element '" + quote(name) + "' fehlt", tagPath(block, name));
    return found;
}

// Copies the text into a string, so the result outlives the block.
std::string text(const XMLBlock* block, const char* tag) { return textOf(block, tag); }

double real(const XMLBlock* block, const char* tag) {
    requireNumber(block, tag);
    return block->fTag(tag);
}

int integer(const XMLBlock* block, const char* tag) {
    // Read as a real first, so "2.0" and "12e3" pass as 2 and 12000, while 2.5 or 3e9 (above the
    // int maximum) are refused.
    const double value = real(block, tag);
    if (value != std::trunc(value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        refuse("Wert '" + numberText(value) + "' ist keine ganze Zahl", tagPath(block, tag));
    return static_cast<int>(value);
}

double real(const XMLBlock* block, const char* tag, const NumberRange& range) {
    // A missing tag would read as 0, so it is refused only where the range excludes 0, and then
    // with the same "leer" or "fehlt" message a text tag gets rather than as an out-of-range 0.
    if (!block->existsTag(tag) && !range.contains(0.0)) {
        if (block->child(tag)) refuse("Element '" + quote(tag) + "' ist leer", tagPath(block, tag));
        refuse("Element '" + quote(tag) + "' fehlt", tagPath(block, tag));
    }
    const double value = real(block, tag);
    if (!range.contains(value))
        refuse("Wert '" + numberText(value) + "' liegt nicht im Bereich " + range.text(), tagPath(block, tag));
    return value;
}

BaseSteel const* baseSteel(const XMLBlock* block, const char* tag) {
    // The name is taken as text first, so a missing or numeric tag is refused before any lookup;
    // an unknown name is refused with the kind of record and the name, cut by quote.
    std::string name = textOf(block, tag);
    BaseSteel const* found = Config::getBaseSteel(name);
    if (!found) refuseUnknown("Stahl", name, block, tag);
    return found;
}

BoltSteel const* boltSteel(const XMLBlock* block, const char* tag) {
    std::string name = textOf(block, tag);
    BoltSteel const* found = Config::getBoltSteel(name);
    if (!found) refuseUnknown("Schraubenguete", name, block, tag);
    return found;
}

Bolt const* bolt(const XMLBlock* block, const char* tag) {
    std::string name = textOf(block, tag);
    Bolt const* found = Config::getBold(name);
    if (!found) refuseUnknown("Schraube", name, block, tag);
    return found;
}

Profile const* profile(const XMLBlock* block, const char* tag) {
    std::string name = textOf(block, tag);
    Profile const* found = Config::getProfile(name);
    if (!found) refuseUnknown("Profil", name, block, tag);
    return found;
}

}  // namespace JointFile
