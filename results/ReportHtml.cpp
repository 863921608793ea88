// The HTML back end of the results report.

#include "results/ReportHtml.h"

#include "chart/SvgPainter.h"
#include "base/Text.h"

namespace ReportHtml {

namespace {

// The classes used below are "fields" for label-value tables, "n" for number cells, "fail" for
// failing rows, lines and texts, and "clause" for outline clauses. The title block's table carries
// both "fields" and "title", and because the "table.title td" rule comes after "table.fields td",
// its cells get the black border.
const char* const style =
    "@page { size: A4; margin: 15mm 12mm 15mm 15mm; }\n"
    "body { font-family: 'DejaVu Sans', Arial, Helvetica, sans-serif; font-size: 9pt; color: #000; margin: 0; }\n"
    "h1 { font-size: 15pt; margin: 0 0 6pt 0; }\n"
    "h2 { font-size: 12.5pt; border-bottom: 1.5pt solid #000; margin: 0 0 6pt 0; padding-bottom: 2pt; }\n"
    "h3 { font-size: 10.5pt; margin: 12pt 0 4pt 0; page-break-after: avoid; break-after: avoid; }\n"
    "p { margin: 2pt 0; }\n"
    "table { border-collapse: collapse; margin: 2pt 0 4pt 0; }\n"
    "tr { page-break-inside: avoid; break-inside: avoid; }\n"
    "th, td { border: 0.5pt solid #888; padding: 1pt 5pt; vertical-align: top; }\n"
    "th { background: #e8e8e8; text-align: center; font-weight: bold; }\n"
    "td.n { text-align: right; white-space: nowrap; }\n"
    "table.fields td, table.outline td { border: none; padding: 0.5pt 8pt 0.5pt 0; }\n"
    "table.fields td.label { font-weight: bold; white-space: nowrap; }\n"
    "table.title td { border: 0.5pt solid #000; padding: 2pt 6pt; }\n"
    "td.clause { color: #333; white-space: nowrap; padding-left: 16pt; }\n"
    ".fail, .fail td { color: #d00000; font-weight: bold; }\n"
    "section.joint, section.summary, section.variant { margin-top: 14pt; }\n"
    "section.variant { page-break-before: always; break-before: page; }\n"
    "figure { margin: 4pt 0; page-break-inside: avoid; break-inside: avoid; }\n"
    "figcaption { font-size: 8pt; }\n";

// Newlines become line breaks, and each subscript mark becomes an opening or closing sub tag as it
// stands, so the marks must come in pairs for the markup to stay balanced.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\n': out += "<br>"; break;
            case ReportDocument::subBegin: out += "<sub>"; break;
            case ReportDocument::subEnd: out += "</sub>"; break;
            default: out += c;
        }
    }
    return out;
}

// A table without column headings is a label-value table. It has no heading row, its first cell
// gets the bold "label" class and nothing is right-aligned. The caller can set the table's classes
// through fieldsClass.
void table(std::string& out, const ReportDocument::Table& t, const char* fieldsClass = "fields") {
    const bool fields = t.columns.empty();
    const std::vector<bool> right = ReportDocument::rightAligned(t);
    out += fields ? std::string("<table class=\"") + fieldsClass + "\">\n" : "<table>\n";
    if (!fields) {
        out += "<tr>";
        for (const std::string& c : t.columns) out += "<th>" + escape(c) + "</th>";
        out += "</tr>\n";
    }
    for (const auto& row : t.rows) {
        out += row.failed ? "<tr class=\"fail\">" : "<tr>";
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            // The right vector has one entry per heading, so any cell beyond the headings stays
            // left-aligned.
            const bool alignRight = !fields && i < right.size() && right[i];
            const char* cellClass = fields ? (i == 0 ? " class=\"label\"" : "") : (alignRight ? " class=\"n\"" : "");
            out += std::string("<td") + cellClass + ">" + escape(row.cells[i]) + "</td>";
        }
        out += "</tr>\n";
    }
    out += "</table>\n";
}

