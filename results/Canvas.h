#ifndef NODRIN_CANVAS_H
#define NODRIN_CANVAS_H

// The moment-rotation diagram's drawing area (Canvas).

#include <fx.h>

// The area of the moment-rotation diagram in the main window's "M-phi-Diagramm" tab.
class Canvas : public FX::FXCanvas {
    FXDECLARE(Canvas)
protected:
    Canvas() {}
public:
    Canvas(FX::FXComposite* parent, unsigned int opts);
    long onPaint(FX::FXObject*, FX::FXSelector, void*);
};

#endif
