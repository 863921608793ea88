#ifndef NODRIN_DRAWINGWINDOW_H
#define NODRIN_DRAWINGWINDOW_H

// A dimensioned drawing as a window (DrawingWindow): the chart layer's Drawing on screen, fitted
// to the window, with a note in its place when there is none.

#include <string>

#include <fx.h>

#include "chart/BufferedCanvas.h"
#include "chart/Drawing.h"

class DrawingWindow : public BufferedCanvas {
    FXDECLARE(DrawingWindow)
protected:
    DrawingWindow() {}

public:
    DrawingWindow(FX::FXComposite* parent, FX::FXuint opts);

    // Shows the drawing, or the note when it is empty.
    void setDrawing(const Drawing& drawing, const std::string& note);
    const Drawing& drawing() const { return picture; }
    const std::string& note() const { return emptyNote; }

protected:
    void draw(FX::FXDC& dc, FX::FXint width, FX::FXint height) override;

private:
    Drawing picture;
    std::string emptyNote;
};

#endif
