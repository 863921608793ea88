// Geometry accessors of the I-section and its derived web depth and shear area.

#include <gtest/gtest.h>

#include "files/Profile.h"

namespace {

// h 30, b 20, tw 1, tf 2, no fillets, A 100 (below the geometric area, so that A - 2 b tf + tw tf = 22
// falls under tw dc = 26).
IProfile plainSection() {
    const double values[16] = {30, 20, 1, 2, 0, 0, 100, 0, 15000, 12, 1000, 1100, 2600, 260, 400, 50};
    return IProfile("T30", values);
}

TEST(IProfile, AccessorsOfSectionWithoutFillets) {
    const IProfile section = plainSection();
    Profile const& p = section;  // through the abstract interface, as the joint parts use it
    struct Case {
        const char* what;
        double actual, expected;
    } cases[] = {
        {"upperFlangeUpperEdge", p.upperFlangeUpperEdge(), 15},
        {"upperFlangeLowerEdge", p.upperFlangeLowerEdge(), 13},
        {"upperFlangeCenter", p.upperFlangeCenter(), 14},
        {"lowerFlangeUpperEdge", p.lowerFlangeUpperEdge(), -13},
        {"lowerFlangeLowerEdge", p.lowerFlangeLowerEdge(), -15},
        {"lowerFlangeCenter", p.lowerFlangeCenter(), -14},
        {"dc", p.dc(), 26},
        {"webHeight", p.webHeight(), 26},
        {"s", p.s(), 0},
        {"rRed", p.rRed(), 0.5},
        {"flangeWidthInnerSide", p.flangeWidthInnerSide(), 9.5},
        {"flangeWidth", p.flangeWidth(), 20},
        {"flangeThickness", p.flangeThickness(), 2},
        {"webThickness", p.webThickness(), 1},
        {"height", p.height(), 30},
        {"shearArea", p.shearArea, 26},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.actual, c.expected) << c.what;
}

TEST(IProfile, FilletsEnterAccessors) {
    // IPE300: r1 = 1.5, tw = 0.71.
    const double values[16] = {30, 15, 0.71, 1.07, 1.5, 0, 53.81, 0, 8356, 12.46, 557.1, 628.4, 603.8, 80.5, 125.2, 20.12};
    const IProfile ipe("IPE300", values);
    EXPECT_DOUBLE_EQ(ipe.s(), 1.5);
    EXPECT_DOUBLE_EQ(ipe.r1(), 1.5);
    EXPECT_DOUBLE_EQ(ipe.rRed(), 0.8 * 1.5 + 0.5 * 0.71);
    EXPECT_DOUBLE_EQ(ipe.flangeWidthInnerSide(), (15 - 0.71 - 3) / 2);
    EXPECT_DOUBLE_EQ(ipe.upperFlangeCenter(), 15 - 1.07 / 2);
}

}  // namespace
