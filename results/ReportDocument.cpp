// The report document's helpers shared by its back ends.

#include "results/ReportDocument.h"

#include <cstdlib>

namespace {

// A cell counts as a number only when strtod consumes all of it: "12.5" is one, "12.5 kN" stops at
// the space and is not, and an empty cell is not.
bool isNumber(const std::string& cell) {
    if (cell == "-" || cell == "unendlich") return true;
    char* end = nullptr;
    std::strtod(cell.c_str(), &end);
    return !cell.empty() && end && *end == '\0';
}

}  // namespace

std::string ReportDocument::plain(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != subBegin && c != subEnd) out += c;
    return out;
}

std::vector<bool> ReportDocument::rightAligned(const Table& table) {
    std::vector<bool> right(table.columns.size(), true);
    for (const Row& row : table.rows)
        for (std::size_t i = 0; i < row.cells.size() && i < right.size(); ++i)
            if (!isNumber(plain(row.cells[i]))) right[i] = false;
    // The first column names the row, so it stays left even when every cell in it is a number.
    if (!right.empty()) right[0] = false;
    return right;
}
