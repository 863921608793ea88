#ifndef NODRIN_PAINTER_H
#define NODRIN_PAINTER_H

// What the chart layer draws with: the screen's device context, the SVG writer and the PDF page
// all implement it, so the diagrams and drawings on screen and in files come from the same code.

#include <string>
#include <vector>

#include "chart/Pen.h"

struct Point {
    double x = 0;
    double y = 0;
};

// A rectangle in device pixels, y downward.
struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool contains(double px, double py) const { return px >= x && px <= right() && py >= y && py <= bottom(); }
};

enum class Align { Left, Centre, Right };

class Painter {
public:
    virtual ~Painter() = default;

    virtual void setPen(const Pen& pen) = 0;
    virtual void drawLine(Point from, Point to) = 0;
    virtual void drawPolyline(const std::vector<Point>& points) = 0;
    virtual void drawRectangle(const Rect& rect) = 0;
    virtual void fillRectangle(const Rect& rect, Colour colour) = 0;
    virtual void drawCircle(Point centre, double radius) = 0;
    // The text's baseline starts, is centred or ends at the point.
    virtual void drawText(Point at, const std::string& text, Align align) = 0;
    virtual double textWidth(const std::string& text) const = 0;
    // Height of a line of text, and the part of it above the baseline.
    virtual double textHeight() const = 0;
    virtual double textAscent() const = 0;
    // Lines drawn until clearClip() stay inside the rectangle.
    virtual void setClip(const Rect& rect) = 0;
    virtual void clearClip() = 0;
};

#endif
