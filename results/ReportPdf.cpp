// The PDF back end of the results report: the page layout with Pango, the drawing with Cairo.
// The blocks are laid out first into pages of placed items, so that every page can name the
// number of pages; then each page is drawn with its header and footer.

#include "results/ReportPdf.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include "chart/CairoPainter.h"
#include "base/Text.h"

namespace ReportPdf {

namespace {

// Page and type sizes in points.
const double pageWidth = 595.2756;   // A4, 210 mm
const double pageHeight = 841.8898;  // 297 mm
const double marginLeft = 56.7;      // 20 mm, room to file the pages
const double marginRight = 42.5;     // 15 mm
const double bodyTop = 62;
const double bodyBottom = pageHeight - 56;
const double headerBaseline = 36;
const double footerTop = pageHeight - 44;
const double contentWidth = pageWidth - marginLeft - marginRight;

const double titleSize = 15;
const double headingSizes[] = {12.5, 12.5, 12.5, 10.5};  // by level
const double bodySize = 9;
const double tableSize = 8;
const double smallSize = 7.5;

const double paragraphGap = 2;
const double blockGap = 5;
const double headingGapAbove = 10;
const double keepWithHeading = 40;   // room a heading needs below it, or it goes to the next page
const double figureCaptionRoom = 24;
const double cellPadX = 3;
const double cellPadY = 1.5;
const double gridWidth = 0.4;
const double unbrokenCell = 72;
const double outlineIndent = 12;
const double clauseWidth = 118;
const double markGap = 10;           // the fail mark stands this far left of the text
// The figures' units are those of their SVG form, CSS pixels: 0.75 pt each.
const double pointsPerFigureUnit = 0.75;
const double figureFontSize = 12;    // as the SVG's, in figure units

const Colour black = Colours::black;
const Colour failRed{208, 0, 0};
const Colour grey{110, 110, 110};
const Colour gridGrey{140, 140, 140};
const Colour headFill{232, 232, 232};

// A text as Pango markup: escaped, its subscripts as such.
std::string markup(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '\'': out += "&apos;"; break;
            case '"': out += "&quot;"; break;
            case ReportDocument::subBegin: out += "<sub>"; break;
            case ReportDocument::subEnd: out += "</sub>"; break;
            default:
                // Control characters have no place in Pango's markup.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\n' || c == '\t') out += c;
        }
    }
    return out;
}

struct Style {
    double size = bodySize;
    bool bold = false;
    Colour colour = black;
    PangoAlignment align = PANGO_ALIGN_LEFT;
};

// One thing placed on a page. Texts keep their laid-out Pango layout until they are drawn.
struct Item {
    enum Kind { Text, Line, Box, Fill, Picture };
    Kind kind = Text;
    double x = 0, y = 0, w = 0, h = 0;  // a line runs from (x, y) to (x + w, y + h)
    PangoLayout* layout = nullptr;
    Colour colour = black;
    double lineWidth = gridWidth;
    const ReportDocument::Figure* figure = nullptr;
    double scale = 1;
};

class Pages {
public:
    explicit Pages(PangoContext* context) : context(context) { newPage(); }
    ~Pages() {
        for (auto& page : pages)
            for (Item& item : page)
                if (item.layout) g_object_unref(item.layout);
    }
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;

    // A laid-out text; width 0 leaves it on one line.
    PangoLayout* layout(const std::string& text, const Style& style, double width) {
        PangoLayout* l = pango_layout_new(context);
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, reportFontFamily);
        pango_font_description_set_size(font, static_cast<int>(style.size * PANGO_SCALE));
        if (style.bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
        pango_layout_set_font_description(l, font);
        pango_font_description_free(font);
        if (width > 0) {
            pango_layout_set_width(l, static_cast<int>(width * PANGO_SCALE));
            pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
            pango_layout_set_alignment(l, style.align);
        }
        const std::string m = markup(text);
        pango_layout_set_markup(l, m.c_str(), static_cast<int>(m.size()));
        return l;
    }

