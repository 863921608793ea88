// The chart layer's painter on Cairo, with Pango for the texts.

#include "chart/CairoPainter.h"

#include <cmath>

#include <pango/pangocairo.h>

#include "base/Text.h"

// Font family of every text drawn by this painter.
const char* const reportFontFamily = "DejaVu Sans";

namespace {

// Width 0 is the device's thinnest line; on paper, as in the SVG, one unit's width.
double strokeWidth(unsigned int width) { return width == 0 ? 1 : width; }

// Scales 0 to 255 to Cairo's 0 to 1; for example 255 gives 1.0.
double channel(std::uint8_t value) { return value / 255.0; }

void setColour(cairo_t* cr, Colour c) { cairo_set_source_rgb(cr, channel(c.red), channel(c.green), channel(c.blue)); }

}  // namespace

// The painter owns the layout and releases it in the destructor. The font description is freed at
// once, because Pango copies it into the layout.
CairoPainter::CairoPainter(cairo_t* context, double fontSize) : cr(context), layout(pango_cairo_create_layout(context)) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, reportFontFamily);
    pango_font_description_set_absolute_size(font, fontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    // The line's height and baseline of the face, whatever the letters of a text.
    pango_layout_set_text(layout, "Xg", -1);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    lineHeight = static_cast<double>(logical.height) / PANGO_SCALE;
    // ascent is the distance from the top of the line to the baseline, in device units.
    ascent = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    // Starts the context with the default pen.
    applyPen();
}

CairoPainter::~CairoPainter() {
    // Restores any state saved by setClip before the layout goes, leaving the context's saves
    // balanced.
    clearClip();
    g_object_unref(layout);
}

void CairoPainter::setPen(const Pen& pen) {
    current = pen;
    applyPen();
}

void CairoPainter::applyPen() {
    const double w = strokeWidth(current.width);
    setColour(cr, current.colour);
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (current.dash == Dash::Dashed) {
        // The dash lengths scale with the line width; for example width 2 gives 12 units on and 8
        // off.
        const double dashes[] = {6 * w, 4 * w};
        cairo_set_dash(cr, dashes, 2, 0);
    } else if (current.dash == Dash::DoubleDashed) {
        const double dashes[] = {6 * w, 2 * w, 6 * w, 6 * w};
        cairo_set_dash(cr, dashes, 4, 0);
    } else {
        // Clears any earlier dash pattern.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
}

void CairoPainter::stroke() { cairo_stroke(cr); }

void CairoPainter::drawLine(Point from, Point to) {
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    stroke();
}

void CairoPainter::drawPolyline(const std::vector<Point>& points) {
    // A single point only moves, so the stroke then draws nothing.
    if (points.empty()) return;
    cairo_move_to(cr, points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    stroke();
}

void CairoPainter::drawRectangle(const Rect& r) {
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    stroke();
}

void CairoPainter::fillRectangle(const Rect& r, Colour colour) {
    setColour(cr, colour);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_fill(cr);
    // The fill changed the source colour, so later strokes would lose the pen's colour without
    // this.
    setColour(cr, current.colour);
}

void CairoPainter::drawCircle(Point c, double radius) {
    // Without a new sub-path, a line would join the current point to the start of the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, radius, 0, 2 * M_PI);
    stroke();
}

// Changes the text of the shared layout, so every measure or draw sets its own text first.
void CairoPainter::setText(const std::string& text) const {
    const std::string utf8 = Text::utf8(text);
    pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
}

void CairoPainter::drawText(Point at, const std::string& text, Align align) {
    if (text.empty()) return;
    setText(text);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double width = static_cast<double>(logical.width) / PANGO_SCALE;
    double x = at.x;
    if (align == Align::Centre)
        x -= width / 2;
    else if (align == Align::Right)
        x -= width;
    // Moves up by the baseline so that the text's baseline lands on at.y.
    cairo_move_to(cr, x, at.y - static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE);
    pango_cairo_show_layout(cr, layout);
    // Clears the path, so the next drawing does not start from where the text left the current
    // point.
    cairo_new_path(cr);
}

double CairoPainter::textWidth(const std::string& text) const {
    setText(text);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

void CairoPainter::setClip(const Rect& r) {
    // Clips do not nest: the previous clip is undone first, so one save is open at most.
    clearClip();
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    clipped = true;
}

void CairoPainter::clearClip() {
    if (!clipped) return;
    cairo_restore(cr);
    clipped = false;
    // The restored state holds the pen from before the clip.
    applyPen();
}
