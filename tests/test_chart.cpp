// The chart layer without a display: tick values and their numbers, default pens, fitting and
// zooming the ranges, what a chart draws (axes, curves, legend) and the SVG it writes.

#include <gtest/gtest.h>

#include <expat.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "chart/Plot.h"
#include "chart/SvgPainter.h"

namespace {

// Keeps what the chart draws; letters are 6 pixels wide, lines 12 high.
class RecordingPainter : public Painter {
public:
    struct Line {
        std::vector<Point> points;
        Pen pen;
        bool clipped;
    };
    struct Text {
        std::string text;
        Point at;
        Colour colour;
    };

    void setPen(const Pen& pen) override { current = pen; }
    void drawLine(Point from, Point to) override { lines.push_back(Line{{from, to}, current, clip}); }
    void drawPolyline(const std::vector<Point>& points) override { polylines.push_back(Line{points, current, clip}); }
    void drawRectangle(const Rect&) override {}
    void fillRectangle(const Rect&, Colour) override {}
    void drawCircle(Point, double) override {}
    void drawText(Point at, const std::string& text, Align) override {
        texts.push_back(Text{text, at, current.colour});
    }
    double textWidth(const std::string& text) const override { return 6.0 * text.size(); }
    double textHeight() const override { return 12; }
    double textAscent() const override { return 10; }
    void setClip(const Rect&) override { clip = true; }
    void clearClip() override { clip = false; }

    bool hasText(const std::string& text) const {
        for (const Text& t : texts)
            if (t.text == text) return true;
        return false;
    }

