// The moment-rotation diagram's drawing area in the main window.

#include "results/Canvas.h"

FXDEFMAP(Canvas) CanvasMap[] = {
    FXMAPFUNC(FX::SEL_PAINT, 0, Canvas::onPaint),
};

FXIMPLEMENT(Canvas, FX::FXCanvas, CanvasMap, ARRAYNUMBER(CanvasMap))

Canvas::Canvas(FX::FXComposite* parent, unsigned int)
    : FX::FXCanvas(parent, nullptr, 0, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y) {
    setBackColor(FXRGB(255, 255, 255));
}

long Canvas::onPaint(FX::FXObject*, FX::FXSelector, void* ptr) {
    auto* event = static_cast<FX::FXEvent*>(ptr);
    FX::FXDCWindow dc(this, event);
    dc.setForeground(getBackColor());
    dc.fillRectangle(event->rect.x, event->rect.y, event->rect.w, event->rect.h);
    return 1;
}
