// The chart drawn on the toolkit's device context.

#include "chart/DCPainter.h"

#include <algorithm>
#include <cmath>

namespace {

// The window system keeps coordinates in 16 bits.
const double coordinateLimit = 30000;

// Clamps to ±30000 before rounding to the nearest pixel, so far-off points still fit the device's
// 16-bit coordinates instead of wrapping round.
FX::FXint pixel(double value) {
    return static_cast<FX::FXint>(std::lround(std::clamp(value, -coordinateLimit, coordinateLimit)));
}

// The casts to 16 bits cannot overflow, because pixel() has already clamped.
FX::FXPoint toolkitPoint(Point p) { return FX::FXPoint(static_cast<FX::FXshort>(pixel(p.x)), static_cast<FX::FXshort>(pixel(p.y))); }

// A whole circle in the device's 64ths of a degree: 23040.
const FX::FXint fullCircle = 360 * 64;

// Dash patterns as pixel lengths, alternating drawn and skipped, starting with drawn.
const FX::FXchar dashed[] = {6, 4};
const FX::FXchar doubleDashed[] = {6, 2, 6, 6};

}  // namespace

FX::FXColor toolkitColour(Colour c) { return FXRGB(c.red, c.green, c.blue); }

// Setting the default pen puts the device context into the state that current records.
DCPainter::DCPainter(FX::FXDC& dc, FX::FXFont* font) : dc(dc), font(font) {
    dc.setFont(font);
    setPen(current);
}

// The device context keeps the pen's colour as its foreground, and fillRectangle relies on current
// to put it back.
void DCPainter::setPen(const Pen& pen) {
    current = pen;
    dc.setForeground(toolkitColour(pen.colour));
    dc.setLineWidth(pen.width);
    if (pen.dash == Dash::Solid) {
        dc.setLineStyle(FX::LINE_SOLID);
    } else {
        dc.setLineStyle(FX::LINE_ONOFF_DASH);
        if (pen.dash == Dash::Dashed)
            dc.setDashes(0, dashed, sizeof dashed);
        else
            dc.setDashes(0, doubleDashed, sizeof doubleDashed);
    }
}

void DCPainter::drawLine(Point from, Point to) { dc.drawLine(pixel(from.x), pixel(from.y), pixel(to.x), pixel(to.y)); }

void DCPainter::drawPolyline(const std::vector<Point>& points) {
    std::vector<FX::FXPoint> line;
    line.reserve(points.size());
    for (const Point& p : points) line.push_back(toolkitPoint(p));
    if (!line.empty()) dc.drawLines(line.data(), static_cast<FX::FXuint>(line.size()));
}

// Both corners are rounded separately: x 10.4 with width 20 gives 10 and 30.4 → 30, so width 20,
// and the outline covers pixels 10 to 30.
void DCPainter::drawRectangle(const Rect& r) {
    // The device draws an outline one pixel wider and higher than asked.
    dc.drawRectangle(pixel(r.x), pixel(r.y), pixel(r.right()) - pixel(r.x), pixel(r.bottom()) - pixel(r.y));
}

// The fill changes the foreground, so it is set back to the pen's colour; otherwise later lines
// would take the fill colour.
void DCPainter::fillRectangle(const Rect& r, Colour colour) {
    dc.setForeground(toolkitColour(colour));
    dc.fillRectangle(pixel(r.x), pixel(r.y), pixel(r.right()) - pixel(r.x), pixel(r.bottom()) - pixel(r.y));
    dc.setForeground(toolkitColour(current.colour));
}

void DCPainter::drawCircle(Point c, double radius) {
    // The device's arcs take a bounding box and angles in 64ths of a degree.
    const FX::FXint d = std::max(1, pixel(2 * radius));
    dc.drawArc(pixel(c.x - radius), pixel(c.y - radius), d, d, 0, fullCircle);
}

// Centre and right alignment move the start by the text's width before rounding; the point's y is
// the baseline.
void DCPainter::drawText(Point at, const std::string& text, Align align) {
    if (text.empty()) return;
    double x = at.x;
    if (align == Align::Centre)
        x -= textWidth(text) / 2;
    else if (align == Align::Right)
        x -= textWidth(text);
    dc.drawText(pixel(x), pixel(at.y), text.c_str(), static_cast<FX::FXuint>(text.size()));
}

double DCPainter::textWidth(const std::string& text) const {
    return font->getTextWidth(text.c_str(), static_cast<FX::FXuint>(text.size()));
}

void DCPainter::setClip(const Rect& r) {
    // One pixel more each way than the size, so the clip keeps the outline that drawRectangle
    // draws on the same rectangle, which reaches its far edge.
    dc.setClipRectangle(pixel(r.x), pixel(r.y), pixel(r.right()) - pixel(r.x) + 1, pixel(r.bottom()) - pixel(r.y) + 1);
}
