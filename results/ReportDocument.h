#ifndef NODRIN_REPORTDOCUMENT_H
#define NODRIN_REPORTDOCUMENT_H

// The results report as a document (ReportDocument): its head and title block and its blocks of
// headings, paragraphs, tables, outlines and figures, which the text, HTML and PDF back ends write.

#include <functional>
#include <string>
#include <utility>
#include <vector>

class Painter;

// Every text is UTF-8. Texts of headings, paragraphs and table cells may hold subscripts between
// the marks subBegin and subEnd ("F" subBegin "t,Rd" subEnd); outline lines are plain.
struct ReportDocument {
    static const char subBegin = '\x01';
    static const char subEnd = '\x02';

    struct Row {
        std::vector<std::string> cells;
        bool failed = false;
    };
    struct Table {
        std::vector<std::string> columns;  // headings; a table without them lists label and value
        std::vector<Row> rows;
    };
    struct OutlineLine {
        int depth = 0;
        std::string text;
        std::string clause;  // empty for a line without one
        bool failed = false;
    };
    // A picture drawn by the chart layer: painted at its natural size, scaled to the room it gets.
    struct Figure {
        double width = 0;
        double height = 0;
        std::function<void(Painter&, double width, double height)> paint;
        std::string caption;
    };
    struct Block {
        enum Kind {
            Heading,   // level 2 or 3
            Paragraph,
            TableBlock,
            OutlineBlock,
            FigureBlock,
            Section,   // begins a part: level 0 the summary, 1 the joint, 2 a variant (on a new page)
        };
        Kind kind = Paragraph;
        int level = 0;
        std::string text;
        bool failed = false;
        Table table;
        std::vector<OutlineLine> lines;
        Figure figure;
    };

    std::string title;     // "Nodrin - Ergebnisbericht"
    std::string program;   // name and version
    std::string date;
    std::string file;      // the joint file, or a note that it was never saved
    std::string units;
    // The project data given, label and value, in the order of the title block.
    std::vector<std::pair<std::string, std::string>> titleBlock;
    // What the page header of the PDF names.
    std::string project;
    std::string position;

    std::vector<Block> blocks;

    // The text without its subscript marks.
    static std::string plain(const std::string& text);
    // Which columns of a table with headings stand right-aligned: those of numbers (and of the
    // dash of a value that does not exist), never the first, which names the row.
    static std::vector<bool> rightAligned(const Table& table);
};

#endif
