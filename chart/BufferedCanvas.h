#ifndef NODRIN_BUFFEREDCANVAS_H
#define NODRIN_BUFFEREDCANVAS_H

// A canvas that draws its picture into an image of its size first and then shows the image, so
// that it does not flicker (BufferedCanvas): the window side of the chart layer's pictures.

#include <fx.h>

class BufferedCanvas : public FX::FXCanvas {
    FXDECLARE(BufferedCanvas)
protected:
    BufferedCanvas() {}

public:
    BufferedCanvas(FX::FXComposite* parent, FX::FXuint opts);
    ~BufferedCanvas() override;

    // Draws the picture into the created image at its size and reads the pixels back.
    void render(FX::FXImage& image);

    long onPaint(FX::FXObject*, FX::FXSelector, void*);

protected:
    // The picture at that size.
    virtual void draw(FX::FXDC& dc, FX::FXint width, FX::FXint height) {}
    // What is drawn over the picture on the window only, such as a rubber band.
    virtual void drawOver(FX::FXDC& dc) {}

private:
    FX::FXImage* buffer = nullptr;
};

#endif