    static double height(PangoLayout* l) {
        PangoRectangle logical;
        pango_layout_get_extents(l, nullptr, &logical);
        return static_cast<double>(logical.height) / PANGO_SCALE;
    }
    static double width(PangoLayout* l) {
        PangoRectangle logical;
        pango_layout_get_extents(l, nullptr, &logical);
        return static_cast<double>(logical.width) / PANGO_SCALE;
    }
    // The natural width of a text on one line.
    double naturalWidth(const std::string& text, const Style& style) {
        PangoLayout* l = layout(text, style, 0);
        const double w = width(l);
        g_object_unref(l);
        return w;
    }
    // The width of a text on one line and of its longest word: the widest line when it is
    // broken after every word.
    void widths(const std::string& text, const Style& style, double& natural, double& longestWord) {
        PangoLayout* l = layout(text, style, 0);
        natural = width(l);
        pango_layout_set_width(l, 1);
        pango_layout_set_wrap(l, PANGO_WRAP_WORD);
        longestWord = 0;
        for (GSList* line = pango_layout_get_lines_readonly(l); line; line = line->next) {
            PangoRectangle logical;
            pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), nullptr, &logical);
            longestWord = std::max(longestWord, static_cast<double>(logical.width) / PANGO_SCALE);
        }
        g_object_unref(l);
    }

    void place(const Item& item) { pages.back().push_back(item); }
    // Places the text at (x, y) and gives its height.
    double text(const std::string& text, const Style& style, double x, double y, double width) {
        Item item;
        item.kind = Item::Text;
        item.layout = layout(text, style, width);
        item.x = x;
        item.y = y;
        item.colour = style.colour;
        const double h = height(item.layout);
        place(item);
        return h;
    }
    void line(double x1, double y1, double x2, double y2, double width, Colour colour) {
        Item item;
        item.kind = Item::Line;
        item.x = x1;
        item.y = y1;
        item.w = x2 - x1;
        item.h = y2 - y1;
        item.lineWidth = width;
        item.colour = colour;
        place(item);
    }
    void box(double x, double y, double w, double h, Colour colour, bool filled) {
        Item item;
        item.kind = filled ? Item::Fill : Item::Box;
        item.x = x;
        item.y = y;
        item.w = w;
        item.h = h;
        item.colour = colour;
        place(item);
    }
    // The fail mark in the margin beside a line whose top is at y.
    void failMark(double y, double size) {
        text("!", Style{size, true, failRed, PANGO_ALIGN_LEFT}, marginLeft - markGap, y, 0);
    }

    void newPage() {
        pages.emplace_back();
        y = bodyTop;
    }
    bool pageEmpty() const { return pages.back().empty(); }
    // Goes to a new page unless the room is left on this one (an empty page takes whatever comes).
    bool ensure(double room) {
        if (y + room <= bodyBottom || pageEmpty()) return false;
        newPage();
        return true;
    }

    std::vector<std::vector<Item>> pages;
    double y = bodyTop;

private:
    PangoContext* context;
};

// ---------------------------------------------------------------------------------------------
// The blocks

// A heading stays on the page of what follows it: `next` is the room that needs.
void heading(Pages& p, int level, const std::string& text, bool failed, double next) {
    const Style style{headingSizes[std::clamp(level, 0, 3)], true, failed ? failRed : black, PANGO_ALIGN_LEFT};
    PangoLayout* measure = p.layout(text, style, contentWidth);
    const double h = Pages::height(measure);
    g_object_unref(measure);
    if (!p.pageEmpty()) p.y += headingGapAbove;
    p.ensure(h + next);
    const double top = p.y;
    p.y += p.text(text, style, marginLeft, p.y, contentWidth);
    if (level <= 2) {
        p.y += 1.5;
        p.line(marginLeft, p.y, marginLeft + contentWidth, p.y, 1.2, black);
        p.y += 4;
    } else {
        p.y += 2;
    }
    if (failed) p.failMark(top, style.size);
}

void paragraph(Pages& p, const std::string& text, bool failed) {
    const Style style{bodySize, failed, failed ? failRed : black, PANGO_ALIGN_LEFT};
    PangoLayout* measure = p.layout(text, style, contentWidth);
    const double h = Pages::height(measure);
    g_object_unref(measure);
    p.ensure(h);
    if (failed) p.failMark(p.y, bodySize);
    p.y += p.text(text, style, marginLeft, p.y, contentWidth) + paragraphGap;
}

