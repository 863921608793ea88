// Fitting a dimensioned drawing into its room and drawing it: shapes, labels, dimension lines.

#include "chart/Drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Device units of the layout.
const double border = 4;           // free room at the edges of the picture
const double firstGap = 10;        // from the shapes to the first dimension line
const double levelGap = 6;         // between two levels of dimension lines, beyond their text
const double textGap = 3;          // from a dimension line to its text
const double overshoot = 3;        // extension lines reach this far past the dimension line
const double extensionGap = 2;     // extension lines start this far from what they measure
const double tickHalf = 3;         // half the length of the oblique tick at a measured point
const double originRadius = 2.5;   // the circle at the origin of a running dimension
const double centreMarkOver = 1.3; // centre lines of a hole reach past its edge by this share of the radius

const Pen dimensionPen{Colours::black, 0, Dash::Solid};
const Pen centreLinePen{Colours::black, 0, Dash::Dashed};

bool vertical(Drawing::Dimension::Side side) {
    return side == Drawing::Dimension::Left || side == Drawing::Dimension::Right;
}

// The room one level of dimensions on a side takes, away from the drawing.
double bandOf(const Painter& painter, const std::vector<Drawing::Dimension>& dimensions, Drawing::Dimension::Side side,
              int level) {
    double band = 0;
    bool any = false;
    for (const Drawing::Dimension& d : dimensions) {
        if (d.side != side || d.level != level) continue;
        any = true;
        if (vertical(side)) {
            for (const std::string& text : d.labels) band = std::max(band, painter.textWidth(text) + tickHalf);
        } else {
            band = std::max(band, painter.textHeight());
        }
    }
    return any ? band + textGap + levelGap : 0;
}

int levelsOn(const std::vector<Drawing::Dimension>& dimensions, Drawing::Dimension::Side side) {
    int levels = 0;
    for (const Drawing::Dimension& d : dimensions)
        if (d.side == side) levels = std::max(levels, d.level + 1);
    return levels;
}

}  // namespace

Rect Drawing::extent() const {
    double left = std::numeric_limits<double>::infinity(), right = -left, bottom = left, top = -left;
    auto take = [&](double x, double y) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    };
    for (const Shape& s : shapes) {
        if (s.kind == Shape::Circle) {
            take(s.a.x - s.radius, s.a.y - s.radius);
            take(s.a.x + s.radius, s.a.y + s.radius);
        } else {
            take(s.a.x, s.a.y);
            take(s.b.x, s.b.y);
        }
    }
    if (shapes.empty()) return Rect{};
    return Rect{left, bottom, right - left, top - bottom};
}

