// The chart window: drawing, zoom, pop-up menu, image export and the values under the pointer.

#include "chart/PlotWindow.h"

#include <algorithm>
#include <cstdlib>

#include <FXPNGImage.h>

#include "chart/DCPainter.h"

// The pointer, pop-up and help messages are mapped for any sender id, and the menu commands by
// their own ids. Those ids start at BufferedCanvas::ID_LAST, so they cannot clash with the base
// class's ids.
FXDEFMAP(PlotWindow) PlotWindowMap[] = {
    FXMAPFUNC(FX::SEL_LEFTBUTTONPRESS, 0, PlotWindow::onLeftBtnPress),
    FXMAPFUNC(FX::SEL_LEFTBUTTONRELEASE, 0, PlotWindow::onLeftBtnRelease),
    FXMAPFUNC(FX::SEL_MOTION, 0, PlotWindow::onMotion),
    FXMAPFUNC(FX::SEL_LEAVE, 0, PlotWindow::onLeave),
    FXMAPFUNC(FX::SEL_RIGHTBUTTONRELEASE, 0, PlotWindow::onRightBtnRelease),
    FXMAPFUNC(FX::SEL_QUERY_HELP, 0, PlotWindow::onQueryHelp),
    FXMAPFUNC(FX::SEL_COMMAND, PlotWindow::ID_ZOOM_OUT, PlotWindow::onCmdZoomOut),
    FXMAPFUNC(FX::SEL_COMMAND, PlotWindow::ID_ZOOM_ALL, PlotWindow::onCmdZoomAll),
    FXMAPFUNC(FX::SEL_COMMAND, PlotWindow::ID_GRID, PlotWindow::onCmdGrid),
    FXMAPFUNC(FX::SEL_COMMAND, PlotWindow::ID_LEGEND, PlotWindow::onCmdLegend),
    FXMAPFUNC(FX::SEL_COMMAND, PlotWindow::ID_SAVE_IMAGE, PlotWindow::onCmdSaveImage),
};

// FXIMPLEMENT names BufferedCanvas as the base, so any message missing from this map goes on to
// the base class's handlers.
FXIMPLEMENT(PlotWindow, BufferedCanvas, PlotWindowMap, ARRAYNUMBER(PlotWindowMap))

namespace {

// A drag shorter than this in either direction is a click, not a zoom rectangle.
const FX::FXint minimumDrag = 4;
// The status line shows values a hundredth of the axis' span fine.
const int statusSteps = 100;

// This suffix is added to the default file name, and to a chosen name that has no extension.
const char* const imageExtension = ".png";

}  // namespace

// The chart takes the window's name, which later becomes the default file name when an image is
// saved.
PlotWindow::PlotWindow(FX::FXComposite* parent, const std::string& name, FX::FXuint opts)
    : BufferedCanvas(parent, opts), chart(name) {}

PlotWindow::~PlotWindow() {}

void PlotWindow::draw(FX::FXDC& dc, FX::FXint width, FX::FXint height) {
    DCPainter painter(dc, getApp()->getNormalFont());
    // The plot area is kept because press, drag, release and valueText all map pixels through the
    // area of the last drawing. After a resize they see the new area only once the next draw has
    // run.
    area = chart.paint(painter, width, height);
}

void PlotWindow::drawOver(FX::FXDC& dc) {
    // Nothing is drawn unless a drag is under way. min and abs normalise the rectangle, so a start
    // at (100,80) with an end at (60,120) gives x 60, y 80, width 40, height 40.
    if (!dragging) return;
    dc.setForeground(FXRGB(0, 0, 0));
    dc.setLineStyle(FX::LINE_ONOFF_DASH);
    dc.drawRectangle(std::min(dragStartX, dragEndX), std::min(dragStartY, dragEndY), std::abs(dragEndX - dragStartX),
                     std::abs(dragEndY - dragStartY));
}

