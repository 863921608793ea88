// The buffered canvas: the picture drawn into an image of the window's size, then shown.

#include "chart/BufferedCanvas.h"

#include <algorithm>

// Routes every paint message to onPaint.
FXDEFMAP(BufferedCanvas) BufferedCanvasMap[] = {
    FXMAPFUNC(FX::SEL_PAINT, 0, BufferedCanvas::onPaint),
};

FXIMPLEMENT(BufferedCanvas, FX::FXCanvas, BufferedCanvasMap, ARRAYNUMBER(BufferedCanvasMap))

BufferedCanvas::BufferedCanvas(FX::FXComposite* parent, FX::FXuint opts) : FX::FXCanvas(parent, nullptr, 0, opts) {
    setBackColor(FXRGB(255, 255, 255));
}

// The canvas owns the image and deletes it here.
BufferedCanvas::~BufferedCanvas() { delete buffer; }

long BufferedCanvas::onPaint(FX::FXObject*, FX::FXSelector, void* ptr) {
    // Keeps the image at least 1 × 1 while the window has no extent.
    const FX::FXint w = std::max(1, getWidth()), h = std::max(1, getHeight());
    // The image is rebuilt only when the size changes, so repaints reuse it.
    if (!buffer || buffer->getWidth() != w || buffer->getHeight() != h) {
        delete buffer;
        buffer = new FX::FXImage(getApp(), nullptr, 0, w, h);
        buffer->create();
    }
    {
        FX::FXDCWindow bufferDC(buffer);
        draw(bufferDC, w, h);
    }
    FX::FXDCWindow dc(this, static_cast<FX::FXEvent*>(ptr));
    dc.drawImage(buffer, 0, 0);
    drawOver(dc);
    return 1;
}

void BufferedCanvas::render(FX::FXImage& image) {
    {
        FX::FXDCWindow dc(&image);
        draw(dc, image.getWidth(), image.getHeight());
    }
    // Reads the drawn pixels back into the image's client-side data.
    image.restore();
}