// The widths of a table's columns. Each column would like the width of its widest cell and
// needs at least that of its longest word (of cells and heading). When all wishes fit the page,
// headings that would wrap get the room left over as far as they need it; when they do not, every
// column gets its need and the room left is shared in proportion to how much more each wished.
std::vector<double> columnWidths(Pages& p, const ReportDocument::Table& t, const Style& style, const Style& headStyle) {
    const std::size_t n = t.columns.size();
    std::vector<double> wish(n, 0), need(n, 0), head(n, 0);
    double natural = 0, word = 0;
    for (std::size_t i = 0; i < n; ++i) {
        p.widths(t.columns[i], headStyle, natural, word);
        head[i] = natural + 2 * cellPadX;
        need[i] = word + 2 * cellPadX;
    }
    Style failed = style;
    failed.bold = true;
    for (const auto& row : t.rows)
        for (std::size_t i = 0; i < row.cells.size() && i < n; ++i) {
            // A failing row is set bold, which is wider.
            p.widths(row.cells[i], row.failed ? failed : style, natural, word);
            wish[i] = std::max(wish[i], natural + 2 * cellPadX);
            // A short cell (a number with its unit, a clause) is not broken.
            need[i] = std::max(need[i], (natural <= unbrokenCell ? natural : word) + 2 * cellPadX);
        }
    double wishes = 0, needs = 0;
    for (std::size_t i = 0; i < n; ++i) {
        wish[i] = std::max(wish[i], need[i]);
        wishes += wish[i];
        needs += need[i];
    }
    std::vector<double> w(n);
    if (wishes <= contentWidth) {
        double more = 0;
        for (std::size_t i = 0; i < n; ++i) more += std::max(0.0, head[i] - wish[i]);
        const double share = more > 0 ? std::min(1.0, (contentWidth - wishes) / more) : 0;
        for (std::size_t i = 0; i < n; ++i) w[i] = wish[i] + share * std::max(0.0, head[i] - wish[i]);
        return w;
    }
    const double share = wishes > needs ? std::max(0.0, (contentWidth - needs) / (wishes - needs)) : 0;
    for (std::size_t i = 0; i < n; ++i) w[i] = need[i] + share * (wish[i] - need[i]);
    return w;
}

// One row of cells at the current height, each cell in its column's style: laid out, placed and
// framed. Returns its height, or -1 when it went to a new page without being placed (so that the
// caller can repeat the headings there first).
double row(Pages& p, const std::vector<std::string>& cells, const std::vector<double>& widths,
           const std::vector<Style>& styles, bool grid, bool head, bool failed) {
    std::vector<PangoLayout*> layouts;
    double h = 0;
    for (std::size_t i = 0; i < cells.size() && i < widths.size() && i < styles.size(); ++i) {
        Style style = styles[i];
        if (failed) {
            style.colour = failRed;
            style.bold = true;
        }
        layouts.push_back(p.layout(cells[i], style, widths[i] - 2 * cellPadX));
        h = std::max(h, Pages::height(layouts.back()));
    }
    h += 2 * cellPadY;
    if (p.ensure(h) && !head && grid) {
        for (PangoLayout* l : layouts) g_object_unref(l);
        return -1;
    }
    double x = marginLeft;
    double total = 0;
    for (double w : widths) total += w;
    if (head) p.box(x, p.y, total, h, headFill, true);
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        Item item;
        item.kind = Item::Text;
        item.layout = layouts[i];
        item.x = x + cellPadX;
        item.y = p.y + cellPadY;
        item.colour = failed ? failRed : styles[i].colour;
        p.place(item);
        if (grid) p.box(x, p.y, widths[i], h, gridGrey, false);
        x += widths[i];
    }
    if (failed) p.failMark(p.y + cellPadY, styles.front().size);
    p.y += h;
    return h;
}

void table(Pages& p, const ReportDocument::Table& t, bool framed = false) {
    const bool fields = t.columns.empty();
    std::vector<double> widths;
    std::vector<Style> styles;
    if (fields) {
        // Label and value: the labels bold in a column as wide as the widest.
        const Style label{bodySize, true, black, PANGO_ALIGN_LEFT};
        double labelWidth = 0;
        for (const auto& r : t.rows)
            if (!r.cells.empty()) labelWidth = std::max(labelWidth, p.naturalWidth(r.cells[0], label));
        const double first = labelWidth + 2 * cellPadX + 6;
        widths = {first, contentWidth - first};
        styles = {label, Style{bodySize, false, black, PANGO_ALIGN_LEFT}};
    } else {
        const Style cell{tableSize, false, black, PANGO_ALIGN_LEFT};
        widths = columnWidths(p, t, cell, Style{tableSize, true, black, PANGO_ALIGN_CENTER});
        const std::vector<bool> right = ReportDocument::rightAligned(t);
        for (std::size_t i = 0; i < widths.size(); ++i) {
            styles.push_back(cell);
            if (i < right.size() && right[i]) styles.back().align = PANGO_ALIGN_RIGHT;
        }
    }
    const std::vector<Style> headStyles(widths.size(), Style{tableSize, true, black, PANGO_ALIGN_CENTER});
    auto heads = [&]() {
        if (!fields) row(p, t.columns, widths, headStyles, true, true, false);
    };
    const bool grid = !fields || framed;
    // A table starts where at least its headings and a row fit.
    p.ensure(4 * tableSize);
    heads();
    for (const auto& r : t.rows)
        if (row(p, r.cells, widths, styles, grid, false, r.failed) < 0) {
            heads();
            row(p, r.cells, widths, styles, grid, false, r.failed);
        }
    p.y += blockGap;
}

