// The scratch file and the output checks of the fuzz harnesses.
#include "fuzz/FuzzInput.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace FuzzInput {

// The path carries the process id, so parallel fuzz processes each get their own file. It is built
// once, and every call returns that same string, so a later call overwrites the input of an
// earlier one: fuzz_xml finishes reading the first file before it writes its output there.
const std::string& asFile(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/nodrin_fuzz_" + std::to_string(::getpid());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

bool showsNonNumber(const std::string& shown) {
    // The file's own texts, quoted on one line, are what the user wrote, not a number of ours.
    std::string text = shown;
    // Only a quote closed before the next line end counts: the text between is blanked with
    // spaces, so "Schraube 'inf' fehlt" is checked as "Schraube '   ' fehlt". A quote that is not
    // closed that way is skipped, and the search goes on from the next character.
    for (std::size_t open = text.find('\''); open != std::string::npos; open = text.find('\'', open + 1)) {
        const std::size_t close = text.find_first_of("'\n", open + 1);
        if (close == std::string::npos || text[close] != '\'') continue;
        std::fill(text.begin() + static_cast<std::ptrdiff_t>(open + 1), text.begin() + static_cast<std::ptrdiff_t>(close),
                  ' ');
        // The closing quote must not be taken as the next opening one.
        open = close;
    }
    auto letter = [&](std::size_t i) { return std::isalpha(static_cast<unsigned char>(text[i])) != 0; };
    for (const char* word : {"nan", "inf", "NaN", "NAN", "INF"}) {
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            // All the words are three letters long, so end points just past the word. A letter on
            // either side means the word is part of a longer one, as in "Einfuegen".
            const std::size_t end = at + 3;
            if ((at == 0 || !letter(at - 1)) && (end == text.size() || !letter(end))) return true;
        }
    }
    return false;
}

void fault(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s\n%s\n", what, text.c_str());
    std::abort();
}

}  // namespace FuzzInput
