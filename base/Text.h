#ifndef NODRIN_TEXT_H
#define NODRIN_TEXT_H

// Text helpers every layer may use (Text): printf-style formatting, UTF-8, JSON string literals.

#include <string>

namespace Text {

// printf-style formatting into a string of any length.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Whether the bytes are well-formed UTF-8 (shortest forms, no surrogates).
bool isUtf8(const std::string& text);
// A text in UTF-8: kept when it is UTF-8 already, else taken as the program's Latin-1 and converted.
std::string utf8(const std::string& text);
// A text as a JSON string literal: quoted, escaped, and in UTF-8 (a text that is not UTF-8 is
// the program's Latin-1 and is converted).
std::string jsonString(const std::string& text);

}  // namespace Text

#endif