// The lines of an outline indented by their depth, each with its clause in a column on the right.
void outline(Pages& p, const std::vector<ReportDocument::OutlineLine>& lines) {
    for (const auto& l : lines) {
        const double indent = outlineIndent * l.depth;
        const Style style{bodySize, l.failed, l.failed ? failRed : black, PANGO_ALIGN_LEFT};
        PangoLayout* text = p.layout(l.text, style, contentWidth - clauseWidth - indent);
        const double h = Pages::height(text);
        p.ensure(h);
        Item item;
        item.layout = text;
        item.x = marginLeft + indent;
        item.y = p.y;
        item.colour = style.colour;
        p.place(item);
        if (!l.clause.empty())
            p.text(l.clause, Style{tableSize, false, grey, PANGO_ALIGN_LEFT}, marginLeft + contentWidth - clauseWidth + 8,
                   p.y + (bodySize - tableSize) / 2, clauseWidth - 8);
        if (l.failed) p.failMark(p.y, bodySize);
        p.y += h + 0.5;
    }
    p.y += blockGap;
}

double figureScale(const ReportDocument::Figure& f) { return std::min(pointsPerFigureUnit, contentWidth / f.width); }
double figureHeight(const ReportDocument::Figure& f) { return f.width > 0 ? f.height * figureScale(f) : 0; }

void figure(Pages& p, const ReportDocument::Figure& f) {
    if (!(f.width > 0) || !(f.height > 0)) return;
    const double scale = figureScale(f);
    const double h = f.height * scale;
    PangoLayout* caption = f.caption.empty() ? nullptr : p.layout(f.caption, Style{smallSize}, contentWidth);
    const double captionHeight = caption ? Pages::height(caption) + 2 : 0;
    p.ensure(h + captionHeight);
    Item item;
    item.kind = Item::Picture;
    item.figure = &f;
    item.x = marginLeft;
    item.y = p.y;
    item.w = f.width;
    item.h = f.height;
    item.scale = scale;
    p.place(item);
    p.y += h + 2;
    if (caption) {
        Item text;
        text.layout = caption;
        text.x = marginLeft;
        text.y = p.y;
        p.place(text);
        p.y += captionHeight;
    }
    p.y += blockGap;
}

void titlePage(Pages& p, const ReportDocument& doc) {
    p.y += p.text(doc.title, Style{titleSize, true}, marginLeft, p.y, contentWidth) + 6;
    if (!doc.titleBlock.empty()) {
        ReportDocument::Table block;
        for (const auto& field : doc.titleBlock) block.rows.push_back({{field.first, field.second}, false});
        table(p, block, true);
    }
    ReportDocument::Table head;
    head.rows.push_back({{"Programm", doc.program}, false});
    head.rows.push_back({{"Datum", doc.date}, false});
    head.rows.push_back({{"Datei", doc.file}, false});
    head.rows.push_back({{"Einheiten", doc.units}, false});
    table(p, head);
}

// ---------------------------------------------------------------------------------------------
// Drawing

