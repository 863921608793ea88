// The "M-phi-Diagramm" tab with a joint of three variants: the curves on screen in their colours
// in both modes of the box, zoom and "Zoom All", the values under the pointer and the saved image.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include <fx.h>
#include <FXPNGImage.h>

#include "app/MainWindow.h"
#include "files/Config.h"
#include "model/BaseModel.h"
#include "model/Joint.h"
#include "results/Canvas.h"
#include "tests/gui/gui_fixture.h"

namespace {

struct ColourCount {
    int black = 0;
    int red = 0;
    int blue = 0;
};

// Pixels of the three pens inside the plot area, its frame and tick marks left out.
ColourCount countCurves(const FX::FXImage& image, const Rect& area) {
    const int inset = 5;
    ColourCount count;
    for (int y = static_cast<int>(area.y) + inset; y < static_cast<int>(area.bottom()) - inset; ++y)
        for (int x = static_cast<int>(area.x) + inset; x < static_cast<int>(area.right()) - inset; ++x) {
            const FX::FXColor c = image.getPixel(x, y);
            const int r = FXREDVAL(c), g = FXGREENVAL(c), b = FXBLUEVAL(c);
            if (r == 0 && g == 0 && b == 0) ++count.black;
            if (r == 255 && g == 0 && b == 0) ++count.red;
            if (r == 0 && g == 0 && b == 255) ++count.blue;
        }
    return count;
}

class DiagramTab : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        openWithCatalogue();
        win->openFile(std::string(NODRIN_SOURCE_DIR) + "/examples/variants_compared.xml", false);
        ASSERT_NE(win->joint(), nullptr);
        ASSERT_EQ(win->joint()->models.size(), 3u);
        canvas = win->canvas();
        // The tab book holds the diagram's frame; above the chart sits the selection box. The
        // splitter above the tab book is moved up, as a user would, to give the diagram room.
        auto* frame = canvas->getParent();
        auto* tabBook = static_cast<FX::FXTabBook*>(frame->getParent());
        tabBook->setCurrent(1);
        win->resize(1200, 880);
        auto* splitter = dynamic_cast<FX::FXSplitter*>(tabBook->getParent()->getParent());
        ASSERT_NE(splitter, nullptr);
        settle();
        splitter->setSplit(1, 600);
        box = dynamic_cast<FX::FXComboBox*>(frame->getFirst()->getFirst());
        ASSERT_NE(box, nullptr);
        settle();
    }

    // The chart as the screen shows it, without the legend so that only curves are in the area.
    ColourCount curvesOnScreen() {
        canvas->plot().showLegend = false;
        FX::FXImage image(app(), nullptr, FX::IMAGE_KEEP, canvas->getWidth(), canvas->getHeight());
        image.create();
        canvas->render(image);
        canvas->plot().showLegend = true;
        return countCurves(image, canvas->plotArea());
    }

    void choose(int entry) {
        box->setCurrentItem(entry);
        win->handle(box, FXSEL(FX::SEL_COMMAND, MainWindow::ID_BOX), nullptr);
        settle();
    }

    void mouse(FX::FXSelType type, double x, double y) {
        FX::FXEvent event;
        event.type = type;
        event.win_x = static_cast<FX::FXint>(x);
        event.win_y = static_cast<FX::FXint>(y);
        canvas->handle(this->win, FXSEL(type, 0), &event);
    }

    Canvas* canvas = nullptr;
    FX::FXComboBox* box = nullptr;
};

TEST_F(DiagramTab, AllVariantsInBlackRedBlueOrOnlyTheShownOne) {
    EXPECT_EQ(box->getCurrentItem(), 0);
    ColourCount all = curvesOnScreen();
    EXPECT_GT(all.black, 50);
    EXPECT_GT(all.red, 50);
    EXPECT_GT(all.blue, 50);
    const Range fitted = canvas->plot().range();

    // Show the second variant and then only it: red alone, the axes fitted to it.
    win->joint()->models[1]->setScene();
    choose(1);
    ColourCount one = curvesOnScreen();
    EXPECT_EQ(one.black, 0);
    EXPECT_GT(one.red, 50);
    EXPECT_EQ(one.blue, 0);
    // The variant's curve, then the two boundaries of the classification and the design moment.
    ASSERT_EQ(canvas->plot().curves().size(), 1u + 3u);
    EXPECT_EQ(canvas->plot().curves()[0]->label(), "Stirnblech ueberstehend");

    // Back to all: three curves again and the axes refitted to all of them.
    canvas->plot().zoomTo(Range{0, 0.001, 0, 100});
    choose(0);
    EXPECT_EQ(canvas->plot().curves().size(), 3u + 3u);
    EXPECT_EQ(canvas->plot().range(), fitted);
    all = curvesOnScreen();
    EXPECT_GT(all.black, 50);
    EXPECT_GT(all.red, 50);
    EXPECT_GT(all.blue, 50);
}

