// XMLBlock: named elements with ordered typed tags and children, and the formatting of their values.

#include "files/XMLBlock.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Element text as XML character data. A carriage return is written as a reference because a
// literal one would come back as a line end. The other control characters cannot stand in an
// XML file at all, not even as references: they are left out, or the whole file would become
// unreadable.
std::string escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '\r': out += "&#13;"; break;
        case '\t':
        case '\n': out += c; break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20) out += c;
        }
    }
    return out;
}

std::string element(const char* name, const std::string& text) {
    std::string line;
    line.reserve(2 * std::strlen(name) + text.size() + 6);
    line += '<';
    line += name;
    line += '>';
    line += text;
    line += "</";
    line += name;
    line += ">\n";
    return line;
}

// The shortest decimal form that reads back as the same double, never in exponent form and
// always with a decimal point, whatever the locale (to_chars ignores it).
std::string realText(double value) {
    char buffer[512];  // the longest fixed form of a double is about 330 characters
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    if (std::isfinite(value) && text.find('.') == std::string::npos) text += ".0";
    return text;
}

}  // namespace

std::string XMLBlock::CValue::prepareTag(const char* name) const { return element(name, escape(value)); }

std::string XMLBlock::FValue::prepareTag(const char* name) const { return element(name, realText(value)); }

std::string XMLBlock::FValue::text() const { return source.empty() ? realText(value) : source; }

std::string XMLBlock::IValue::prepareTag(const char* name) const {
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return element(name, std::string(buffer, result.ptr));
}

std::string XMLBlock::IValue::text() const {
    if (!source.empty()) return source;
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

XMLBlock::XMLBlock(const char* name) : blockName(name ? name : "") {}

XMLBlock::~XMLBlock() {
    for (auto it = tagValues.rbegin(); it != tagValues.rend(); ++it) delete *it;
    for (XMLBlock* kid : kids) delete kid;
}

void XMLBlock::addChild(XMLBlock* block) {
    if (!block) return;
    block->up = this;
    kids.push_back(block);
}

XMLBlock* XMLBlock::child(const char* name) const {
    if (!name) return nullptr;
    for (XMLBlock* kid : kids)
        if (kid->blockName == name) return kid;
    return nullptr;
}

void XMLBlock::deleteChild(XMLBlock* block) {
    auto it = std::find(kids.begin(), kids.end(), block);
    if (it == kids.end()) return;
    kids.erase(it);
    delete block;
}

void XMLBlock::deleteChild(const char* name) { deleteChild(child(name)); }

int XMLBlock::tagNr(const char* name) const {
    if (!name) return -1;
    // Every tag of a file is looked up by name when it is read: lengths first, the name once.
    const std::size_t length = std::strlen(name);
    for (int i = tags() - 1; i >= 0; --i)
        if (tagNames[i].size() == length && std::memcmp(tagNames[i].data(), name, length) == 0) return i;
    return -1;
}

const char* XMLBlock::tagName(int index) const {
    if (index < 0 || index >= tags()) return nullptr;
    return tagNames[index].c_str();
}

bool XMLBlock::addTag(const char* name, Value* value) {
    if (!value) return false;
    if (!name || existsTag(name)) {
        delete value;
        return false;
    }
    if (tagNames.empty()) {  // most blocks have a handful of tags or more
        tagNames.reserve(8);
        tagValues.reserve(8);
    }
    tagNames.emplace_back(name);
    tagValues.push_back(value);
    return true;
}

void XMLBlock::changeTag(const char* name, Value* value) {
    int index = tagNr(name);
    if (index == -1 || !value) {
        addTag(name, value);
        return;
    }
    delete tagValues[index];
    tagValues[index] = value;
}

void XMLBlock::deleteTag(int index) {
    if (index < 0 || index >= tags()) return;
    delete tagValues[index];
    if (index != tags() - 1) {
        tagValues[index] = tagValues.back();
        tagNames[index] = std::move(tagNames.back());
    }
    tagValues.pop_back();
    tagNames.pop_back();
}

void XMLBlock::deleteTag(const char* name) { deleteTag(tagNr(name)); }

const XMLBlock::Value* XMLBlock::value(int index) const {
    if (index < 0 || index >= tags()) return nullptr;
    return tagValues[index];
}

double XMLBlock::fTag(int index) const {
    const Value* v = value(index);
    return v ? v->fTag() : 0.0;
}

int XMLBlock::iTag(int index) const {
    const Value* v = value(index);
    return v ? v->iTag() : 0;
}

const char* XMLBlock::cTag(int index) const {
    const Value* v = value(index);
    return v ? v->cTag() : nullptr;
}

std::string XMLBlock::text(int index) const {
    const Value* v = value(index);
    return v ? v->text() : std::string();
}

void XMLBlock::write(std::ostream& out, int depth) const {
    const std::string indent(std::max(depth, 0), '\t');
    out << indent << '<' << blockName << ">\n";
    for (int i = 0; i < tags(); ++i) out << indent << '\t' << tagValues[i]->prepareTag(tagNames[i].c_str());
    for (const XMLBlock* kid : kids) kid->write(out, depth + 1);
    out << indent << "</" << blockName << ">\n";
}
