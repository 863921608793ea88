// XML files: parsing with Expat into XMLBlock trees and writing them back, with the overwrite question.

#include "files/XML.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <expat.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/XMLBlock.h"
#include "model/Workspace.h"

namespace {

// Our files are a handful of levels deep; anything deeper is not one of them, and refusing it
// keeps the recursive destruction and writing of blocks away from the stack's limit.
constexpr std::size_t maxDepth = 1000;
constexpr std::size_t chunkSize = 1 << 20;

// The parser is told that every file is Latin-1, so each byte of the file is one character and
// no byte sequence is ever refused as bad UTF-8. Expat hands the characters over as UTF-8; this
// turns them back into the bytes of the file. Characters above 0xFF (only possible through
// character references) stay in UTF-8.
std::string fileBytes(const XML_Char* text, std::size_t length) {
    std::string out;
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c == 0xC2 || c == 0xC3) && i + 1 < length) {
            out += static_cast<char>(((c & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F));
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Text made only of line ends and tabs is the writer's indentation, not a value.
bool isIndentation(const std::string& text) {
    return text.find_first_not_of("\n\t") == std::string::npos;
}

// The value a leaf element's text stands for: a text that is a number as a whole is one, an
// integer if an int holds it, else a real (with or without decimal point or exponent, as the
// writer and hand-edited files have it). Everything else stays text, also a number a double
// cannot hold and "inf" or "nan", so nothing of the file is lost and the readers of number tags
// refuse it with the text itself.
XMLBlock::Value* valueOf(const std::string& text) {
    const char* first = text.data();
    const char* const last = first + text.size();
    if (first != last && *first == '+') ++first;  // an explicit sign, but only one
    if (first == last || *first == '+' || (*first == '-' && first + 1 != last && first[1] == '+'))
        return new XMLBlock::CValue(text);
    int integer = 0;
    auto asInteger = std::from_chars(first, last, integer);
    if (asInteger.ec == std::errc() && asInteger.ptr == last) return new XMLBlock::IValue(integer);
    double real = 0.0;
    auto asReal = std::from_chars(first, last, real);
    if (asReal.ec == std::errc() && asReal.ptr == last && std::isfinite(real)) return new XMLBlock::FValue(real);
    return new XMLBlock::CValue(text);
}

struct Reader {
    struct Open {
        XMLBlock* block;
        std::string text;
        bool hasChildren = false;
    };
    XML_Parser parser = nullptr;
    XMLBlock* root = nullptr;
    std::vector<Open> open;  // the elements begun and not yet ended, innermost last
    bool failed = false;

    void fail() {
        failed = true;
        XML_StopParser(parser, XML_FALSE);
    }
};

// The callbacks run inside the C parser: nothing may be thrown through it.

void XMLCALL startElement(void* data, const XML_Char* name, const XML_Char**) {
    Reader& reader = *static_cast<Reader*>(data);
    try {
        if (reader.open.size() >= maxDepth) {
            reader.fail();
            return;
        }
        XMLBlock* block = new XMLBlock(fileBytes(name, std::strlen(name)).c_str());
        if (reader.open.empty()) {
            reader.root = block;
        } else {
            Reader::Open& parent = reader.open.back();
            parent.block->addChild(block);
            parent.hasChildren = true;
            parent.text = std::string();
        }
        reader.open.push_back({block, std::string(), false});
    } catch (...) {
        reader.fail();
    }
}

// Expat may hand the text of one element over in several pieces; it is classified when the
// element ends. Text in an element that also has child elements (indentation, or mixed content
// that the writer never makes) is dropped.
void XMLCALL charElement(void* data, const XML_Char* text, int length) {
    Reader& reader = *static_cast<Reader*>(data);
    try {
        if (reader.open.empty() || reader.open.back().hasChildren || length <= 0) return;
        reader.open.back().text += fileBytes(text, static_cast<std::size_t>(length));
    } catch (...) {
        reader.fail();
    }
}

// A leaf element with text becomes a tag of its parent (the first of two equal names wins);
// every other element stays a block. The root stays a block whatever text it holds.
void XMLCALL endElement(void* data, const XML_Char* name) {
    Reader& reader = *static_cast<Reader*>(data);
    try {
        if (reader.open.empty()) return;
        Reader::Open ended = std::move(reader.open.back());
        reader.open.pop_back();
        if (ended.hasChildren || reader.open.empty() || isIndentation(ended.text)) return;
        XMLBlock* parent = reader.open.back().block;
        parent->addTag(ended.block->name(), valueOf(ended.text));
        parent->deleteChild(ended.block);
    } catch (...) {
        reader.fail();
    }
}

// Expat with our callbacks, fed in pieces; the tree it built once the input is complete.
class Parser {
public:
    Parser() {
        reader.parser = XML_ParserCreate("ISO-8859-1");
        if (!reader.parser) return;
        XML_SetUserData(reader.parser, &reader);
        XML_SetElementHandler(reader.parser, startElement, endElement);
        XML_SetCharacterDataHandler(reader.parser, charElement);
    }
    ~Parser() {
        if (reader.parser) XML_ParserFree(reader.parser);
        delete reader.root;
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    bool ok() const { return reader.parser && !reader.failed; }

    bool parse(const char* start, std::size_t n, bool final) {
        // A byte-order mark that an editor may have put in front of a UTF-8 file.
        if (first && n >= 3 && std::memcmp(start, "\xEF\xBB\xBF", 3) == 0) {
            start += 3;
            n -= 3;
        }
        first = false;
        if (n > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
        return XML_Parse(reader.parser, start, static_cast<int>(n), final) == XML_STATUS_OK && !reader.failed;
    }

    // The root, handed to the caller, when the whole input made one complete tree; else none.
    XMLBlock* finish() {
        if (reader.failed || !reader.open.empty()) return nullptr;
        XMLBlock* root = reader.root;
        reader.root = nullptr;
        return root;
    }

private:
    Reader reader;
    bool first = true;
};

void reportWriteFailure(const char* path) {
    std::string text = std::string("Konnte Datei '") + path + "' nicht zum Schreiben oeffnen";
    std::cout << text << std::endl;
    if (workspace) workspace->warning("Datei nicht gespeichert", text);
}

bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The new file gets the rights of the one it replaces, or those of a newly created file.
mode_t newFileMode(const std::string& target) {
    struct stat info;
    if (::stat(target.c_str(), &info) == 0) return info.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

namespace XML {

XMLBlock* readXMLFile(const char* path) {
    if (!path) return nullptr;
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return nullptr;
    Parser parser;
    std::vector<char> chunk(chunkSize);
    bool ok = parser.ok();
    while (ok) {
        std::size_t n = std::fread(chunk.data(), 1, chunk.size(), file);
        if (std::ferror(file)) {
            ok = false;
            break;
        }
        bool final = n < chunk.size();
        ok = parser.parse(chunk.data(), n, final);
        if (final) break;
    }
    std::fclose(file);
    return ok ? parser.finish() : nullptr;
}

XMLBlock* readXMLText(const std::string& text) {
    Parser parser;
    if (!parser.ok() || !parser.parse(text.data(), text.size(), true)) return nullptr;
    return parser.finish();
}

std::string text(const XMLBlock* root) {
    std::ostringstream out;
    if (root) root->write(out, 0);
    return out.str();
}

bool saveXMLFile(const char* path, XMLBlock* root, bool ask) {
    if (!path || !*path) {
        std::cout << "Kein Dateiname zum Schreiben angegeben." << std::endl;
        return false;
    }
    if (!root) return false;
    if (ask && ::access(path, F_OK) == 0) {
        if (!workspace || !workspace->question("Datei vorhanden", "Vorhandene Datei ueberschreiben?"))
            return false;
    }
    std::ostringstream out;
    root->write(out, 0);
    if (!out || !replaceFile(path, out.str())) {
        reportWriteFailure(path);
        return false;
    }
    return true;
}

// Writes the data to a new file beside the target and renames it over the target only when it
// is completely on disk, so a failure never leaves a truncated or missing file behind.
bool replaceFile(const char* path, const std::string& data, std::string* reason) {
    auto failed = [reason](int error) {
        if (reason) *reason = std::strerror(error);
        return false;
    };
    std::string target = path;
    if (char* real = ::realpath(path, nullptr)) {  // write through a link, not over it
        target = real;
        std::free(real);
    }
    std::string temp = target + ".XXXXXX";
    int fd = ::mkstemp(&temp[0]);
    if (fd < 0) return failed(errno);
    int error = 0;
    if (::fchmod(fd, newFileMode(target)) != 0 || !writeAll(fd, data)) error = errno;
    if (!error && ::fsync(fd) != 0 && errno != EINVAL) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && std::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (!error) return true;
    ::unlink(temp.c_str());
    return failed(error);
}

}  // namespace XML
