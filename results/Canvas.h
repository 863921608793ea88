#ifndef NODRIN_CANVAS_H
#define NODRIN_CANVAS_H

// The moment-rotation diagram (Canvas).

#include "chart/PlotWindow.h"

// The moment-rotation diagram in the main window's "M-phi-Diagramm" tab: the chart with the
// diagram's name and axis titles; the variants put their curves into it (BaseModel::setCurves).
class Canvas : public PlotWindow {
    FXDECLARE(Canvas)
protected:
    Canvas() {}
public:
    Canvas(FX::FXComposite* parent, unsigned int opts);
    ~Canvas() override;
    void create() override;
};

#endif
