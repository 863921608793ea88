#ifndef NODRIN_FUZZINPUT_H
#define NODRIN_FUZZINPUT_H

// What the fuzz harnesses share: the readers take file names, so each input goes through a file
// of this process; and the check that no number of an output is not-a-number or infinite.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/Workspace.h"

namespace FuzzInput {

// A workspace without a display that keeps its warnings to itself: a refused file is what most
// inputs are, and the run needs no line for each.
class QuietWorkspace : public HeadlessWorkspace {
public:
    void warning(const std::string&, const std::string&) const override {}
};

// Writes the input to this process's scratch file and gives its path.
const std::string& asFile(const std::uint8_t* data, std::size_t size);

// Whether the text shows a number that is not one: "nan" or "inf" standing alone (not inside a
// word such as "Einfuegen", nor inside the quotes of a message that repeats the file's own text,
// such as "Schraube 'inf' ist nicht im Katalog").
bool showsNonNumber(const std::string& text);

// Stops the run with the text on standard error, so libFuzzer keeps the input.
[[noreturn]] void fault(const char* what, const std::string& text);

}  // namespace FuzzInput

#endif
