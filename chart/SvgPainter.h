#ifndef NODRIN_SVGPAINTER_H
#define NODRIN_SVGPAINTER_H

// A painter that writes an SVG document: for files and for the report, without a display.

#include <sstream>
#include <string>

#include "chart/Painter.h"

class SvgPainter : public Painter {
public:
    SvgPainter(double width, double height, double fontSize = 12);

    void setPen(const Pen& pen) override { current = pen; }
    void drawLine(Point from, Point to) override;
    void drawPolyline(const std::vector<Point>& points) override;
    void drawRectangle(const Rect& rect) override;
    void fillRectangle(const Rect& rect, Colour colour) override;
    void drawCircle(Point centre, double radius) override;
    void drawText(Point at, const std::string& text, Align align) override;
    // Without a font at hand the widths are those of an average sans-serif letter.
    double textWidth(const std::string& text) const override;
    double textHeight() const override { return fontSize * 1.25; }
    double textAscent() const override { return fontSize * 0.9; }
    void setClip(const Rect& rect) override;
    void clearClip() override;

    // The finished document.
    std::string svg();

private:
    std::string stroke() const;

    std::ostringstream body;
    double width;
    double height;
    double fontSize;
    Pen current;
    bool clipped = false;
};

// A text as XML character data: markup characters escaped, in UTF-8 (a text that is not
// UTF-8 is the program's Latin-1 and is converted), control characters dropped.
std::string xmlText(const std::string& text);

#endif
