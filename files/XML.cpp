// XML files: parsing with Expat into XMLBlock trees and writing them back, with the overwrite question.

#include "files/XML.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <expat.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Messages.h"
#include "files/XMLBlock.h"

namespace {

// Our files are a handful of levels deep; anything deeper is not one of them, and refusing it
// keeps the recursive destruction and writing of blocks away from the stack's limit.
constexpr std::size_t maxDepth = 1000;
constexpr std::size_t chunkSize = 1 << 20;
// What a new file is called while it is written beside the one it replaces; the X's become six
// letters or digits. A name no user gives a file, so that leftovers can be recognised and removed.
const char* const tempSuffix = ".nodrin-";
const char* const tempPattern = "XXXXXX";

// The parser is told that every file is Latin-1, so each byte of the file is one character and
// no byte sequence is ever refused as bad UTF-8. Expat hands the characters over as UTF-8; this
// turns them back into the bytes of the file. Characters above 0xFF (only possible through
// character references) stay in UTF-8.
void appendFileBytes(std::string& out, const XML_Char* text, std::size_t length) {
    std::size_t plain = 0;  // nearly always the whole text: ASCII goes over as it is
    while (plain < length && static_cast<unsigned char>(text[plain]) < 0x80) ++plain;
    out.append(text, plain);
    for (std::size_t i = plain; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c == 0xC2 || c == 0xC3) && i + 1 < length) {
            out += static_cast<char>(((c & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F));
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
}

std::string fileBytes(const XML_Char* text, std::size_t length) {
    std::string out;
    appendFileBytes(out, text, length);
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
    if (asInteger.ec == std::errc() && asInteger.ptr == last) return new XMLBlock::IValue(integer, text);
    double real = 0.0;
    auto asReal = std::from_chars(first, last, real);
    if (asReal.ec == std::errc() && asReal.ptr == last && std::isfinite(real))
        return new XMLBlock::FValue(real, text);
    return new XMLBlock::CValue(text);
}

struct Reader {
    // An element begun and not yet ended. Most are leaves that become a tag of their parent, so
    // its block is only made once it turns out to be one: when a child begins, or when it ends
    // without a value.
    struct Open {
        std::string name;
        XMLBlock* block = nullptr;  // owned by its parent block (or the reader, for the root)
        std::string text;
        bool hasChildren = false;
    };
    XML_Parser parser = nullptr;
    XMLBlock* root = nullptr;
    std::vector<Open> open;  // the elements begun and not yet ended, innermost last
    bool failed = false;
    std::string problem;  // why the reader itself stopped the parser, with the place

    void fail(const char* why);
};

// "Zeile 33, Spalte 14: " and the text, at the parser's current place (columns counted from 1).
std::string placed(XML_Parser parser, const std::string& text) {
    return "Zeile " + std::to_string(XML_GetCurrentLineNumber(parser)) + ", Spalte " +
           std::to_string(XML_GetCurrentColumnNumber(parser) + 1) + ": " + text;
}

// Inside a callback the parser's place is that of the element at fault; once stopped, it is
// the end of what was parsed.
void Reader::fail(const char* why) {
    failed = true;
    problem = placed(parser, why);
    XML_StopParser(parser, XML_FALSE);
}

const char* const outOfMemory = "nicht genug Speicher";

// The callbacks run inside the C parser: nothing may be thrown through it.

// The open element's block, made and placed under its parent's block now.
XMLBlock* blockOf(Reader& reader, std::size_t level) {
    Reader::Open& element = reader.open[level];
    if (!element.block) {
        std::unique_ptr<XMLBlock> block(new XMLBlock(element.name.c_str()));
        reader.open[level - 1].block->addChild(block.get());
        element.block = block.release();
    }
    return element.block;
}

void XMLCALL startElement(void* data, const XML_Char* name, const XML_Char**) {
    Reader& reader = *static_cast<Reader*>(data);
    try {
        if (reader.open.size() >= maxDepth) {
            reader.fail("mehr als 1000 Elemente ineinander");
            return;
        }
        if (reader.open.empty()) {
            reader.root = new XMLBlock(fileBytes(name, std::strlen(name)).c_str());
            reader.open.push_back({reader.root->name(), reader.root, std::string(), false});
            return;
        }
        Reader::Open& parent = reader.open.back();
        blockOf(reader, reader.open.size() - 1);
        parent.hasChildren = true;
        parent.text.clear();
        reader.open.push_back({fileBytes(name, std::strlen(name)), nullptr, std::string(), false});
    } catch (...) {
        reader.fail(outOfMemory);
    }
}

// Expat may hand the text of one element over in several pieces; it is classified when the
// element ends. Text in an element that also has child elements (indentation, or mixed content
// that the writer never makes) is dropped.
void XMLCALL charElement(void* data, const XML_Char* text, int length) {
    Reader& reader = *static_cast<Reader*>(data);
    try {
        if (reader.open.empty() || reader.open.back().hasChildren || length <= 0) return;
        appendFileBytes(reader.open.back().text, text, static_cast<std::size_t>(length));
    } catch (...) {
        reader.fail(outOfMemory);
    }
}

// A leaf element with text becomes a tag of its parent (the first of two equal names wins);
// every other element stays a block. The root stays a block whatever text it holds.
void XMLCALL endElement(void* data, const XML_Char*) {
    Reader& reader = *static_cast<Reader*>(data);
    try {
        if (reader.open.size() < 2) {
            reader.open.clear();
            return;
        }
        const std::size_t level = reader.open.size() - 1;
        Reader::Open& ended = reader.open[level];
        if (!ended.hasChildren) {
            if (isIndentation(ended.text))
                blockOf(reader, level);
            else
                reader.open[level - 1].block->addTag(ended.name.c_str(), valueOf(ended.text));
        }
        reader.open.pop_back();
    } catch (...) {
        reader.fail(outOfMemory);
    }
}

// One Expat parser per thread, reset for each input: a checker run reads thousands of small
// files, and making a parser with its tables and buffers for each cost as much as parsing them.
class ThreadParser {
public:
    ~ThreadParser() {
        if (parser) XML_ParserFree(parser);
    }
    // The thread's parser, ready for a new input, or a new one when it is in use; none when there
    // is no memory for one.
    static XML_Parser take() {
        ThreadParser& kept = ofThisThread();
        if (kept.busy) return XML_ParserCreate(encoding);
        if (kept.parser && !XML_ParserReset(kept.parser, encoding)) {
            XML_ParserFree(kept.parser);
            kept.parser = nullptr;
        }
        if (!kept.parser) kept.parser = XML_ParserCreate(encoding);
        kept.busy = kept.parser != nullptr;
        return kept.parser;
    }
    static void give(XML_Parser parser) {
        ThreadParser& kept = ofThisThread();
        if (parser == kept.parser)
            kept.busy = false;
        else
            XML_ParserFree(parser);
    }

private:
    static ThreadParser& ofThisThread() {
        static thread_local ThreadParser kept;
        return kept;
    }
    static constexpr const char* encoding = "ISO-8859-1";
    XML_Parser parser = nullptr;
    bool busy = false;
};

// Expat with our callbacks, fed the input in pieces: the tree it made, or why there is none.
class Parser {
public:
    Parser() {
        reader.parser = ThreadParser::take();
        if (!reader.parser) {
            problem = outOfMemory;
            return;
        }
        XML_SetUserData(reader.parser, &reader);
        XML_SetElementHandler(reader.parser, startElement, endElement);
        XML_SetCharacterDataHandler(reader.parser, charElement);
    }
    ~Parser() {
        if (reader.parser) ThreadParser::give(reader.parser);
        delete reader.root;
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // The next piece; false once the input is refused.
    bool parse(const char* start, std::size_t n, bool final) {
        if (!problem.empty()) return false;
        // A byte-order mark that an editor may have put in front of a UTF-8 file.
        if (first && n >= 3 && std::memcmp(start, "\xEF\xBB\xBF", 3) == 0) {
            start += 3;
            n -= 3;
        }
        first = false;
        if (n > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
            problem = outOfMemory;
            return false;
        }
        if (XML_Parse(reader.parser, start, static_cast<int>(n), final) != XML_STATUS_OK || reader.failed) {
            problem = reader.failed ? reader.problem
                                    : placed(reader.parser, XML_ErrorString(XML_GetErrorCode(reader.parser)));
            return false;
        }
        return true;
    }

    // The input could not be read on.
    void refuse(const std::string& why) { problem = why; }

    // The root, handed to the caller, when the whole input made one complete tree; else none and why.
    XMLBlock* finish(std::string& why) {
        if (problem.empty() && !reader.open.empty()) problem = placed(reader.parser, "Datei endet mitten im Element");
        if (!problem.empty()) {
            why = problem;
            return nullptr;
        }
        XMLBlock* root = reader.root;
        reader.root = nullptr;
        return root;
    }

private:
    Reader reader;
    bool first = true;
    std::string problem;
};

constexpr std::size_t readFailed = static_cast<std::size_t>(-1);

// Reads until the buffer is full or the file ends: fewer bytes than asked for mean the end.
std::size_t readFully(int fd, char* buffer, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, buffer + got, size - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return readFailed;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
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

// Removes the new files that earlier writes of the target left behind when the program was
// killed before their rename: target + tempSuffix + six letters or digits, nothing else.
void removeLeftovers(const std::string& target) {
    const std::string::size_type slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string prefix = (slash == std::string::npos ? target : target.substr(slash + 1)) + tempSuffix;
    const std::size_t randomLength = std::strlen(tempPattern);
    DIR* directory = ::opendir(folder.c_str());
    if (!directory) return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + randomLength || name.compare(0, prefix.size(), prefix) != 0) continue;
        bool random = true;
        for (std::size_t i = prefix.size(); i < name.size(); ++i)
            random = random && std::isalnum(static_cast<unsigned char>(name[i]));
        if (random) leftovers.push_back(name);
    }
    ::closedir(directory);
    for (const std::string& name : leftovers) {
        const std::string path = slash == std::string::npos ? name : folder + name;
        struct stat info;
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
    }
}

}  // namespace

namespace XML {

XMLBlock* readXMLFile(const char* path, std::string* reason) {
    auto refused = [reason](const std::string& why) -> XMLBlock* {
        if (reason) *reason = why;
        return nullptr;
    };
    if (!path) return refused("Datei nicht gefunden");
    // Plain descriptors, not stdio: a checker run opens thousands of small files, and a stream's
    // own buffer for each cost more than reading them.
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return refused(errno == ENOENT || errno == ENOTDIR ? "Datei nicht gefunden" : std::strerror(errno));
    struct stat info;
    if (::fstat(file, &info) != 0) {
        const int error = errno;
        ::close(file);
        return refused(std::strerror(error));
    }
    if (S_ISDIR(info.st_mode)) {
        ::close(file);
        return refused("ist ein Ordner");
    }

    Parser parser;
    // One buffer serves every file this thread reads: a checker run reads thousands of small files,
    // and a new megabyte for each, zero-filled, cost more than parsing them.
    static thread_local std::vector<char> chunk(chunkSize);
    while (true) {
        const std::size_t n = readFully(file, chunk.data(), chunk.size());
        if (n == readFailed) {
            parser.refuse(std::strerror(errno));
            break;
        }
        const bool final = n < chunk.size();
        if (!parser.parse(chunk.data(), n, final) || final) break;
    }
    ::close(file);
    std::string problem;
    XMLBlock* root = parser.finish(problem);
    return root ? root : refused(problem);
}

XMLBlock* readXMLText(const std::string& text, std::string* reason) {
    Parser parser;
    parser.parse(text.data(), text.size(), true);
    std::string problem;
    XMLBlock* root = parser.finish(problem);
    if (!root && reason) *reason = problem;
    return root;
}

std::string text(const XMLBlock* root) {
    std::ostringstream out;
    if (root) root->write(out, 0);
    return out.str();
}

void reportWriteFailure(const std::string& path, const std::string& reason) {
    std::cout << "Konnte Datei '" << path << "' nicht speichern: " << reason << std::endl;
    if (messages) messages->warning("Datei nicht gespeichert", "Datei '" + path + "': " + reason);
}

bool saveXMLFile(const char* path, XMLBlock* root, bool ask) {
    if (!path || !*path) {
        std::cout << "Kein Dateiname zum Schreiben angegeben." << std::endl;
        return false;
    }
    if (!root) return false;
    if (ask && ::access(path, F_OK) == 0) {
        if (!messages || !messages->question("Datei vorhanden", "Vorhandene Datei ueberschreiben?"))
            return false;
    }
    std::ostringstream out;
    root->write(out, 0);
    std::string reason = outOfMemory;
    if (!out || !replaceFile(path, out.str(), &reason)) {
        reportWriteFailure(path, reason);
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
    std::string temp = target + tempSuffix + tempPattern;
    int fd = ::mkstemp(&temp[0]);
    if (fd < 0) return failed(errno);
    int error = 0;
    if (::fchmod(fd, newFileMode(target)) != 0 || !writeAll(fd, data)) error = errno;
    if (!error && ::fsync(fd) != 0 && errno != EINVAL) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && std::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (!error) {
        removeLeftovers(target);
        return true;
    }
    ::unlink(temp.c_str());
    return failed(error);
}

}  // namespace XML
