// Layout, ticks, zoom and drawing of the chart.

#include "chart/Plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Pixels of the layout.
const double margin = 8;
const double tickLength = 5;
const double labelGap = 3;
const double titleGap = 4;
const double minimumXTickGap = 16;     // free room between two numbers of the x axis
const double yTickSpacingLines = 2.5;  // text lines between two ticks of the y axis
const double legendPadding = 6;
const double legendSample = 24;        // length of the pen's sample line
const double legendInset = 8;          // from the plot area's lower right corner
const int fitParts = 5;                // the fitted range is rounded out to a step of about a fifth
// tickValues returns no ticks when more steps than this would be needed, so a step far too small
// for the range cannot build a huge list.
const int maxTicks = 1000;

double span(double lo, double hi) { return hi - lo; }

// Rounds the extent of the values out to multiples of a nice step; an empty or single-valued
// extent gets a range around it.
void fitAxis(bool any, double lo, double hi, double& outLo, double& outHi) {
    // No values, or an infinite extent, shows 0 to 1.
    if (!any || !std::isfinite(lo) || !std::isfinite(hi)) {
        outLo = 0;
        outHi = 1;
        return;
    }
    // A single value v widens by a tenth of |v| each way: 50 becomes 45 to 55, step niceStep(10,
    // 5) = 2, then 44 to 56. A single 0 shows 0 to 1.
    if (hi <= lo) {
        if (lo == 0) {
            outLo = 0;
            outHi = 1;
            return;
        }
        double pad = std::fabs(lo) * 0.1;
        lo -= pad;
        hi += pad;
    }
    double step = niceStep(hi - lo, fitParts);
    // The small tolerance keeps an end that already lies on a step: 0.3 / 0.1 is a hair under 3,
    // and without it the lower end would drop to 0.2.
    outLo = std::floor(lo / step + 1e-9) * step;
    outHi = std::ceil(hi / step - 1e-9) * step;
    // Keeps the range at least one step wide.
    if (outHi <= outLo) outHi = outLo + step;
}

// Cuts the segment to the rectangle; false when nothing of it is inside.
bool clipSegment(Point& a, Point& b, const Rect& r) {
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - r.x, r.right() - a.x, a.y - r.y, r.bottom() - a.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: wholly outside when beyond it, otherwise this edge sets no bound.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    // The new start is held aside because b must be computed from the old a.
    const Point start{a.x + t0 * dx, a.y + t0 * dy};
    b = Point{a.x + t1 * dx, a.y + t1 * dy};
    a = start;
    return true;
}

double widest(const Painter& painter, const std::vector<double>& values, double step) {
    double w = 0;
    for (double v : values) w = std::max(w, painter.textWidth(tickText(v, step)));
    return w;
}

}  // namespace

// The smallest of 1, 2 or 5 times a power of ten that is at least s / maxCount: a span of 37 in 5
// parts gives raw 7.4 and step 10; 0.6 in 3 parts gives 0.2. Invalid input gives 1.
double niceStep(double s, int maxCount) {
    if (!(s > 0) || !std::isfinite(s) || maxCount < 1) return 1;
    const double raw = s / maxCount;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double norm = raw / magnitude;
    // A little tolerance so that a span of exactly n steps is not pushed to the next step.
    const double tolerance = 1e-9;
    double factor = 10;
    if (norm <= 1 + tolerance)
        factor = 1;
    else if (norm <= 2 + tolerance)
        factor = 2;
    else if (norm <= 5 + tolerance)
        factor = 5;
    return factor * magnitude;
}

// Every whole multiple of the step from minimum to maximum, the ends included within the
// tolerance; empty for a bad step or range.
std::vector<double> tickValues(double minimum, double maximum, double step) {
    std::vector<double> values;
    if (!(step > 0) || !std::isfinite(minimum) || !std::isfinite(maximum)) return values;
    const double tolerance = 1e-9;
    const double first = std::ceil(minimum / step - tolerance);
    const double last = std::floor(maximum / step + tolerance);
    if (last - first > maxTicks) return values;
    for (double k = first; k <= last; ++k) {
        double v = k * step;
        // The ceiling of a small negative quotient is -0, so near-zero values become a plain 0 and
        // never print as "-0".
        if (std::fabs(v) < step * 1e-6) v = 0;
        values.push_back(v);
    }
    return values;
}

