#ifndef NODRIN_CAIROPAINTER_H
#define NODRIN_CAIROPAINTER_H

// A painter on a Cairo context with its texts set by Pango: the chart layer's drawings on a page
// of the PDF report, as vector graphics with real, selectable text.

#include <string>

#include <cairo.h>

#include "chart/Painter.h"

struct _PangoLayout;

class CairoPainter : public Painter {
public:
    // Draws in the context's user space as it is set when the painter is made (the caller places
    // and scales the drawing); texts in the report's sans-serif face of that size in user units.
    CairoPainter(cairo_t* context, double fontSize);
    ~CairoPainter() override;
    CairoPainter(const CairoPainter&) = delete;
    CairoPainter& operator=(const CairoPainter&) = delete;

    void setPen(const Pen& pen) override;
    void drawLine(Point from, Point to) override;
    void drawPolyline(const std::vector<Point>& points) override;
    void drawRectangle(const Rect& rect) override;
    void fillRectangle(const Rect& rect, Colour colour) override;
    void drawCircle(Point centre, double radius) override;
    void drawText(Point at, const std::string& text, Align align) override;
    double textWidth(const std::string& text) const override;
    double textHeight() const override { return lineHeight; }
    double textAscent() const override { return ascent; }
    void setClip(const Rect& rect) override;
    void clearClip() override;

private:
    void applyPen();
    void stroke();
    // Puts the text into the layout (in UTF-8, as Pango needs it).
    void setText(const std::string& text) const;

    cairo_t* cr;
    _PangoLayout* layout;
    double lineHeight = 0;
    double ascent = 0;
    Pen current;
    bool clipped = false;
};

// The family every text of the report and its drawings is set in.
extern const char* const reportFontFamily;

#endif