TEST_F(DiagramTab, RemovedVariantsLeaveTheDiagram) {
    Joint* joint = win->joint();
    joint->removeModel(joint->models[0]);
    settle();
    ASSERT_EQ(canvas->plot().curves().size(), 2u + 3u);
    EXPECT_EQ(canvas->plot().curves()[0]->label(), "Stirnblech ueberstehend");
    while (!joint->models.empty()) joint->removeModel(joint->models.front());
    settle();
    EXPECT_TRUE(canvas->plot().curves().empty());
    const ColourCount none = curvesOnScreen();
    EXPECT_EQ(none.black + none.red + none.blue, 0);
}

TEST_F(DiagramTab, DraggingZoomsInZoomAllRestoresAndThePointerShowsValues) {
    const Range fitted = canvas->plot().range();
    const Rect area = canvas->plotArea();
    ASSERT_GT(area.w, 100);
    ASSERT_GT(area.h, 100);

    // The centre of the plot area is the middle of both ranges.
    const std::string centre = canvas->valueText(static_cast<FX::FXint>(area.x + area.w / 2),
                                                 static_cast<FX::FXint>(area.y + area.h / 2));
    EXPECT_EQ(centre.rfind("Verdrehung [rad]: ", 0), 0u) << centre;
    EXPECT_NE(centre.find("Mjrd [kNcm]: "), std::string::npos) << centre;
    EXPECT_EQ(canvas->valueText(0, 0), "");

    // Drag from the lower left to the middle: the lower left quarter of the ranges.
    mouse(FX::SEL_LEFTBUTTONPRESS, area.x, area.bottom());
    mouse(FX::SEL_MOTION, area.x + area.w / 2, area.y + area.h / 2);
    mouse(FX::SEL_LEFTBUTTONRELEASE, area.x + area.w / 2, area.y + area.h / 2);
    settle();
    const Range zoomed = canvas->plot().range();
    EXPECT_NEAR(zoomed.xMin, fitted.xMin, (fitted.xMax - fitted.xMin) * 0.01);
    EXPECT_NEAR(zoomed.xMax, (fitted.xMin + fitted.xMax) / 2, (fitted.xMax - fitted.xMin) * 0.01);
    EXPECT_NEAR(zoomed.yMax, (fitted.yMin + fitted.yMax) / 2, (fitted.yMax - fitted.yMin) * 0.01);

    // A click without dragging is no zoom.
    mouse(FX::SEL_LEFTBUTTONPRESS, area.x + 50, area.y + 50);
    mouse(FX::SEL_LEFTBUTTONRELEASE, area.x + 51, area.y + 51);
    EXPECT_EQ(canvas->plot().range(), zoomed);

    canvas->handle(win, FXSEL(FX::SEL_COMMAND, PlotWindow::ID_ZOOM_OUT), nullptr);
    EXPECT_EQ(canvas->plot().range(), fitted);
    canvas->plot().zoomTo(zoomed);
    canvas->handle(win, FXSEL(FX::SEL_COMMAND, PlotWindow::ID_ZOOM_ALL), nullptr);
    EXPECT_EQ(canvas->plot().range(), fitted);
}

TEST_F(DiagramTab, SavedImageHoldsTheCurves) {
    const std::string file = (dir / "diagramm.png").string();
    ASSERT_TRUE(canvas->saveImage(file));

    FX::FXPNGImage image(app());
    FX::FXFileStream stream;
    ASSERT_TRUE(stream.open(file.c_str(), FX::FXStreamLoad));
    ASSERT_TRUE(image.loadPixels(stream));
    stream.close();
    EXPECT_EQ(image.getWidth(), canvas->getWidth());
    EXPECT_EQ(image.getHeight(), canvas->getHeight());
    const ColourCount count = countCurves(image, canvas->plotArea());
    EXPECT_GT(count.black, 50);
    EXPECT_GT(count.red, 50);
    EXPECT_GT(count.blue, 50);

    EXPECT_FALSE(canvas->saveImage((dir / "no" / "such" / "folder.png").string()));
}

}  // namespace
