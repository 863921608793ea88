// The moment-rotation diagram's drawing area in the main window.

#include "results/Canvas.h"

#include "results/Diagram.h"

// Everything the window does is the chart's own.
FXIMPLEMENT(Canvas, PlotWindow, nullptr, 0)

Canvas::Canvas(FX::FXComposite* parent, unsigned int)
    : PlotWindow(parent, Diagram::plotName, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y) {}

Canvas::~Canvas() {}

void Canvas::create() {
    PlotWindow::create();
    Diagram::setTitles(plot());
}