// Enough decimals to show the step: 0.1 gives one, 0.05 gives two, 1 or more none; the tolerance
// keeps a logarithm of exactly 1 from giving 2.
std::string tickText(double value, double step) {
    int decimals = 0;
    if (step > 0 && step < 1) decimals = static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    if (std::fabs(value) < step * 1e-6) value = 0;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The union of the extents of every non-empty curve, rounded out by fitAxis; clearing the history
// makes a later zoomOut widen this view instead of returning to an earlier zoom.
void Plot::setRangesShowAll() {
    bool any = false;
    double xLo = 0, xHi = 0, yLo = 0, yHi = 0;
    for (const auto& curve : curveList) {
        if (curve->size() == 0) continue;
        if (!any) {
            xLo = curve->x().minimum();
            xHi = curve->x().maximum();
            yLo = curve->y().minimum();
            yHi = curve->y().maximum();
            any = true;
            continue;
        }
        xLo = std::min(xLo, curve->x().minimum());
        xHi = std::max(xHi, curve->x().maximum());
        yLo = std::min(yLo, curve->y().minimum());
        yHi = std::max(yHi, curve->y().maximum());
    }
    fitAxis(any, xLo, xHi, shown.xMin, shown.xMax);
    fitAxis(any, yLo, yHi, shown.yMin, shown.yMax);
    zoomHistory.clear();
}

void Plot::zoomTo(const Range& range) {
    // Empty, inverted or NaN ranges are ignored, since every comparison with NaN fails.
    if (!(range.xMax > range.xMin) || !(range.yMax > range.yMin)) return;
    zoomHistory.push_back(shown);
    shown = range;
}

// Undoes the last zoomTo; with nothing to undo, doubles both spans about the centre: x 0 to 10
// becomes -5 to 15.
void Plot::zoomOut() {
    if (!zoomHistory.empty()) {
        shown = zoomHistory.back();
        zoomHistory.pop_back();
        return;
    }
    const double xc = (shown.xMin + shown.xMax) / 2, xs = span(shown.xMin, shown.xMax);
    const double yc = (shown.yMin + shown.yMax) / 2, ys = span(shown.yMin, shown.yMax);
    shown = Range{xc - xs, xc + xs, yc - ys, yc + ys};
}

// A linear map with y flipped, so yMin lands on the area's bottom. Area x 50, width 200, range 0
// to 10: x 5 goes to pixel 150.
Point Plot::toPixel(const Rect& area, const Range& r, double x, double y) {
    return Point{area.x + (x - r.xMin) / span(r.xMin, r.xMax) * area.w,
                 area.bottom() - (y - r.yMin) / span(r.yMin, r.yMax) * area.h};
}

Point Plot::toValue(const Rect& area, const Range& r, Point pixel) {
    return Point{r.xMin + (pixel.x - area.x) / area.w * span(r.xMin, r.xMax),
                 r.yMin + (area.bottom() - pixel.y) / area.h * span(r.yMin, r.yMax)};
}

Plot::Ticks Plot::xTicks(const Painter& painter, double areaWidth) const {
    const double s = span(shown.xMin, shown.xMax);
    Ticks ticks;
    // Starts at one tick per 60 pixels and asks for fewer until a step's pixels hold the widest
    // label plus 16: at 300 pixels a range 0 to 1000 tries 5 parts, step 200, 60 pixels a step.
    for (int count = std::max(1, static_cast<int>(areaWidth / 60)); count >= 1; --count) {
        ticks.step = niceStep(s, count);
        ticks.values = tickValues(shown.xMin, shown.xMax, ticks.step);
        // The numbers must not touch each other.
        if (ticks.values.size() < 2 || areaWidth * ticks.step / s >= widest(painter, ticks.values, ticks.step) +
                                                                          minimumXTickGap)
            break;
    }
    return ticks;
}

Plot::Ticks Plot::yTicks(const Painter& painter, double areaHeight) const {
    Ticks ticks;
    // Even a low chart shows a number above the zero.
    int count = std::max(2, static_cast<int>(areaHeight / (yTickSpacingLines * painter.textHeight())));
    ticks.step = niceStep(span(shown.yMin, shown.yMax), count);
    ticks.values = tickValues(shown.yMin, shown.yMax, ticks.step);
    return ticks;
}

// Height is settled first because the y labels, whose width sets the left margin, depend on it;
// the right keeps half the last x label, centred on the area's edge, its decimals guessed from a
// tenth-of-span step since the real x step needs the width.
Rect Plot::plotArea(const Painter& painter, double width, double height) const {
    const double line = painter.textHeight();
    // The first row above the area always holds the y axes' titles; a top axis title adds a second
    // row.
    double top = margin + line + titleGap;
    if (!axis(AxisId::X2).title.empty()) top += line + titleGap;
    double bottom = tickLength + labelGap + line + margin;
    if (!axis(AxisId::X).title.empty()) bottom += titleGap + line;
    const double areaHeight = std::max(1.0, height - top - bottom);
    const Ticks y = yTicks(painter, areaHeight);
    const double left = margin + widest(painter, y.values, y.step) + labelGap + tickLength;
    const double lastNumber = painter.textWidth(tickText(shown.xMax, niceStep(span(shown.xMin, shown.xMax), 10)));
    const double right = margin + std::max(line, lastNumber / 2);
    return Rect{left, top, std::max(1.0, width - left - right), areaHeight};
}

// Curves are clipped to the area and the clip is cleared before the legend, which is drawn last,
// over them; the area is returned for mapping with toPixel and toValue.
Rect Plot::paint(Painter& painter, double width, double height) const {
    painter.fillRectangle(Rect{0, 0, width, height}, Colours::white);
    const Rect area = plotArea(painter, width, height);
    const Ticks x = xTicks(painter, area.w);
    const Ticks y = yTicks(painter, area.h);
    paintAxes(painter, area, x, y);
    painter.setClip(area);
    paintCurves(painter, area);
    painter.clearClip();
    if (showLegend) paintLegend(painter, area);
    return area;
}

void Plot::paintAxes(Painter& painter, const Rect& area, const Ticks& x, const Ticks& y) const {
    const double line = painter.textHeight();
    const double ascent = painter.textAscent();
    Pen gridPen;
    gridPen.colour = Colours::lightGray;
    Pen axisPen;

    for (double v : x.values) {
        const double px = toPixel(area, shown, v, 0).x;
        // Grid lines within half a pixel of the border are skipped, since the border rectangle is
        // drawn there.
        if (showGrid && px > area.x + 0.5 && px < area.right() - 0.5) {
            painter.setPen(gridPen);
            painter.drawLine(Point{px, area.y}, Point{px, area.bottom()});
        }
        painter.setPen(axisPen);
        // An outer tick at the bottom, a short inner one at the top; adding the ascent puts the
        // label's top just under the tick.
        painter.drawLine(Point{px, area.bottom()}, Point{px, area.bottom() + tickLength});
        painter.drawLine(Point{px, area.y}, Point{px, area.y + labelGap});
        painter.drawText(Point{px, area.bottom() + tickLength + labelGap + ascent}, tickText(v, x.step), Align::Centre);
    }
    for (double v : y.values) {
        const double py = toPixel(area, shown, 0, v).y;
        if (showGrid && py > area.y + 0.5 && py < area.bottom() - 0.5) {
            painter.setPen(gridPen);
            painter.drawLine(Point{area.x, py}, Point{area.right(), py});
        }
        painter.setPen(axisPen);
        painter.drawLine(Point{area.x - tickLength, py}, Point{area.x, py});
        painter.drawLine(Point{area.right() - labelGap, py}, Point{area.right(), py});
        // Half the ascent below the tick centres the number on it.
        painter.drawText(Point{area.x - tickLength - labelGap, py + ascent / 2}, tickText(v, y.step), Align::Right);
    }
    painter.setPen(axisPen);
    painter.drawRectangle(area);

    // Titles: the x axis's under its numbers, the y axes' above their ends, the top axis's above all.
    double titleLine = margin + ascent;
    if (!axis(AxisId::X2).title.empty()) {
        painter.drawText(Point{area.x + area.w / 2, titleLine}, axis(AxisId::X2).title, Align::Centre);
        titleLine += line + titleGap;
    }
    painter.drawText(Point{margin, titleLine}, axis(AxisId::Y).title, Align::Left);
    painter.drawText(Point{area.right(), titleLine}, axis(AxisId::Y2).title, Align::Right);
    // Below the x labels' line, in the room plotArea keeps for the title.
    const double xTitleLine = area.bottom() + tickLength + labelGap + line + titleGap + ascent;
    painter.drawText(Point{area.x + area.w / 2, xTitleLine}, axis(AxisId::X).title, Align::Centre);
}

void Plot::paintCurves(Painter& painter, const Rect& area) const {
    // Segments are cut a little outside the area: far-off points of a zoomed chart would overflow
    // the device's coordinates, and the clip keeps the rest inside.
    const Rect bounds{area.x - 2, area.y - 2, area.w + 4, area.h + 4};
    std::vector<Point> polyline;
    for (const auto& curve : curveList) {
        // Point curves draw no line and are skipped.
        if (curve->isPoint()) continue;
        painter.setPen(curve->pen());
        const std::vector<double>& xs = curve->x().values();
        const std::vector<double>& ys = curve->y().values();
        polyline.clear();
        auto flush = [&]() {
            if (polyline.size() > 1) painter.drawPolyline(polyline);
            polyline.clear();
        };
        // Each step draws the segment from pair i-1 to pair i; a non-finite value, or a segment
        // wholly outside, breaks the line there.
        for (std::size_t i = 1; i < curve->size(); ++i) {
            if (!std::isfinite(xs[i - 1]) || !std::isfinite(ys[i - 1]) || !std::isfinite(xs[i]) ||
                !std::isfinite(ys[i])) {
                flush();
                continue;
            }
            Point a = toPixel(area, shown, xs[i - 1], ys[i - 1]);
            Point b = toPixel(area, shown, xs[i], ys[i]);
            // The unclipped start tells whether clipping moved it; only an unmoved start may join
            // the previous polyline.
            const Point unclipped = a;
            if (!clipSegment(a, b, bounds)) {
                flush();
                continue;
            }
            // Exact equality holds because the same values map to the same pixel. A clipped
            // previous end differs from this start, so a line that leaves and re-enters the bounds
            // is drawn in separate pieces.
            const bool continues = !polyline.empty() && a.x == unclipped.x && a.y == unclipped.y &&
                                   polyline.back().x == a.x && polyline.back().y == a.y;
            if (!continues) {
                flush();
                polyline.push_back(a);
            }
            polyline.push_back(b);
        }
        flush();
    }
}

// Width is padding, sample, padding, widest label, padding; each row is a text line plus 2, so
// three curves with 14-pixel text make the box 60 high.
void Plot::paintLegend(Painter& painter, const Rect& area) const {
    if (curveList.empty()) return;
    const double line = painter.textHeight() + 2;
    double labels = 0;
    for (const auto& curve : curveList) labels = std::max(labels, painter.textWidth(curve->label()));
    const double w = 2 * legendPadding + legendSample + legendPadding + labels;
    const double h = 2 * legendPadding + line * curveList.size();
    const Rect box{area.right() - legendInset - w, area.bottom() - legendInset - h, w, h};
    // The white fill hides the curves under the box.
    painter.fillRectangle(box, Colours::white);
    painter.setPen(Pen());
    painter.drawRectangle(box);
    double rowTop = box.y + legendPadding;
    for (const auto& curve : curveList) {
        const double middle = rowTop + line / 2;
        painter.setPen(curve->pen());
        painter.drawLine(Point{box.x + legendPadding, middle}, Point{box.x + legendPadding + legendSample, middle});
        // The baseline sits half the ascent below the row's middle, centring the label on the
        // sample line.
        painter.drawText(Point{box.x + 2 * legendPadding + legendSample, middle + painter.textAscent() / 2},
                         curve->label(), Align::Left);
        rowTop += line;
    }
}