cairo_status_t collect(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void setColour(cairo_t* cr, Colour c) { cairo_set_source_rgb(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0); }

void draw(cairo_t* cr, const Item& item) {
    setColour(cr, item.colour);
    switch (item.kind) {
        case Item::Text:
            cairo_move_to(cr, item.x, item.y);
            pango_cairo_show_layout(cr, item.layout);
            cairo_new_path(cr);
            break;
        case Item::Line:
            cairo_set_line_width(cr, item.lineWidth);
            cairo_move_to(cr, item.x, item.y);
            cairo_line_to(cr, item.x + item.w, item.y + item.h);
            cairo_stroke(cr);
            break;
        case Item::Box:
            cairo_set_line_width(cr, item.lineWidth);
            cairo_rectangle(cr, item.x, item.y, item.w, item.h);
            cairo_stroke(cr);
            break;
        case Item::Fill:
            cairo_rectangle(cr, item.x, item.y, item.w, item.h);
            cairo_fill(cr);
            break;
        case Item::Picture: {
            cairo_save(cr);
            cairo_translate(cr, item.x, item.y);
            cairo_scale(cr, item.scale, item.scale);
            cairo_rectangle(cr, 0, 0, item.w, item.h);
            cairo_clip(cr);
            {
                CairoPainter painter(cr, figureFontSize);
                item.figure->paint(painter, item.w, item.h);
            }
            cairo_restore(cr);
            break;
        }
    }
}

// The header with project and position, the footer with program, file, date and page number.
void frame(cairo_t* cr, Pages& p, const ReportDocument& doc, std::size_t number, std::size_t count) {
    const Style small{smallSize, false, black, PANGO_ALIGN_LEFT};
    const Style smallRight{smallSize, false, black, PANGO_ALIGN_RIGHT};
    auto show = [&](const std::string& text, const Style& style, double y, double width) {
        PangoLayout* l = p.layout(text, style, width);
        pango_layout_set_ellipsize(l, PANGO_ELLIPSIZE_MIDDLE);
        setColour(cr, style.colour);
        cairo_move_to(cr, marginLeft, y);
        pango_cairo_show_layout(cr, l);
        cairo_new_path(cr);
        g_object_unref(l);
    };
    const double half = contentWidth / 2;
    const std::string left = doc.project.empty() ? doc.title : "Projekt: " + doc.project;
    show(left, Style{smallSize, true}, headerBaseline - smallSize, doc.position.empty() ? contentWidth : half);
    if (!doc.position.empty()) {
        PangoLayout* l = p.layout("Position: " + doc.position, Style{smallSize, true, black, PANGO_ALIGN_RIGHT}, half);
        pango_layout_set_ellipsize(l, PANGO_ELLIPSIZE_END);
        cairo_move_to(cr, marginLeft + half, headerBaseline - smallSize);
        setColour(cr, black);
        pango_cairo_show_layout(cr, l);
        cairo_new_path(cr);
        g_object_unref(l);
    }
    cairo_set_line_width(cr, 0.6);
    cairo_move_to(cr, marginLeft, headerBaseline + 3);
    cairo_line_to(cr, marginLeft + contentWidth, headerBaseline + 3);
    cairo_move_to(cr, marginLeft, footerTop);
    cairo_line_to(cr, marginLeft + contentWidth, footerTop);
    cairo_stroke(cr);
    const std::string page = "Seite " + std::to_string(number) + " von " + std::to_string(count);
    const double pageWidthText = p.naturalWidth(page, small) + 4;
    show(doc.program + "  |  " + doc.file + "  |  " + doc.date, small, footerTop + 3, contentWidth - pageWidthText - 8);
    PangoLayout* l = p.layout(page, smallRight, contentWidth);
    cairo_move_to(cr, marginLeft, footerTop + 3);
    pango_cairo_show_layout(cr, l);
    cairo_new_path(cr);
    g_object_unref(l);
}

}  // namespace

bool write(const ReportDocument& doc, std::string& pdf, std::string& error) {
    pdf.clear();
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(collect, &pdf, pageWidth, pageHeight);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, (doc.title + ": " + doc.file).c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, doc.program.c_str());
    if (!doc.project.empty()) cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_SUBJECT, doc.project.c_str());
    cairo_t* cr = cairo_create(surface);
    PangoContext* context = pango_cairo_create_context(cr);
    // Font sizes in points are units of the page.
    pango_cairo_context_set_resolution(context, 72);
    {
        Pages p(context);
        titlePage(p, doc);
        for (const ReportDocument::Block& b : doc.blocks) {
            switch (b.kind) {
                case ReportDocument::Block::Section:
                    if (b.level == 2 && !p.pageEmpty()) p.newPage();
                    break;
                case ReportDocument::Block::Heading: {
                    // A figure is never parted from its heading.
                    const auto next = &b + 1;
                    double room = keepWithHeading;
                    if (next != doc.blocks.data() + doc.blocks.size() &&
                        next->kind == ReportDocument::Block::FigureBlock)
                        room = figureHeight(next->figure) + figureCaptionRoom;
                    heading(p, b.level, b.text, b.failed, room);
                    break;
                }
                case ReportDocument::Block::Paragraph: paragraph(p, b.text, b.failed); break;
                case ReportDocument::Block::TableBlock: table(p, b.table); break;
                case ReportDocument::Block::OutlineBlock: outline(p, b.lines); break;
                case ReportDocument::Block::FigureBlock: figure(p, b.figure); break;
            }
        }
        for (std::size_t i = 0; i < p.pages.size(); ++i) {
            for (const Item& item : p.pages[i]) draw(cr, item);
            frame(cr, p, doc, i + 1, p.pages.size());
            cairo_show_page(cr);
        }
    }
    g_object_unref(context);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = cairo_status_to_string(status);
        pdf.clear();
        return false;
    }
    return true;
}

}  // namespace ReportPdf
