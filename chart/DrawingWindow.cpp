// The drawing window: paints the drawing through the device-context painter.

#include "chart/DrawingWindow.h"

#include "chart/DCPainter.h"

FXIMPLEMENT(DrawingWindow, BufferedCanvas, nullptr, 0)

DrawingWindow::DrawingWindow(FX::FXComposite* parent, FX::FXuint opts) : BufferedCanvas(parent, opts) {}

// Keeps its own copy of the drawing and asks for a repaint.
void DrawingWindow::setDrawing(const Drawing& drawing, const std::string& note) {
    picture = drawing;
    emptyNote = note;
    update();
}

// Drawing::paint draws no background, so the window is filled white first; the note's baseline is
// centred at the window's middle.
void DrawingWindow::draw(FX::FXDC& dc, FX::FXint width, FX::FXint height) {
    DCPainter painter(dc, getApp()->getNormalFont());
    painter.fillRectangle(Rect{0, 0, static_cast<double>(width), static_cast<double>(height)}, Colours::white);
    if (picture.empty())
        painter.drawText({static_cast<double>(width) / 2, static_cast<double>(height) / 2}, emptyNote, Align::Centre);
    else
        picture.paint(painter, width, height);
}
