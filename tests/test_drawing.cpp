// The dimensioned drawing of the chart layer and the end plate drawn with it: the fit into the
// room, where dimension lines and their texts go, and every shape and dimension of a plate with
// two- and four-bolt rows, checked against the plate's numbers worked out by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chart/Drawing.h"
#include "chart/SvgPainter.h"
#include "results/PlateDrawing.h"
#include "tests/test_results_fixture.h"

namespace {

// Keeps what is drawn; letters are 6 pixels wide, lines 12 high.
class Recorder : public Painter {
public:
    struct Text {
        Point at;
        std::string text;
        Align align;
    };
    void setPen(const Pen&) override {}
    void drawLine(Point a, Point b) override { lines.push_back({a, b}); }
    void drawPolyline(const std::vector<Point>&) override {}
    void drawRectangle(const Rect& r) override { rectangles.push_back(r); }
    void fillRectangle(const Rect& r, Colour) override { fills.push_back(r); }
    void drawCircle(Point c, double r) override { circles.push_back({c, r}); }
    void drawText(Point at, const std::string& text, Align align) override { texts.push_back({at, text, align}); }
    double textWidth(const std::string& text) const override { return 6.0 * text.size(); }
    double textHeight() const override { return 12; }
    double textAscent() const override { return 10; }
    void setClip(const Rect&) override {}
    void clearClip() override {}

    std::vector<std::pair<Point, Point>> lines;
    std::vector<Rect> rectangles;
    std::vector<Rect> fills;
    std::vector<std::pair<Point, double>> circles;
    std::vector<Text> texts;

