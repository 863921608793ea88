// The plain-text back end of the results report.

#include "results/ReportText.h"

#include <algorithm>

namespace ReportText {

namespace {

// Width of a text line up to the clause beside it.
const std::size_t clauseColumn = 66;

// The characters beyond Latin-1 that the report writes, and how Latin-1 spells them.
struct Spelling {
    // Only code points above 0xFF are looked up here, because toLatin1 writes any lower code point
    // as its own byte.
    unsigned int codePoint;
    const char* latin1;
};
// A code point not in this table comes out as "?".
const Spelling spellings[] = {
    {0x2264, "<="},   // at most
    {0x2265, ">="},   // at least
    {0x03C6, "phi"},  // the rotation
    {0x03BC, "mu"},
    {0x2013, "-"},
};

// Pads by characters as length() counts them, not by bytes, so "Stütze" fills like six characters.
// Text already as wide as width, or wider, comes back whole and is never cut. Example: "Mj" at
// width 5, right-aligned, gives "   Mj".
std::string padded(const std::string& text, std::size_t width, bool right) {
    const std::size_t n = length(text);
    if (n >= width) return text;
    const std::string fill(width - n, ' ');
    return right ? fill + text : text + fill;
}

void trimRight(std::string& line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
}

// Splits at each '\n' and always yields at least one line: "a\nb" gives {"a","b"}, "a\n" gives
// {"a",""} and "" gives {""}. A row with no value therefore still prints its label once.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// Levels 1 and 2 are underlined with '=' and level 3 with '-'. Every level above 1 gets a blank
// line before it. The underline also covers the "! " mark, since the mark is part of line.
void heading(std::string& out, int level, const std::string& title, bool failed) {
    const std::string line = (failed ? "! " : "") + ReportDocument::plain(title);
    if (level > 1) out += "\n";
    out += line + "\n" + std::string(length(line), level == 3 ? '-' : '=') + "\n";
}

// Label and value: the labels with a colon, the values in one column; a value of several lines
// goes on under itself.
void fields(std::string& out, const ReportDocument::Table& t) {
    std::size_t width = 0;
    for (const auto& row : t.rows)
        if (!row.cells.empty()) width = std::max(width, length(ReportDocument::plain(row.cells[0])) + 1);
    for (const auto& row : t.rows) {
        if (row.cells.empty()) continue;
        const std::string label = ReportDocument::plain(row.cells[0]) + ":";
        const std::vector<std::string> values =
            linesOf(row.cells.size() > 1 ? ReportDocument::plain(row.cells[1]) : std::string());
        // Only the first line of a value carries the label. The lines after it get a blank label
        // of the same width, so they stay in the value column.
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Example: with the labels "Datum" and "Programm", width is 9, so "Datum:" is padded
            // to 9 characters before the two-space gap.
            std::string line = (row.failed ? "! " : "  ") + padded(i == 0 ? label : "", width, false) + "  " + values[i];
            // A row whose value is empty would otherwise end in the label's padding.
            trimRight(line);
            out += line + "\n";
        }
    }
}

// Columns as wide as their widest cell, the first left, the numbers right; a rule under the headings.
void columns(std::string& out, const ReportDocument::Table& t) {
    const std::vector<bool> right = ReportDocument::rightAligned(t);
    std::vector<std::vector<std::string>> lines;
    lines.emplace_back();
    for (const std::string& c : t.columns) lines.back().push_back(ReportDocument::plain(c));
    for (const auto& row : t.rows) {
        lines.emplace_back();
        for (const std::string& c : row.cells) lines.back().push_back(ReportDocument::plain(c));
    }
    // A column's width is its widest cell in any row, headings included. A row with more cells
    // than there are headings adds columns of its own.
    std::vector<std::size_t> width;
    for (const auto& cells : lines)
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (width.size() <= i) width.push_back(0);
            width[i] = std::max(width[i], length(cells[i]));
        }
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const bool header = n == 0;
        std::string line = !header && t.rows[n - 1].failed ? "! " : "  ";
        for (std::size_t i = 0; i < lines[n].size(); ++i) {
            const bool alignRight = i < right.size() && right[i];
            if (i > 0) line += "  ";
            // A left-aligned last cell is not padded, which keeps trailing blanks off the line.
            // Right-aligned cells are always padded to their column width.
            line += !alignRight && i + 1 == lines[n].size() ? lines[n][i] : padded(lines[n][i], width[i], alignRight);
        }
        trimRight(line);
        out += line + "\n";
        if (header) {
            std::size_t total = 0;
            for (std::size_t w : width) total += w;
            // The rule spans the column widths plus the two-space gaps between them. Example:
            // widths 6, 10 and 4 give 20 + 2·2 = 24 dashes.
            out += "  " + std::string(total + 2 * (width.size() - 1), '-') + "\n";
        }
    }
}

