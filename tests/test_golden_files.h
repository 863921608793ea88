#ifndef NODRIN_TEST_GOLDEN_FILES_H
#define NODRIN_TEST_GOLDEN_FILES_H

// The example joint files and the golden files the tests compare with (Golden): a file read whole,
// the examples, and the one comparison of a text with its golden file.
//
// Texts must match exactly, numbers within a relative difference of 1e-9, or of one unit in the last
// digit the golden file prints: a harmless reordering of floating-point operations moves the last
// digits of a number (and may turn a printed 0.0 into -0.0, or round a shown value the other way); a
// changed result moves far more, and the JSON, which prints every digit, shows it. How a number is
// written (its decimals, an exponent) counts as text: 24.4 and 24.40 differ.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace Golden {

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The example joint files in the source directory, by name, sorted.
inline std::vector<std::string> examples() {
    std::vector<std::string> names;
    const std::filesystem::path dir = std::filesystem::path(NODRIN_SOURCE_DIR) / "examples";
    if (std::filesystem::is_directory(dir))
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().extension() == ".xml") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

constexpr double relativeTolerance = 1e-9;
// At zero, where a relative difference means nothing: far below any length in cm or force in kN
// the program shows.
constexpr double zeroFloor = 1e-12;

// Whether a number agrees with the golden one, written with that many decimals.
inline bool numbersAgree(double actual, double expected, int decimals) {
    const double difference = std::fabs(actual - expected);
    const double lastDigit = decimals > 0 && decimals < 17 ? std::pow(10.0, -decimals) : 0.0;
    return actual == expected || difference <= zeroFloor ||
           difference <= relativeTolerance * std::max(std::fabs(actual), std::fabs(expected)) ||
           difference <= lastDigit * (1 + relativeTolerance);
}

// For numbers without a printed form, such as the JSON's once read: the relative rule alone.
inline bool numbersAgree(double actual, double expected) { return numbersAgree(actual, expected, -1); }

// A line cut into its texts and its numbers. A number is a decimal standing on its own: the digits
// of names such as IPE300, M20 or S235 belong to their text.
struct Pieces {
    std::vector<std::string> texts;  // the text before each number, its form, and the rest of the line
    std::vector<double> numbers;
    std::vector<int> decimals;
};

inline Pieces cut(const std::string& line) {
    static const std::regex number(R"((^|[^A-Za-z0-9_.])([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)(?![A-Za-z0-9_]))");
    Pieces pieces;
    auto rest = line.cbegin();
    for (std::sregex_iterator it(line.begin(), line.end(), number), end; it != end; ++it) {
        const std::smatch& m = *it;
        pieces.texts.emplace_back(rest, m[2].first);
        const std::string written = m[2].str();
        pieces.numbers.push_back(std::strtod(written.c_str(), nullptr));
        const size_t point = written.find('.'), exponent = written.find_first_of("eE");
        const size_t digitsEnd = exponent == std::string::npos ? written.size() : exponent;
        const int decimals = point == std::string::npos ? 0 : static_cast<int>(digitsEnd - point - 1);
        // An exponent makes the last digit's unit depend on it: such numbers count by the relative rule.
        pieces.decimals.push_back(exponent == std::string::npos ? decimals : -1);
        pieces.texts.push_back((point == std::string::npos ? "" : "." + std::to_string(decimals)) +
                               (exponent == std::string::npos ? "" : "e"));
        rest = m[2].second;
    }
    pieces.texts.emplace_back(rest, line.cend());
    return pieces;
}

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (!text.empty() && text.back() == '\n') lines.push_back("");  // a missing last newline shows
    return lines;
}

// The lines of a text that differ from its golden file's, at most a few of them; none when they agree.
inline std::vector<std::string> differences(const std::string& actual, const std::string& expected) {
    const std::vector<std::string> a = linesOf(actual), e = linesOf(expected);
    std::vector<std::string> found;
    if (a.size() != e.size()) found.push_back(std::to_string(a.size()) + " lines instead of " + std::to_string(e.size()));
    for (size_t i = 0; i < std::min(a.size(), e.size()) && found.size() < 10; ++i) {
        const Pieces pa = cut(a[i]), pe = cut(e[i]);
        bool same = pa.texts == pe.texts;
        for (size_t k = 0; same && k < pa.numbers.size(); ++k)
            same = numbersAgree(pa.numbers[k], pe.numbers[k], pe.decimals[k]);
        if (!same) found.push_back("line " + std::to_string(i + 1) + ": \"" + a[i] + "\" instead of \"" + e[i] + "\"");
    }
    return found;
}

// The differences as one text for a test's message.
inline std::string listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

}  // namespace Golden

#endif