    const Text* text(const std::string& t) const {
        for (const Text& x : texts)
            if (x.text == t) return &x;
        return nullptr;
    }
};

Drawing::Shape box(double left, double bottom, double right, double top) {
    Drawing::Shape s;
    s.kind = Drawing::Shape::Rectangle;
    s.a = {left, bottom};
    s.b = {right, top};
    return s;
}

// A rectangle of 100 x 50 in a room of 300 x 300: the width governs. With the 4 pixels of border
// on each side, 292 pixels for 100 units; the height of 146 pixels centred in the 292 left over.
TEST(Drawing, FitsTheShapesIntoTheRoomAtOneScale) {
    Drawing d;
    d.add(box(0, 0, 100, 50));
    Recorder r;
    d.paint(r, 300, 300);
    EXPECT_DOUBLE_EQ(d.scale(), 2.92);
    ASSERT_EQ(r.rectangles.size(), 1u);
    EXPECT_DOUBLE_EQ(r.rectangles[0].x, 4);
    EXPECT_DOUBLE_EQ(r.rectangles[0].w, 292);
    EXPECT_DOUBLE_EQ(r.rectangles[0].h, 146);
    EXPECT_DOUBLE_EQ(r.rectangles[0].y, 4 + (292 - 146) / 2.0);
}

// y is upward in the drawing and downward on the device; a chain below the shapes writes each
// step's length centred over it, a running dimension each position's distance at its tick.
TEST(Drawing, DimensionTextsStandAtTheirSteps) {
    Drawing d;
    d.add(box(0, 0, 100, 100));
    Drawing::Dimension chain;
    chain.side = Drawing::Dimension::Bottom;
    chain.at = {0, 30, 100};
    chain.labels = {"30", "70"};
    d.add(chain);
    Drawing::Dimension running;
    running.side = Drawing::Dimension::Left;
    running.style = Drawing::Dimension::Running;
    running.at = {100, 80, 20};
    running.labels = {"20", "80"};
    d.add(running);
    Recorder r;
    d.paint(r, 400, 400);
    ASSERT_GT(d.scale(), 0);
    ASSERT_EQ(r.rectangles.size(), 1u);
    const Rect shape = r.rectangles[0];
    const double s = d.scale();

    const Recorder::Text* first = r.text("30");
    const Recorder::Text* second = r.text("70");
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(first->at.x, shape.x + 15 * s, 1e-9);
    EXPECT_NEAR(second->at.x, shape.x + 65 * s, 1e-9);
    EXPECT_GT(first->at.y, shape.bottom()) << "below the shapes";
    EXPECT_EQ(first->align, Align::Centre);

    const Recorder::Text* twenty = r.text("20");
    const Recorder::Text* eighty = r.text("80");
    ASSERT_TRUE(twenty && eighty);
    // At the heights 80 and 20: 20 and 80 units below the top edge, on the left, ending at the line.
    EXPECT_NEAR(twenty->at.y - r.textAscent() / 2 + 1, shape.y + 20 * s, 1e-9);
    EXPECT_NEAR(eighty->at.y - r.textAscent() / 2 + 1, shape.y + 80 * s, 1e-9);
    EXPECT_LT(twenty->at.x, shape.x);
    EXPECT_EQ(twenty->align, Align::Right);
    // The running dimension's origin is a small circle.
    EXPECT_EQ(r.circles.size(), 1u);
}

TEST(Drawing, NothingToDrawDrawsNothing) {
    Drawing d;
    Recorder r;
    d.paint(r, 300, 300);
    EXPECT_TRUE(r.lines.empty() && r.rectangles.empty() && r.texts.empty());
    EXPECT_EQ(d.scale(), 0);
    d.add(box(5, 5, 5, 5));  // no extent
    d.paint(r, 300, 300);
    EXPECT_TRUE(r.rectangles.empty());
}

// The texts of the plate's dimensions on one side and level, in drawing order.
std::vector<std::string> labels(const Drawing& d, Drawing::Dimension::Side side, int level) {
    for (const Drawing::Dimension& dim : d.dimensions)
        if (dim.side == side && dim.level == level) return dim.labels;
    return {};
}

class PlateDrawingTest : public UncalculatedVariant {};

// Plate 400 high and 300 wide (mm), centred on the beam axis: top edge at +200. Rows of M20 with
// 2 mm clearance, holes 22 mm: two bolts at z = +150 and -150, y = 60; four bolts at z = +50,
// y = 60 and 120.
//   down the left:  200 - 150 = 50, 150 - 50 = 100, 50 + 150 = 200, -150 + 200 = 50
//   from the top:   50, 150, 350; the height 400
//   across:         -150 to -120: 30, to -60: 60, to +60: 120, to +120: 60, to +150: 30; the width 300
TEST_F(PlateDrawingTest, PlateBeamHolesAndEveryDimension) {
    endPlate->h = 40;
    endPlate->b = 30;
    endPlate->posz = 0;
    addTwoBoltRow(15, true);
    addFourBoltRow(5, true);
    addTwoBoltRow(-15, false);
    const Drawing d = PlateDrawing::of(*model);

    EXPECT_EQ(labels(d, Drawing::Dimension::Left, 0), (std::vector<std::string>{"50", "100", "200", "50"}));
    EXPECT_EQ(labels(d, Drawing::Dimension::Right, 0), (std::vector<std::string>{"50", "150", "350"}));
    EXPECT_EQ(labels(d, Drawing::Dimension::Right, 1), (std::vector<std::string>{"400"}));
    EXPECT_EQ(labels(d, Drawing::Dimension::Bottom, 0), (std::vector<std::string>{"30", "60", "120", "60", "30"}));
    EXPECT_EQ(labels(d, Drawing::Dimension::Bottom, 1), (std::vector<std::string>{"300"}));

    // The plate, the IPE 300's flanges 150 x 10.7 and its web 7.1 thick, eight holes of 22 mm.
    std::vector<Drawing::Shape> rectangles, circles;
    for (const Drawing::Shape& s : d.shapes)
        (s.kind == Drawing::Shape::Rectangle ? rectangles : circles).push_back(s);
    ASSERT_EQ(rectangles.size(), 4u);
    EXPECT_DOUBLE_EQ(rectangles[0].a.x, -150);
    EXPECT_DOUBLE_EQ(rectangles[0].b.y, 200);
    EXPECT_NEAR(rectangles[1].b.x - rectangles[1].a.x, 150, 1e-9);
    EXPECT_NEAR(rectangles[1].b.y, 150, 1e-9);
    EXPECT_NEAR(rectangles[1].b.y - rectangles[1].a.y, 10.7, 1e-9);
    EXPECT_NEAR(rectangles[3].b.x - rectangles[3].a.x, 7.1, 1e-9);
    ASSERT_EQ(circles.size(), 8u);
    for (const Drawing::Shape& hole : circles) {
        EXPECT_NEAR(hole.radius, 11, 1e-9);
        EXPECT_TRUE(hole.centreMark);
    }
    EXPECT_NEAR(circles[2].a.x, -60, 1e-9);
    EXPECT_NEAR(circles[4].a.x, -120, 1e-9);
    EXPECT_NEAR(circles[4].a.y, 50, 1e-9);
}

// Without rows there is nothing between the edges; lengths that are no whole millimetre keep a decimal.
TEST_F(PlateDrawingTest, APlateWithoutRowsAndLengthsOfTenthsOfAMillimetre) {
    endPlate->h = 32.55;
    endPlate->b = 17;
    const Drawing d = PlateDrawing::of(*model);
    EXPECT_EQ(labels(d, Drawing::Dimension::Left, 0), (std::vector<std::string>{"325.5"}));
    EXPECT_EQ(labels(d, Drawing::Dimension::Right, 0), (std::vector<std::string>{"325.5"}));
    EXPECT_EQ(labels(d, Drawing::Dimension::Bottom, 0), (std::vector<std::string>{"170"}));
    EXPECT_TRUE(labels(d, Drawing::Dimension::Bottom, 1).empty());
    EXPECT_EQ(PlateDrawing::millimetres(-0.01), "0");
    EXPECT_EQ(PlateDrawing::millimetres(37.46), "37.5");

    // Drawn as SVG by the same code: the plate's outline and its dimension texts.
    SvgPainter svg(PlateDrawing::naturalWidth, PlateDrawing::naturalHeight);
    d.paint(svg, PlateDrawing::naturalWidth, PlateDrawing::naturalHeight);
    const std::string picture = svg.svg();
    EXPECT_NE(picture.find(">325.5</text>"), std::string::npos);
    EXPECT_NE(picture.find(">170</text>"), std::string::npos);

    endPlate->b = 0;
    EXPECT_TRUE(PlateDrawing::of(*model).empty()) << "a plate without width is not drawn";
}

}  // namespace
