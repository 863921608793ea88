#ifndef NODRIN_DRAWING_H
#define NODRIN_DRAWING_H

// A dimensioned technical drawing without a display (Drawing): rectangles, circles, lines and
// labels in the drawing's own units with y upward, and dimension lines around them; fitted into
// a rectangle and drawn through a Painter, so that it looks the same on screen, in SVG and in PDF.

#include <string>
#include <vector>

#include "chart/Painter.h"

class Drawing {
public:
    struct Shape {
        enum Kind { Rectangle, Circle, Line };
        Kind kind = Line;
        Point a;        // rectangle: one corner; circle: the centre; line: the start
        Point b;        // rectangle: the opposite corner; line: the end
        double radius = 0;
        Pen pen;
        bool filled = false;  // rectangles only: filled with the fill colour under the outline
        Colour fill = Colours::white;
        bool centreMark = false;  // circles only: a cross of centre lines
    };
    struct Label {
        Point at;
        std::string text;
        Align align = Align::Left;
    };
    // Dimension lines on one side of the drawing, the first level nearest to it. A chain measures
    // each step from one position to the next; a running dimension measures every position from
    // the first, which is marked by a small circle.
    struct Dimension {
        enum Side { Left, Right, Top, Bottom };
        enum Style { Chain, Running };
        Side side = Bottom;
        int level = 0;
        Style style = Chain;
        std::vector<double> at;      // positions along the measured axis, in order
        std::vector<double> from;    // where each extension line starts across it; empty: at the shapes' edge
        std::vector<std::string> labels;  // chain: one per step; running: one per position after the first
    };

    void add(const Shape& shape) { shapes.push_back(shape); }
    void add(const Label& label) { labels.push_back(label); }
    void add(const Dimension& dimension) { dimensions.push_back(dimension); }

    bool empty() const { return shapes.empty(); }
    // The extent of the shapes: left, bottom, width and height in the drawing's units.
    Rect extent() const;

    // The whole drawing fitted into width x height on the painter, the same scale both ways.
    void paint(Painter& painter, double width, double height) const;
    // The scale of the last fit: device units per drawing unit.
    double scale() const { return lastScale; }

    std::vector<Shape> shapes;
    std::vector<Label> labels;
    std::vector<Dimension> dimensions;

private:
    mutable double lastScale = 0;
};

#endif