void outline(std::string& out, const std::vector<ReportDocument::OutlineLine>& lines) {
    for (const auto& l : lines) {
        // Each depth level indents by two more spaces, after the two-character mark column.
        std::string line = (l.failed ? "! " : "  ") + std::string(2 * l.depth, ' ') + l.text;
        // The line is padded to 65 characters, so the "[" of the clause lands in column 67. A
        // longer line is not cut, and its clause follows after a single space.
        if (!l.clause.empty()) line = padded(line, clauseColumn - 1, false) + " [" + l.clause + "]";
        out += line + "\n";
    }
}

}  // namespace

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). "Stütze" has 7 bytes and 6
// characters.
std::size_t length(const std::string& utf8) {
    std::size_t n = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string toLatin1(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = utf8[i];
        // The lead byte gives the number of continuation bytes: 0 for ASCII, 1 for 110xxxxx, 2 for
        // 1110xxxx and 3 for 11110xxx. A stray continuation byte or any other lead byte gives -1.
        int more = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        // A sequence whose last byte would lie beyond the end of the text is treated like an
        // invalid lead byte.
        if (more < 0 || (more > 0 && i + more >= utf8.size())) {
            // Not UTF-8 at this byte: it is kept as it is.
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // 0x3F >> more keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07. Example: "ü"
        // is C3 BC, which gives (0x03 << 6) | 0x3C = 0xFC, written as the single byte 0xFC.
        unsigned int cp = more == 0 ? c : c & (0x3F >> more);
        for (int k = 1; k <= more; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += more + 1;
        if (cp <= 0xFF) {
            out += static_cast<char>(cp);
            continue;
        }
        // "?" stays when the loop finds no entry for cp.
        const char* spelt = "?";
        for (const Spelling& s : spellings)
            if (s.codePoint == cp) spelt = s.latin1;
        out += spelt;
    }
    return out;
}

std::string write(const ReportDocument& doc, bool latin1) {
    std::string out;
    // The title is underlined with '=' to its length in characters.
    out += doc.title + "\n" + std::string(length(doc.title), '=') + "\n";
    ReportDocument::Table head;
    // The title block, then program, date, file and units, are set as one label-and-value table.
    // That way all their values share a single column.
    for (const auto& field : doc.titleBlock) head.rows.push_back({{field.first, field.second}, false});
    head.rows.push_back({{"Programm", doc.program}, false});
    head.rows.push_back({{"Datum", doc.date}, false});
    head.rows.push_back({{"Datei", doc.file}, false});
    head.rows.push_back({{"Einheiten", doc.units}, false});
    fields(out, head);

    for (const ReportDocument::Block& b : doc.blocks) {
        switch (b.kind) {
            case ReportDocument::Block::Heading: heading(out, b.level, b.text, b.failed); break;
            case ReportDocument::Block::Paragraph:
                out += (b.failed ? "! " : "  ") + ReportDocument::plain(b.text) + "\n";
                break;
            case ReportDocument::Block::TableBlock:
                // A table without headings is a label-and-value list; a table with headings is
                // laid out in columns.
                if (b.table.columns.empty())
                    fields(out, b.table);
                else
                    columns(out, b.table);
                break;
            case ReportDocument::Block::OutlineBlock: outline(out, b.lines); break;
            case ReportDocument::Block::FigureBlock:
            // Figures and sections produce no text.
            case ReportDocument::Block::Section: break;
        }
    }
    // Latin-1 conversion comes after all the padding, so the column widths were counted in UTF-8
    // characters.
    return latin1 ? toLatin1(out) : out;
}

}  // namespace ReportText
