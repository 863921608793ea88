// The scratch file and the output checks of the fuzz harnesses.
#include "fuzz/FuzzInput.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace FuzzInput {

const std::string& asFile(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/nodrin_fuzz_" + std::to_string(::getpid());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

bool showsNonNumber(const std::string& text) {
    auto letter = [&](std::size_t i) { return std::isalpha(static_cast<unsigned char>(text[i])) != 0; };
    for (const char* word : {"nan", "inf", "NaN", "NAN", "INF"}) {
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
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
