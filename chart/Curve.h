#ifndef NODRIN_CURVE_H
#define NODRIN_CURVE_H

// A chart curve: a label for the legend, its x and y series and its pen.

#include <memory>
#include <string>
#include <vector>

#include "chart/Pen.h"

// One series of values with their extent.
class CurveData {
public:
    explicit CurveData(std::vector<double> values);
    const std::vector<double>& values() const { return data; }
    std::size_t size() const { return data.size(); }
    double minimum() const { return lowest; }
    double maximum() const { return highest; }

private:
    std::vector<double> data;
    double lowest = 0;
    double highest = 0;
};

class Curve {
public:
    enum CurveStyle { Lines };  // the points joined by straight segments

    // The curve owns both series; pairs beyond the shorter series are not drawn.
    Curve(std::string label, std::unique_ptr<CurveData> x, std::unique_ptr<CurveData> y, CurveStyle style = Lines);

    // The default pen of the index (see defaultPen).
    void loadDefault(unsigned int width, int index) { curvePen = defaultPen(width, index); }

    const std::string& label() const { return name; }
    const CurveData& x() const { return *xData; }
    const CurveData& y() const { return *yData; }
    std::size_t size() const;
    CurveStyle style() const { return curveStyle; }
    const Pen& pen() const { return curvePen; }
    void setPen(const Pen& pen) { curvePen = pen; }
    // Whether all its points are the same one, so that it draws no line.
    bool isPoint() const;

private:
    std::string name;
    std::unique_ptr<CurveData> xData;
    std::unique_ptr<CurveData> yData;
    CurveStyle curveStyle;
    Pen curvePen;
};

#endif
