#ifndef NODRIN_PLOT_H
#define NODRIN_PLOT_H

// A two-dimensional chart without a display: four axes with titles, curves on the primary axes,
// grid and legend, zoom with its history, the layout and the drawing through a Painter.

#include <memory>
#include <string>
#include <vector>

#include "chart/Curve.h"
#include "chart/Painter.h"

// Primary axes at the bottom and left (the curves' axes), secondary ones at the top and right;
// the secondary axes follow the primary ranges and show only their title.
enum class AxisId { X = 0, Y = 1, X2 = 2, Y2 = 3 };

struct Axis {
    std::string title;
};

struct Range {
    double xMin = 0;
    double xMax = 1;
    double yMin = 0;
    double yMax = 1;
    bool operator==(const Range& o) const {
        return xMin == o.xMin && xMax == o.xMax && yMin == o.yMin && yMax == o.yMax;
    }
};

class Plot {
public:
    explicit Plot(std::string name) : plotName(std::move(name)) {}

    const std::string& name() const { return plotName; }
    Axis& axis(AxisId id) { return axes[static_cast<int>(id)]; }
    const Axis& axis(AxisId id) const { return axes[static_cast<int>(id)]; }

    void removeAllCurves() { curveList.clear(); }
    void addCurve(std::unique_ptr<Curve> curve) { curveList.push_back(std::move(curve)); }
    const std::vector<std::unique_ptr<Curve>>& curves() const { return curveList; }

    const Range& range() const { return shown; }
    // Fits both axes to all curves, rounded out to tick values, and forgets the zoom history.
    void setRangesShowAll();
    // Shows the values of the range; zoomOut() goes back to the range before it.
    void zoomTo(const Range& range);
    // Back one zoom step, or with none left twice the span around the same centre.
    void zoomOut();

    bool showGrid = true;
    bool showLegend = true;

    // The rectangle the curves are drawn in, for a chart of the given size.
    Rect plotArea(const Painter& painter, double width, double height) const;
    // Draws the whole chart and returns its plot area.
    Rect paint(Painter& painter, double width, double height) const;
    // Mapping between values on the primary axes and pixels of the plot area.
    static Point toPixel(const Rect& area, const Range& range, double x, double y);
    static Point toValue(const Rect& area, const Range& range, Point pixel);

    // Ticks chosen for the plot area: the step and the values.
    struct Ticks {
        double step = 1;
        std::vector<double> values;
    };
    Ticks xTicks(const Painter& painter, double areaWidth) const;
    Ticks yTicks(const Painter& painter, double areaHeight) const;

private:
    void paintAxes(Painter& painter, const Rect& area, const Ticks& x, const Ticks& y) const;
    void paintCurves(Painter& painter, const Rect& area) const;
    void paintLegend(Painter& painter, const Rect& area) const;

    std::string plotName;
    Axis axes[4];
    std::vector<std::unique_ptr<Curve>> curveList;
    Range shown;
    std::vector<Range> zoomHistory;
};

// A "nice" step (1, 2 or 5 times a power of ten) that divides the span into at most maxCount parts.
double niceStep(double span, int maxCount);
// The multiples of the step from minimum to maximum.
std::vector<double> tickValues(double minimum, double maximum, double step);
// A tick value with as many decimals as its step needs.
std::string tickText(double value, double step);

#endif