// Each depth level indents by 1.5em, so depth 2 gives "padding-left: 3.0em". The clause cell is
// always written, even empty, so the clauses stay in one column.
void outline(std::string& out, const std::vector<ReportDocument::OutlineLine>& lines) {
    out += "<table class=\"outline\">\n";
    for (const auto& l : lines) {
        out += l.failed ? "<tr class=\"fail\">" : "<tr>";
        out += Text::format("<td style=\"padding-left: %.1fem\">", 1.5 * l.depth) + escape(l.text) +
               "</td><td class=\"clause\">" + escape(l.clause) + "</td></tr>\n";
    }
    out += "</table>\n";
}

// The figure is painted at its natural width and height into the SVG. A figure without a paint
// function still gives an SVG of that size, just empty.
void figure(std::string& out, const ReportDocument::Figure& f) {
    SvgPainter painter(f.width, f.height);
    if (f.paint) f.paint(painter, f.width, f.height);
    out += "<figure>\n" + painter.svg();
    if (!f.caption.empty()) out += "<figcaption>" + escape(f.caption) + "</figcaption>\n";
    out += "</figure>\n";
}

// Level 2 maps to "variant", whose rule starts a new printed page. Level 0 maps to "summary", and
// every other level falls to "joint".
const char* sectionClass(int level) {
    if (level == 2) return "variant";
    if (level == 0) return "summary";
    return "joint";
}

}  // namespace

// The page is built in one string in this order: the head with "title: file" and the stylesheet,
// the h1, the title block, the four fixed head rows, then the blocks in document order.
std::string write(const ReportDocument& doc) {
    std::string page = "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n";
    page += "<title>" + escape(doc.title + ": " + doc.file) + "</title>\n";
    page += std::string("<style>\n") + style + "</style>\n</head>\n<body>\n";
    page += "<h1>" + escape(doc.title) + "</h1>\n";
    if (!doc.titleBlock.empty()) {
        ReportDocument::Table title;
        for (const auto& field : doc.titleBlock) title.rows.push_back({{field.first, field.second}, false});
        table(page, title, "fields title");
    }
    ReportDocument::Table head;
    head.rows.push_back({{"Programm", doc.program}, false});
    head.rows.push_back({{"Datum", doc.date}, false});
    head.rows.push_back({{"Datei", doc.file}, false});
    head.rows.push_back({{"Einheiten", doc.units}, false});
    table(page, head);

    // Each Section block closes the section open before it. Blocks that come before the first
    // Section stand outside any section, and the last section is closed after the loop.
    bool open = false;
    for (const ReportDocument::Block& b : doc.blocks) {
        switch (b.kind) {
            case ReportDocument::Block::Section:
                if (open) page += "</section>\n";
                page += std::string("<section class=\"") + sectionClass(b.level) + "\">\n";
                open = true;
                break;
            case ReportDocument::Block::Heading: {
                // The level becomes the tag directly, so level 2 gives h2 and level 3 gives h3,
                // the levels the stylesheet sizes.
                const std::string tag = "h" + std::to_string(b.level);
                page += "<" + tag + (b.failed ? " class=\"fail\">" : ">") + escape(b.text) + "</" + tag + ">\n";
                break;
            }
            case ReportDocument::Block::Paragraph:
                page += std::string(b.failed ? "<p class=\"fail\">" : "<p>") + escape(b.text) + "</p>\n";
                break;
            case ReportDocument::Block::TableBlock: table(page, b.table); break;
            case ReportDocument::Block::OutlineBlock: outline(page, b.lines); break;
            case ReportDocument::Block::FigureBlock: figure(page, b.figure); break;
        }
    }
    if (open) page += "</section>\n";
    return page + "</body>\n</html>\n";
}

}  // namespace ReportHtml
