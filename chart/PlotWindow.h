#ifndef NODRIN_PLOTWINDOW_H
#define NODRIN_PLOTWINDOW_H

// The chart as a window: draws its Plot, zooms to a rectangle dragged with the left button, offers
// zoom, grid, legend and saving as PNG on the right button, and tells the status line the values
// under the pointer.

#include <string>

#include <fx.h>

#include "chart/BufferedCanvas.h"
#include "chart/Plot.h"

class PlotWindow : public BufferedCanvas {
    FXDECLARE(PlotWindow)
protected:
    PlotWindow() : chart("") {}

public:
    enum {
        ID_ZOOM_OUT = BufferedCanvas::ID_LAST,
        ID_ZOOM_ALL,
        ID_GRID,
        ID_LEGEND,
        ID_SAVE_IMAGE,
        ID_LAST
    };

    PlotWindow(FX::FXComposite* parent, const std::string& name, FX::FXuint opts);
    ~PlotWindow() override;

    Plot& plot() { return chart; }
    const Plot& plot() const { return chart; }
    // The rectangle the curves were last drawn in, in the window's pixels.
    const Rect& plotArea() const { return area; }

    // Writes the chart at the window's size as a PNG file; false when it could not be written.
    bool saveImage(const std::string& file);
    // The values under a point of the window, as the status line shows them; empty outside the plot area.
    std::string valueText(FX::FXint x, FX::FXint y) const;

    long onLeftBtnPress(FX::FXObject*, FX::FXSelector, void*);
    long onLeftBtnRelease(FX::FXObject*, FX::FXSelector, void*);
    long onMotion(FX::FXObject*, FX::FXSelector, void*);
    long onLeave(FX::FXObject*, FX::FXSelector, void*);
    long onRightBtnRelease(FX::FXObject*, FX::FXSelector, void*);
    long onQueryHelp(FX::FXObject*, FX::FXSelector, void*);
    long onCmdZoomOut(FX::FXObject*, FX::FXSelector, void*);
    long onCmdZoomAll(FX::FXObject*, FX::FXSelector, void*);
    long onCmdGrid(FX::FXObject*, FX::FXSelector, void*);
    long onCmdLegend(FX::FXObject*, FX::FXSelector, void*);
    long onCmdSaveImage(FX::FXObject*, FX::FXSelector, void*);

protected:
    // Draws the chart on the device and keeps its plot area.
    void draw(FX::FXDC& dc, FX::FXint width, FX::FXint height) override;
    // The zoom rectangle being dragged.
    void drawOver(FX::FXDC& dc) override;

private:
    Plot chart;
    Rect area;
    bool dragging = false;
    FX::FXint dragStartX = 0, dragStartY = 0, dragEndX = 0, dragEndY = 0;
    bool pointerIn = false;
    FX::FXint pointerX = 0, pointerY = 0;
};

#endif