bool PlotWindow::saveImage(const std::string& file) {
    // std::max keeps the image at least 1 by 1 pixels while the window has no size yet. IMAGE_KEEP
    // keeps the client-side pixels that savePixels writes after rendering.
    FX::FXPNGImage image(getApp(), nullptr, FX::IMAGE_KEEP, std::max(1, getWidth()), std::max(1, getHeight()));
    image.create();
    render(image);
    FX::FXFileStream stream;
    if (!stream.open(file.c_str(), FX::FXStreamSave)) return false;
    bool written = image.savePixels(stream);
    // The stream is closed even if writing failed, and the result is false if either step failed.
    written = stream.close() && written;
    return written;
}

std::string PlotWindow::valueText(FX::FXint x, FX::FXint y) const {
    // An empty area is rejected as well as a point outside it. The precision is a hundredth of the
    // span: a span of 10 gives niceStep 0.1, so 3.14159 shows as "3.1". An empty axis title shows
    // as "x" or "y".
    if (!area.contains(x, y) || area.w <= 0 || area.h <= 0) return std::string();
    const Range& r = chart.range();
    const Point value = Plot::toValue(area, r, Point{static_cast<double>(x), static_cast<double>(y)});
    const std::string& xTitle = chart.axis(AxisId::X).title;
    const std::string& yTitle = chart.axis(AxisId::Y).title;
    return (xTitle.empty() ? "x" : xTitle) + ": " + tickText(value.x, niceStep(r.xMax - r.xMin, statusSteps)) +
           "    " + (yTitle.empty() ? "y" : yTitle) + ": " +
           tickText(value.y, niceStep(r.yMax - r.yMin, statusSteps));
}

long PlotWindow::onLeftBtnPress(FX::FXObject*, FX::FXSelector, void* ptr) {
    auto* event = static_cast<FX::FXEvent*>(ptr);
    // A press outside the plot area is consumed but starts no drag. grab makes the motion and
    // release events come here even when the pointer leaves the window.
    if (!area.contains(event->win_x, event->win_y)) return 1;
    grab();
    dragging = true;
    dragStartX = dragEndX = event->win_x;
    dragStartY = dragEndY = event->win_y;
    return 1;
}

long PlotWindow::onMotion(FX::FXObject*, FX::FXSelector, void* ptr) {
    auto* event = static_cast<FX::FXEvent*>(ptr);
    // Every motion records the pointer for the help query, whether or not a drag is running.
    pointerIn = true;
    pointerX = event->win_x;
    pointerY = event->win_y;
    if (dragging) {
        // The rectangle stays inside the plot area.
        dragEndX = std::clamp<FX::FXint>(event->win_x, static_cast<FX::FXint>(area.x), static_cast<FX::FXint>(area.right()));
        dragEndY = std::clamp<FX::FXint>(event->win_y, static_cast<FX::FXint>(area.y), static_cast<FX::FXint>(area.bottom()));
        // update asks for a redraw, so drawOver shows the rectangle at its new size.
        update();
    }
    return 1;
}

long PlotWindow::onLeave(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
    // Clearing the flag makes the help query answer nothing once the pointer has left.
    pointerIn = false;
    return BufferedCanvas::onLeave(sender, sel, ptr);
}

long PlotWindow::onLeftBtnRelease(FX::FXObject*, FX::FXSelector, void*) {
    // A release without a drag (the press was outside the area) changes nothing.
    if (!dragging) return 1;
    ungrab();
    dragging = false;
    // Both sides must be at least 4 pixels. A drag 10 wide and 3 high counts as a click and keeps
    // the range.
    if (std::abs(dragEndX - dragStartX) >= minimumDrag && std::abs(dragEndY - dragStartY) >= minimumDrag) {
        const Range& r = chart.range();
        const Point a = Plot::toValue(area, r, Point{static_cast<double>(dragStartX), static_cast<double>(dragStartY)});
        const Point b = Plot::toValue(area, r, Point{static_cast<double>(dragEndX), static_cast<double>(dragEndY)});
        // min and max order the two corners whatever the direction of the drag.
        chart.zoomTo(Range{std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)});
    }
    // The redraw runs in either case, so the dashed rectangle disappears.
    update();
    return 1;
}

