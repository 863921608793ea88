/*
 * Adapts the chart layer's Painter to a toolkit device context and font, turning double
 * coordinates into clamped whole pixels. The device context and font are borrowed and must outlive
 * the painter; the pen last set is remembered so that a fill can restore the foreground colour
 * afterwards.
 */
#ifndef NODRIN_DCPAINTER_H
#define NODRIN_DCPAINTER_H

// A painter on the toolkit's device context: the chart on screen and in images.

#include <fx.h>

#include "chart/Painter.h"

class DCPainter : public Painter {
public:
    DCPainter(FX::FXDC& dc, FX::FXFont* font);

    void setPen(const Pen& pen) override;
    void drawLine(Point from, Point to) override;
    void drawPolyline(const std::vector<Point>& points) override;
    void drawRectangle(const Rect& rect) override;
    void fillRectangle(const Rect& rect, Colour colour) override;
    void drawCircle(Point centre, double radius) override;
    void drawText(Point at, const std::string& text, Align align) override;
    double textWidth(const std::string& text) const override;
    double textHeight() const override { return font->getFontHeight(); }
    double textAscent() const override { return font->getFontAscent(); }
    void setClip(const Rect& rect) override;
    void clearClip() override { dc.clearClipRectangle(); }

private:
    FX::FXDC& dc;
    FX::FXFont* font;
    Pen current;
};

FX::FXColor toolkitColour(Colour colour);

#endif
