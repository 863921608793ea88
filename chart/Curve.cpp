// Chart curves and their series.

#include "chart/Curve.h"

#include <algorithm>
#include <cmath>

// The extent skips NaN and infinite values; with no finite value, or no values at all, minimum and
// maximum both stay 0.
CurveData::CurveData(std::vector<double> values) : data(std::move(values)) {
    bool first = true;
    for (double v : data) {
        if (!std::isfinite(v)) continue;
        if (first || v < lowest) lowest = v;
        if (first || v > highest) highest = v;
        first = false;
    }
}

Curve::Curve(std::string label, std::unique_ptr<CurveData> x, std::unique_ptr<CurveData> y, CurveStyle style)
    : name(std::move(label)), xData(std::move(x)), yData(std::move(y)), curveStyle(style) {}

std::size_t Curve::size() const { return std::min(xData->size(), yData->size()); }

// An empty curve counts as a point; otherwise both extents must be single values, taken over every
// finite value, even those beyond size().
bool Curve::isPoint() const {
    return size() == 0 || (x().minimum() == x().maximum() && y().minimum() == y().maximum());
}