long PlotWindow::onRightBtnRelease(FX::FXObject*, FX::FXSelector, void* ptr) {
    auto* event = static_cast<FX::FXEvent*>(ptr);
    // The pane is a local that owns its items. runModalWhileShown blocks until the menu closes, so
    // the pane lives as long as the menu is shown. The check items mirror the current flags.
    FX::FXMenuPane pane(this);
    new FX::FXMenuCommand(&pane, "Zoom Out", nullptr, this, ID_ZOOM_OUT);
    new FX::FXMenuCommand(&pane, "Zoom All", nullptr, this, ID_ZOOM_ALL);
    new FX::FXMenuSeparator(&pane);
    auto* grid = new FX::FXMenuCheck(&pane, "Gitter", this, ID_GRID);
    grid->setCheck(chart.showGrid);
    auto* legend = new FX::FXMenuCheck(&pane, "Legende", this, ID_LEGEND);
    legend->setCheck(chart.showLegend);
    new FX::FXMenuSeparator(&pane);
    new FX::FXMenuCommand(&pane, "Bild speichern ...", nullptr, this, ID_SAVE_IMAGE);
    pane.create();
    pane.popup(nullptr, event->root_x, event->root_y);
    getApp()->runModalWhileShown(&pane);
    return 1;
}

long PlotWindow::onQueryHelp(FX::FXObject* sender, FX::FXSelector, void*) {
    // Returning 0 leaves the query unanswered when the pointer is outside the window or the plot
    // area. Otherwise the text goes back to the sender through ID_SETSTRINGVALUE.
    if (!pointerIn) return 0;
    const std::string text = valueText(pointerX, pointerY);
    if (text.empty()) return 0;
    FX::FXString help(text.c_str());
    sender->handle(this, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_SETSTRINGVALUE), &help);
    return 1;
}

long PlotWindow::onCmdZoomOut(FX::FXObject*, FX::FXSelector, void*) {
    chart.zoomOut();
    update();
    return 1;
}

long PlotWindow::onCmdZoomAll(FX::FXObject*, FX::FXSelector, void*) {
    // This also clears the zoom history, so a following Zoom Out doubles the span.
    chart.setRangesShowAll();
    update();
    return 1;
}

long PlotWindow::onCmdGrid(FX::FXObject*, FX::FXSelector, void*) {
    // paint reads the flag on the next draw, which update requests.
    chart.showGrid = !chart.showGrid;
    update();
    return 1;
}

long PlotWindow::onCmdLegend(FX::FXObject*, FX::FXSelector, void*) {
    chart.showLegend = !chart.showLegend;
    update();
    return 1;
}

// A name that already has another extension is kept as it is, yet the file is still written as
// PNG. Any answer but Yes to the overwrite question cancels the save, and a failed save only shows
// a warning.
long PlotWindow::onCmdSaveImage(FX::FXObject*, FX::FXSelector, void*) {
    FX::FXFileDialog dialog(this, "Bild speichern");
    dialog.setPatternList("PNG Bilder (*.png)");
    dialog.setDirectory(FX::FXSystem::getCurrentDirectory());
    dialog.setFilename((chart.name() + imageExtension).c_str());
    if (!dialog.execute()) return 1;
    std::string file = dialog.getFilename().text();
    if (file.empty()) return 1;
    if (FX::FXPath::extension(file.c_str()).empty()) file += imageExtension;
    if (FX::FXStat::exists(file.c_str()) &&
        FX::FXMessageBox::question(this, FX::MBOX_YES_NO, "Bild speichern", "%s existiert bereits. Ueberschreiben?",
                                   file.c_str()) != FX::MBOX_CLICKED_YES)
        return 1;
    if (!saveImage(file))
        FX::FXMessageBox::warning(this, FX::MBOX_OK, "Bild speichern", "Das Bild konnte nicht nach %s geschrieben werden.",
                                  file.c_str());
    return 1;
}