void Drawing::paint(Painter& painter, double width, double height) const {
    lastScale = 0;
    const Rect e = extent();
    if (shapes.empty() || !(e.w > 0) || !(e.h > 0) || !std::isfinite(e.w) || !std::isfinite(e.h)) return;

    // The room of the dimensions on each side, level by level outward.
    const Dimension::Side sides[] = {Dimension::Left, Dimension::Right, Dimension::Top, Dimension::Bottom};
    std::vector<double> offsets[4];  // per side: where each level's band begins, from the shapes
    double margin[4] = {};
    for (Dimension::Side side : sides) {
        double used = 0;
        const int levels = levelsOn(dimensions, side);
        for (int level = 0; level < levels; ++level) {
            offsets[side].push_back(used);
            used += bandOf(painter, dimensions, side, level);
        }
        margin[side] = border + (levels > 0 ? firstGap + used : 0);
    }
    // Labels may stand beside the shapes: their room is kept on the left and right.
    double labelRoom = 0;
    for (const Label& l : labels) labelRoom = std::max(labelRoom, painter.textWidth(l.text));
    margin[Dimension::Left] = std::max(margin[Dimension::Left], border + labelRoom);
    margin[Dimension::Right] = std::max(margin[Dimension::Right], border + labelRoom);

    const double roomW = width - margin[Dimension::Left] - margin[Dimension::Right];
    const double roomH = height - margin[Dimension::Top] - margin[Dimension::Bottom];
    if (roomW <= 0 || roomH <= 0) return;
    const double s = std::min(roomW / e.w, roomH / e.h);
    lastScale = s;
    // Centred in the room that is left.
    const double x0 = margin[Dimension::Left] + (roomW - s * e.w) / 2;
    const double y0 = margin[Dimension::Top] + (roomH - s * e.h) / 2;
    auto px = [&](double x) { return x0 + (x - e.x) * s; };
    auto py = [&](double y) { return y0 + (e.bottom() - y) * s; };
    auto device = [&](Point p) { return Point{px(p.x), py(p.y)}; };

    for (const Shape& shape : shapes) {
        painter.setPen(shape.pen);
        if (shape.kind == Shape::Rectangle) {
            const Point a = device(shape.a), b = device(shape.b);
            const Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
            if (shape.filled) painter.fillRectangle(r, shape.fill);
            painter.drawRectangle(r);
        } else if (shape.kind == Shape::Circle) {
            const Point c = device(shape.a);
            const double r = shape.radius * s;
            painter.drawCircle(c, r);
            if (shape.centreMark) {
                painter.setPen(centreLinePen);
                const double over = r * centreMarkOver;
                painter.drawLine({c.x - over, c.y}, {c.x + over, c.y});
                painter.drawLine({c.x, c.y - over}, {c.x, c.y + over});
            }
        } else {
            painter.drawLine(device(shape.a), device(shape.b));
        }
    }

    painter.setPen(dimensionPen);
    for (const Label& label : labels) {
        const Point at = device(label.at);
        painter.drawText({at.x, at.y + painter.textAscent() / 2}, label.text, label.align);
    }

    const double edge[4] = {px(e.x), px(e.right()), py(e.bottom()), py(e.y)};
    for (const Dimension& d : dimensions) {
        if (d.at.size() < 2 || d.level < 0 || d.level >= static_cast<int>(offsets[d.side].size())) continue;
        const double outward = (d.side == Dimension::Left || d.side == Dimension::Top) ? -1 : 1;
        const double offset = firstGap + offsets[d.side][d.level];
        // Where the dimension line runs across the measured axis.
        double line = edge[d.side] + outward * offset;
        if (d.side == Dimension::Bottom) line += painter.textHeight() + textGap;
        const bool upright = vertical(d.side);
        auto along = [&](double v) { return upright ? py(v) : px(v); };
        auto point = [&](double a, double across) { return upright ? Point{across, a} : Point{a, across}; };

        for (std::size_t i = 0; i < d.at.size(); ++i) {
            const double a = along(d.at[i]);
            double start = edge[d.side];
            if (i < d.from.size()) start = upright ? px(d.from[i]) : py(d.from[i]);
            painter.drawLine(point(a, start + outward * extensionGap), point(a, line + outward * overshoot));
            if (d.style == Dimension::Running && i == 0) {
                painter.drawCircle(point(a, line), originRadius);
            } else {
                painter.drawLine(point(a - tickHalf, line - tickHalf * (upright ? -1 : 1)),
                                 point(a + tickHalf, line + tickHalf * (upright ? -1 : 1)));
            }
        }
        painter.drawLine(point(along(d.at.front()), line), point(along(d.at.back()), line));

        // The texts: beside an upright line on its outer side, above a lying one.
        auto write = [&](double a, const std::string& text) {
            if (upright) {
                const double x = line + outward * (tickHalf + textGap);
                painter.drawText({x, a + painter.textAscent() / 2 - 1}, text, outward < 0 ? Align::Right : Align::Left);
            } else {
                painter.drawText({a, line - textGap}, text, Align::Centre);
            }
        };
        for (std::size_t i = 0; i < d.labels.size(); ++i) {
            if (d.style == Dimension::Chain) {
                if (i + 1 < d.at.size()) write((along(d.at[i]) + along(d.at[i + 1])) / 2, d.labels[i]);
            } else if (i + 1 < d.at.size()) {
                write(along(d.at[i + 1]), d.labels[i]);
            }
        }
    }
}