    Pen current;
    bool clip = false;
    std::vector<Line> lines;
    std::vector<Line> polylines;
    std::vector<Text> texts;
};

std::unique_ptr<Curve> makeCurve(const std::string& label, std::vector<double> x, std::vector<double> y, int index) {
    auto curve = std::make_unique<Curve>(label, std::make_unique<CurveData>(std::move(x)),
                                         std::make_unique<CurveData>(std::move(y)));
    curve->loadDefault(0, index);
    return curve;
}

bool wellFormedXml(const std::string& text) {
    XML_Parser parser = XML_ParserCreate(nullptr);
    const bool ok = XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return ok;
}

TEST(ChartTicks, StepsAreOneTwoOrFiveTimesAPowerOfTen) {
    struct Case {
        double span;
        int maxCount;
        double step;
    };
    const Case cases[] = {
        {10, 5, 2},             // exactly five steps of two
        {1, 10, 0.1},           //
        {0.03, 6, 0.005},       // rotations in rad
        {37000, 5, 10000},      // 7400 a part rounds up to the next nice step
        {25000, 5, 5000},       //
        {7, 1, 10},             // a single part covers the whole span
        {0.0234, 5, 0.005},     //
        {0, 5, 1},              // nothing to divide
    };
    for (const Case& c : cases) {
        const double step = niceStep(c.span, c.maxCount);
        EXPECT_NEAR(step, c.step, c.step * 1e-12) << c.span << " in " << c.maxCount;
        if (c.span > 0) {
            EXPECT_LE(c.span / step, c.maxCount + 1e-9) << c.span;
        }
    }
}

TEST(ChartTicks, ValuesAndTheirNumbers) {
    // 0 .. 0.03 in steps of 0.005: the last tick survives the rounding of 6 * 0.005.
    const std::vector<double> ticks = tickValues(0, 0.03, 0.005);
    ASSERT_EQ(ticks.size(), 7u);
    EXPECT_EQ(ticks.front(), 0);
    EXPECT_NEAR(ticks.back(), 0.03, 1e-15);
    EXPECT_EQ(tickValues(-7, 7, 5), (std::vector<double>{-5, 0, 5}));

    struct Case {
        double value;
        double step;
        const char* text;
    };
    const Case cases[] = {
        {0.005, 0.005, "0.005"}, {0.01, 0.005, "0.010"}, {20000, 5000, "20000"}, {0.4, 0.2, "0.4"},
        {0.15, 0.05, "0.15"},    {-2.5, 0.5, "-2.5"},    {1e-18, 0.1, "0.0"},    {-1e-18, 0.1, "0.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(tickText(c.value, c.step), c.text) << c.value;
}

TEST(ChartPens, DefaultPenOfAnIndex) {
    struct Case {
        int index;
        Colour colour;
        Dash dash;
    };
    const Case cases[] = {
        {0, Colours::black, Dash::Solid},         {1, Colours::red, Dash::Solid},
        {2, Colours::blue, Dash::Solid},          {3, Colours::green, Dash::Solid},
        {9, Colours::yellow, Dash::Solid},        {10, Colours::darkBlue, Dash::Solid},
        {16, Colours::darkGray, Dash::Solid},     {17, Colours::red, Dash::Dashed},
        {18, Colours::blue, Dash::Dashed},        {32, Colours::darkGray, Dash::Dashed},
        {33, Colours::red, Dash::DoubleDashed},   {48, Colours::darkGray, Dash::DoubleDashed},
        {49, Colours::black, Dash::DoubleDashed}, {-1, Colours::black, Dash::Solid},
    };
    for (const Case& c : cases) {
        const Pen pen = defaultPen(0, c.index);
        EXPECT_TRUE(pen.colour == c.colour) << c.index;
        EXPECT_EQ(pen.dash, c.dash) << c.index;
        EXPECT_EQ(pen.width, 0u);
    }
}

TEST(ChartRanges, FitRoundsOutToTicksAndCoversEveryCurve) {
    Plot plot("p");
    plot.setRangesShowAll();
    EXPECT_EQ(plot.range(), (Range{0, 1, 0, 1}));  // no curves

    plot.addCurve(makeCurve("a", {0, 0.01, 0.0234}, {0, 15000, 20000}, 0));
    plot.addCurve(makeCurve("b", {0, 0.004}, {0, 23456}, 1));
    plot.setRangesShowAll();
    EXPECT_NEAR(plot.range().xMin, 0, 1e-15);
    EXPECT_NEAR(plot.range().xMax, 0.025, 1e-15);
    EXPECT_NEAR(plot.range().yMin, 0, 1e-9);
    EXPECT_NEAR(plot.range().yMax, 25000, 1e-9);

    // A curve that stays at the origin has no extent; the chart still gets a range.
    plot.removeAllCurves();
    plot.addCurve(makeCurve("origin", std::vector<double>(22, 0.0), std::vector<double>(22, 0.0), 0));
    plot.setRangesShowAll();
    EXPECT_EQ(plot.range(), (Range{0, 1, 0, 1}));
}

TEST(ChartRanges, ZoomOutGoesBackStepByStepAndZoomAllForgets) {
    Plot plot("p");
    plot.addCurve(makeCurve("a", {0, 10}, {0, 100}, 0));
    plot.setRangesShowAll();
    const Range all = plot.range();
    const Range first{2, 6, 10, 50}, second{3, 4, 20, 30};
    plot.zoomTo(first);
    plot.zoomTo(second);
    plot.zoomTo(Range{5, 5, 0, 1});  // no width: refused
    EXPECT_EQ(plot.range(), second);
    plot.zoomOut();
    EXPECT_EQ(plot.range(), first);
    plot.zoomOut();
    EXPECT_EQ(plot.range(), all);
    // Beyond the first range: twice the span around the same centre.
    plot.zoomOut();
    EXPECT_EQ(plot.range(), (Range{all.xMin - 5, all.xMax + 5, all.yMin - 50, all.yMax + 50}));

    plot.zoomTo(second);
    plot.setRangesShowAll();
    EXPECT_EQ(plot.range(), all);
    plot.zoomOut();  // the history is gone: widens instead of going back to `second`
    EXPECT_EQ(plot.range(), (Range{all.xMin - 5, all.xMax + 5, all.yMin - 50, all.yMax + 50}));
}

TEST(ChartDrawing, AxesWithNumbersAndTitlesCurvesInTheirPensAndALegend) {
    Plot plot("p");
    plot.axis(AxisId::X).title = "Verdrehung [rad]";
    plot.axis(AxisId::Y).title = "Mjrd [kNcm]";
    plot.addCurve(makeCurve("erste", {0, 0.01, 0.02}, {0, 15000, 20000}, 0));
    plot.addCurve(makeCurve("zweite", {0, 0.005, 0.01}, {0, 10000, 12000}, 1));
    plot.addCurve(makeCurve("ohne", std::vector<double>(22, 0.0), std::vector<double>(22, 0.0), 2));
    plot.setRangesShowAll();
    RecordingPainter painter;
    const Rect area = plot.paint(painter, 640, 420);

    EXPECT_TRUE(painter.hasText("Verdrehung [rad]"));
    EXPECT_TRUE(painter.hasText("Mjrd [kNcm]"));
    // Ranges 0 .. 0.02 and 0 .. 20000: numbers at both ends of both axes.
    for (const char* number : {"0.000", "0.020", "0", "20000"}) EXPECT_TRUE(painter.hasText(number)) << number;

    // Two lines, the curve at the origin draws none; all three are in the legend in their colour.
    ASSERT_EQ(painter.polylines.size(), 2u);
    EXPECT_TRUE(painter.polylines[0].pen.colour == Colours::black);
    EXPECT_TRUE(painter.polylines[1].pen.colour == Colours::red);
    EXPECT_TRUE(painter.polylines[0].clipped);
    // The first curve's corner (0.01, 15000) lies half way across and three quarters up.
    const Point corner = painter.polylines[0].points[1];
    EXPECT_NEAR(corner.x, area.x + area.w / 2, 1e-9);
    EXPECT_NEAR(corner.y, area.bottom() - 0.75 * area.h, 1e-9);
    const std::pair<const char*, Colour> legend[] = {
        {"erste", Colours::black}, {"zweite", Colours::red}, {"ohne", Colours::blue}};
    for (const auto& entry : legend) {
        bool found = false;
        for (const RecordingPainter::Text& t : painter.texts)
            if (t.text == entry.first) found = t.colour == entry.second;
        EXPECT_TRUE(found) << entry.first;
    }

    plot.showLegend = false;
    RecordingPainter without;
    plot.paint(without, 640, 420);
    EXPECT_FALSE(without.hasText("erste"));
}

TEST(ChartDrawing, ZoomedCurveIsCutAtThePlotArea) {
    Plot plot("p");
    plot.addCurve(makeCurve("a", {0, 1e6, 2e6}, {0, 1e6, 0}, 0));
    plot.zoomTo(Range{0, 1, 0, 1});
    RecordingPainter painter;
    const Rect area = plot.paint(painter, 400, 300);
    ASSERT_EQ(painter.polylines.size(), 1u);
    // Only the bit of the first segment inside the area, not points a million widths away.
    for (const Point& p : painter.polylines[0].points) {
        EXPECT_GE(p.x, area.x - 2);
        EXPECT_LE(p.x, area.right() + 2);
        EXPECT_GE(p.y, area.y - 2);
        EXPECT_LE(p.y, area.bottom() + 2);
    }
    // A pair with a missing value breaks the line instead of drawing to nowhere.
    Plot gaps("g");
    gaps.addCurve(makeCurve("a", {0, 1, NAN, 3, 4}, {0, 1, 2, 3, 4}, 0));
    gaps.setRangesShowAll();
    RecordingPainter broken;
    gaps.paint(broken, 400, 300);
    ASSERT_EQ(broken.polylines.size(), 2u);
    EXPECT_EQ(broken.polylines[0].points.size(), 2u);
    EXPECT_EQ(broken.polylines[1].points.size(), 2u);
}

TEST(ChartSvg, WellFormedWithPensDashesClipAndEscapedText) {
    Plot plot("p");
    plot.axis(AxisId::X).title = "Verdrehung [rad]";
    plot.addCurve(makeCurve("A & <B>", {0, 1}, {0, 1}, 1));
    plot.addCurve(makeCurve("Tr\xe4ger", {0, 1}, {0, 0.5}, 18));       // Latin-1 a-umlaut
    plot.addCurve(makeCurve("St\xc3\xbctze", {0, 0.5}, {0, 1}, 33));  // UTF-8 u-umlaut
    plot.setRangesShowAll();
    SvgPainter painter(640, 420);
    plot.paint(painter, 640, 420);
    const std::string svg = painter.svg();

    EXPECT_TRUE(wellFormedXml(svg)) << svg;
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"420\"", 0), 0u);
    EXPECT_NE(svg.find("A &amp; &lt;B&gt;"), std::string::npos);
    EXPECT_NE(svg.find("Tr\xc3\xa4ger"), std::string::npos);
    EXPECT_NE(svg.find("St\xc3\xbctze"), std::string::npos);
    EXPECT_NE(svg.find(">Verdrehung [rad]</text>"), std::string::npos);
    // Red solid, blue dashed, red double-dashed lines, and the curves inside a clip.
    EXPECT_NE(svg.find("<polyline points=\"" ), std::string::npos);
    EXPECT_NE(svg.find("stroke=\"#ff0000\" stroke-width=\"1\"/>"), std::string::npos);
    EXPECT_NE(svg.find("stroke=\"#0000ff\" stroke-width=\"1\" stroke-dasharray=\"6 4\""), std::string::npos);
    EXPECT_NE(svg.find("stroke=\"#ff0000\" stroke-width=\"1\" stroke-dasharray=\"6 2 6 6\""), std::string::npos);
    EXPECT_NE(svg.find("<g clip-path=\"url(#nodrin-clip-"), std::string::npos);
}

}  // namespace
