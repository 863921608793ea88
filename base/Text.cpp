// Text helpers: printf-style formatting, UTF-8 checks and conversion, JSON string literals.

#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace Text {

namespace {

// The conversions the program's texts use: "%s", "%d" and "%f", each with a width and a
// precision or without, and "%%". They are formatted here, the numbers by std::to_chars, which
// gives the very digits printf gives (both round the exact binary value to nearest, ties to
// even) at a fraction of printf's cost; the checker formats some hundred numbers per variant.
// A text with any other conversion goes to printf as a whole.
struct Conversion {
    int width = 0;
    int precision = -1;  // none given
    char kind = 0;
};

constexpr int widestPrecision = 60;  // more goes to printf, so that the buffer below always holds it
constexpr int widestWidth = 200;

// The conversion at fmt (just after its '%'); false when it is not one of ours.
bool readConversion(const char*& fmt, Conversion& c) {
    auto number = [&fmt](int limit, int& value) {
        value = 0;
        while (*fmt >= '0' && *fmt <= '9') {
            value = 10 * value + (*fmt++ - '0');
            if (value > limit) return false;
        }
        return true;
    };
    if (*fmt == '0') return false;  // a flag
    if (!number(widestWidth, c.width)) return false;
    if (*fmt == '.') {
        ++fmt;
        if (!number(widestPrecision, c.precision)) return false;
    }
    c.kind = *fmt++;
    switch (c.kind) {
    case 's':
    case 'f':
        return true;
    case 'd':
        return c.precision < 0;  // a precision would mean leading zeros
    case '%':
        return c.width == 0 && c.precision < 0;
    default:
        return false;
    }
}

void appendPadded(std::string& out, const char* text, std::size_t length, int width) {
    if (static_cast<int>(length) < width) out.append(static_cast<std::size_t>(width) - length, ' ');
    out.append(text, length);
}

void appendFixed(std::string& out, double value, const Conversion& c) {
    char digits[400];  // the largest double has 309 digits before the point
    const int precision = c.precision < 0 ? 6 : c.precision;
    if (!std::isfinite(value)) {
        const int n = std::snprintf(digits, sizeof digits, "%.*f", precision, value);
        appendPadded(out, digits, static_cast<std::size_t>(n), c.width);
        return;
    }
    const std::to_chars_result r =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, precision);
    appendPadded(out, digits, static_cast<std::size_t>(r.ptr - digits), c.width);
}

// The text, or false at the first conversion that is not one of ours.
bool formatOurs(std::string& out, const char* fmt, va_list args) {
    const char* text = fmt;  // the plain text not yet copied
    while (*fmt) {
        if (*fmt != '%') {
            ++fmt;
            continue;
        }
        out.append(text, static_cast<std::size_t>(fmt - text));
        Conversion c;
        if (!readConversion(++fmt, c)) return false;
        text = fmt;
        switch (c.kind) {
        case 's': {
            const char* arg = va_arg(args, const char*);
            if (!arg) arg = "(null)";
            const std::size_t length =
                c.precision < 0 ? std::strlen(arg) : strnlen(arg, static_cast<std::size_t>(c.precision));
            appendPadded(out, arg, length, c.width);
            break;
        }
        case 'd': {
            char digits[16];
            const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, va_arg(args, int));
            appendPadded(out, digits, static_cast<std::size_t>(r.ptr - digits), c.width);
            break;
        }
        case 'f':
            appendFixed(out, va_arg(args, double), c);
            break;
        default:
            out += '%';
        }
    }
    out.append(text, static_cast<std::size_t>(fmt - text));
    return true;
}

std::string formatWithPrintf(const char* fmt, va_list args) {
    // Nearly every text is one short line: it is formatted once into a buffer on the stack, and
    // only a longer one a second time at its length.
    char line[256];
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(line, sizeof line, fmt, args);
    if (n < 0) {
        va_end(again);
        return std::string();
    }
    if (static_cast<std::size_t>(n) < sizeof line) {
        va_end(again);
        return std::string(line, static_cast<std::size_t>(n));
    }
    std::string text(static_cast<std::size_t>(n), '\0');
    std::vsnprintf(&text[0], text.size() + 1, fmt, again);
    va_end(again);
    return text;
}

}  // namespace

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list again;
    va_copy(again, args);
    std::string text;
    text.reserve(60);  // one allocation for a line of the outline
    if (!formatOurs(text, fmt, args)) text = formatWithPrintf(fmt, again);
    va_end(again);
    va_end(args);
    return text;
}

bool isUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = text[i];
        int more;
        unsigned int cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            more = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + more >= text.size()) return false;
        for (int k = 1; k <= more; ++k) {
            const unsigned char d = text[i + k];
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        static const unsigned int smallest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < smallest[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += more + 1;
    }
    return true;
}

std::string utf8(const std::string& text) {
    if (isUtf8(text)) return text;
    std::string out;
    for (const char ch : text) {
        const unsigned char c = ch;
        if (c < 0x80) {
            out += ch;
        } else {  // Latin-1: the byte is the code point.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (const char ch : utf8(text)) {
        const unsigned char c = ch;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

}  // namespace Text
