// Where the 3D view puts the shapes of the parts: profile boxes, plates, stiffeners, bolts, the
// haunch, the hexagon and the axes, and the drawing positions the scene builder sets.

#include <gtest/gtest.h>

#include <cmath>

#include "files/Bolt.h"
#include "files/Profile.h"
#include "model/BackingPlate.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/WebPlate.h"
#include "tests/test_results_fixture.h"
#include "view3d/Geometry.h"

namespace {

const double tol = 1e-9;

void expectVec(const Vec3& v, double x, double y, double z, const char* what) {
    EXPECT_NEAR(v.x, x, 1e-6) << what;
    EXPECT_NEAR(v.y, y, 1e-6) << what;
    EXPECT_NEAR(v.z, z, 1e-6) << what;
}

// h 30, b 20, tw 1, tf 2; root radius r1 and toe radius r2 and flange slope as given.
IProfile section(double r1, double r2, double slope) {
    const double values[16] = {30, 20, 1, 2, r1, r2, 100, slope, 15000, 12, 1000, 1100, 2600, 260, 400, 50};
    return IProfile("T30", values);
}

TEST(ProfileBoxes, CountsFollowTheRoundings) {
    struct Case {
        double r1, r2, slope;
        std::size_t boxes;
    } cases[] = {
        {0, 0, 0, 3},                           // web and two flanges
        {1.5, 0, 0, 3 + 84},                    // 21 rounds of four fillet boxes
        {1.5, 0.8, 0.14, 1 + 84 + 2 + 2 + 4 + 84},  // web, toe fans, slabs, strips, sloped faces, fillets
    };
    for (const Case& c : cases) {
        const IProfile p = section(c.r1, c.r2, c.slope);
        EXPECT_EQ(GEOMETRY::profileBoxes(p, 0, 0, 0, 10, Angles()).size(), c.boxes) << "r1 " << c.r1 << " r2 " << c.r2;
    }
}

TEST(ProfileBoxes, PlainSectionIsWebAndTwoFlangesAlongTheStub) {
    const IProfile p = section(0, 0, 0);
    const std::vector<BoxShape> boxes = GEOMETRY::profileBoxes(p, 20, 1, 2, 50, Angles{0, 0, 90});
    ASSERT_EQ(boxes.size(), 3u);
    // Stub from x 20 to 70: centre 45. Web 30 - 2 * 2 = 26 high; flange centres 15 - 1 = 14 off the axis.
    expectVec(boxes[0].centre, 45, 1, 2, "web centre");
    expectVec(boxes[0].size, 50, 26, 1, "web size");
    expectVec(boxes[1].centre, 45, 1 + 14, 2, "upper flange centre");
    expectVec(boxes[2].centre, 45, 1 - 14, 2, "lower flange centre");
    expectVec(boxes[1].size, 50, 2, 20, "flange size");
    for (const BoxShape& b : boxes) EXPECT_DOUBLE_EQ(b.system.z, 90);
}

TEST(ProfileBoxes, RootFilletsOfParallelFlangesStepByFourAndAHalfDegrees) {
    const IProfile p = section(1.5, 0, 0);
    const std::vector<BoxShape> boxes = GEOMETRY::profileBoxes(p, 0, 0, 0, 10, Angles());
    // dc = 30 - 2 (2 + 1.5) = 23; w = 0.7 min(tw, tf) = 0.7; the fillet centre of the upper right
    // corner at y 11.5, z 0.5 + 1.5 = 2.
    const BoxShape& second = boxes[3 + 4];  // i = 1, upper right
    EXPECT_NEAR(second.shape.x, 4.5, tol);
    // Last round (i = 20): C = 90, B = w, D = 0.35 + 1.5 = 1.85: centre at y 11.5 + 1.85 = 13.35,
    // z = 2; turned 90 degrees, it reaches from y 13.0 (the flange's inner face, top of the fillet
    // circle) to 13.7, inside the flange.
    const BoxShape& last = boxes[3 + 80];
    EXPECT_NEAR(last.shape.x, 90, tol);
    expectVec(last.centre, 5, 13.35, 2, "last fillet box");
    expectVec(last.size, 10, 0.7, 0.7, "last fillet box size");
    // Middle round (i = 10, 45 degrees): B = 0.7 * 1.55 * 1.5 = 1.6275, D = 0.81375 + 1.5 = 2.31375,
    // centre (11.5 + 2.31375 / sqrt 2, 2 - 2.31375 / sqrt 2) = (13.136068, 0.363932).
    const BoxShape& middle = boxes[3 + 40];
    expectVec(middle.centre, 5, 13.136068, 0.363932, "45 degree fillet box");
    EXPECT_NEAR(middle.size.z, 1.6275, 1e-9);
    // The mirrored corners: lower left has the same angle, upper left and lower right the opposite.
    EXPECT_NEAR(boxes[3 + 41].shape.x, -45, tol);
    EXPECT_NEAR(boxes[3 + 42].shape.x, -45, tol);
    EXPECT_NEAR(boxes[3 + 43].shape.x, 45, tol);
    expectVec(boxes[3 + 43].centre, 5, -13.136068, -0.363932, "lower left 45 degree box");
}

TEST(ProfileBoxes, TaperedFlangeTipsAndToeRoundings) {
    const IProfile p = section(1.5, 0.8, 0.14);
    const std::vector<BoxShape> boxes = GEOMETRY::profileBoxes(p, 0, 0, 0, 10, Angles());
    // alpha = atan 0.14: sin 0.1386484, cos 0.9903417, 7.9696 degrees.
    // yTop = 15 - 2 + (5 - 0.8 (1 - 0.1386478)) 0.14 + 0.8 * 0.9903417
    //      = 13 + 0.6035285 + 0.7922734 = 14.3958020; the tip is 15 - 14.3958020 = 0.6041980 thick.
    const BoxShape& slab = boxes[1 + 84];
    expectVec(slab.centre, 5, 15 - 0.6041980 / 2, 0, "upper tip slab");
    expectVec(slab.size, 10, 0.6041980, 20, "upper tip slab size");
    // The fans step by (90 - 7.9696) / 20 = 4.10152 degrees; the first toe box lies flat at the
    // toe rounding's centre height, reaching r2 / 2 outward from it: z = 10 - 0.8 + 0.4.
    expectVec(boxes[1].centre, 5, 14.3958020, 9.6, "first toe box");
    EXPECT_NEAR(boxes[1 + 4].shape.x, 4.10152, 1e-4);
    // The sloped faces are turned by the flange slope.
    EXPECT_NEAR(boxes[1 + 84 + 4].shape.x, -7.96961, 1e-4);
}

TEST(ShapeAngles, SystemAnglesTurnAboutTheOriginShapeAnglesAboutThePosition) {
    const Vec3 position = {5, 0, 0};
    // System angle 90 about Z: the box at (5, 0, 0) is drawn at (0, 5, 0).
    expectVec(GEOMETRY::worldPoint({0, 0, 0}, position, Angles(), Angles{0, 0, 90}), 0, 5, 0, "system");
    // Shape angle instead: the centre stays, a point one to the right of it turns up.
    expectVec(GEOMETRY::worldPoint({0, 0, 0}, position, Angles{0, 0, 90}, Angles()), 5, 0, 0, "shape centre");
    expectVec(GEOMETRY::worldPoint({1, 0, 0}, position, Angles{0, 0, 90}, Angles()), 5, 1, 0, "shape corner");
    // A cylinder turned 90 about Z runs along -X; a hexagon turned 90 about Y has its axis along X.
    expectVec(GEOMETRY::rotate(Angles{0, 0, 90}, {0, 1, 0}), -1, 0, 0, "cylinder axis");
    expectVec(GEOMETRY::rotate(Angles{0, 90, 0}, {0, 0, 1}), 1, 0, 0, "hexagon axis");
}

TEST(Hexagon, CornersOnLocalXAndFlatsParallelToIt) {
    const std::array<Vec2, 6> c = GEOMETRY::hexagonCorners(3);
    // R = 3 / sqrt 3 = 1.7320508
    EXPECT_NEAR(c[0].x, 1.7320508, 1e-7);
    EXPECT_NEAR(c[0].y, 0, tol);
    EXPECT_NEAR(c[3].x, -1.7320508, 1e-7);
    for (int i : {1, 2}) EXPECT_NEAR(c[i].y, 1.5, tol);
    for (int i : {4, 5}) EXPECT_NEAR(c[i].y, -1.5, tol);
    // Each side's normal is square to the side and points away from the centre.
    const std::array<Vec2, 6> n = GEOMETRY::hexagonSideNormals();
    for (int i = 0; i < 6; ++i) {
        const Vec2 a = c[i], b = c[(i + 1) % 6];
        EXPECT_NEAR(n[i].x * (b.x - a.x) + n[i].y * (b.y - a.y), 0, 1e-9) << i;
        EXPECT_GT(n[i].x * (a.x + b.x) + n[i].y * (a.y + b.y), 0) << i;
    }
}

TEST(BoltShapes, ShankWashersAndHexagonsAlongTheClampedPlies) {
    // M20: d 2, m 1.6, k 1.3, nut width 3.3515, washer 3.7 wide and 0.4 thick.
    const Bolt m20("M20", 2, 3.1416, 2.45, 1.6, 1.3, 3.3515, 3.3515, 3.2, 3.503, 3.7, 0.4);
    // Clamped plies from x 13.1 (inner face of the column flange) to 17 (outer face of the end plate).
    const BoltShapes b = GEOMETRY::boltShapes(m20, 13.1, 6, 28.5, 3.9);
    // Shank 3.9 + 1.3 + 0.5 = 5.7 long, its base at 18.8, running back to 13.1 (flush inside).
    expectVec(b.shank.base, 18.8, 28.5, 6, "shank base");
    EXPECT_NEAR(b.shank.length, 5.7, tol);
    EXPECT_NEAR(b.shank.radius, 1, tol);
    EXPECT_NEAR(b.shank.shape.z, 90, tol);
    // Washers: outer from 17 to 17.4, inner from 12.7 to 13.1.
    expectVec(b.outerWasher.base, 17.4, 28.5, 6, "outer washer");
    expectVec(b.innerWasher.base, 13.1, 28.5, 6, "inner washer");
    EXPECT_NEAR(b.innerWasher.length, 0.4, tol);
    EXPECT_NEAR(b.outerWasher.radius, 1.85, tol);
    // Head and nut 1.6 long against their washers: centres at 12.7 - 0.8 and 17.4 + 0.8.
    expectVec(b.innerHexagon.centre, 11.9, 28.5, 6, "inner hexagon");
    expectVec(b.outerHexagon.centre, 18.2, 28.5, 6, "outer hexagon");
    EXPECT_NEAR(b.outerHexagon.s, 3.3515, tol);
    EXPECT_NEAR(b.outerHexagon.shape.y, 90, tol);
}

TEST(Haunch, FlangeEndsReachHalfItsThicknessSquareToTheFlange) {
    const HaunchOutline o = GEOMETRY::haunchOutline(20, 40, 1);
    // alpha = atan(20 / 40): cos 0.8944272, sin 0.4472136; 0.5 / cos = 0.5590170, 0.5 / sin = 1.1180340.
    EXPECT_TRUE(o.flangeDrawable);
    EXPECT_NEAR(o.columnUpper.y, -20 + 0.5590170, 1e-7);
    EXPECT_NEAR(o.columnLower.y, -20 - 0.5590170, 1e-7);
    EXPECT_NEAR(o.beamInner.x, 40 - 1.1180340, 1e-7);
    EXPECT_NEAR(o.beamOuter.x, 40 + 1.1180340, 1e-7);
    EXPECT_NEAR(o.web[1].y, -20, tol);
    EXPECT_NEAR(o.web[2].x, 40, tol);
    // A haunch without length has no flange that could be drawn.
    EXPECT_FALSE(GEOMETRY::haunchOutline(20, 0, 1).flangeDrawable);
}

TEST(Axes, ThreeArrowHeadsSizedByTheFirstLength) {
    const std::array<ArrowHead, 3> heads = GEOMETRY::axisArrowHeads(0, 0, 0, 100, 100, 50);
    expectVec(heads[0].cone.base, 100, 0, 0, "X head");
    expectVec(heads[1].cone.base, 0, 100, 0, "Y head");
    expectVec(heads[2].cone.base, 0, 0, 50, "Z head");
    for (const ArrowHead& h : heads) {
        EXPECT_NEAR(h.cone.length, 10, tol);
        EXPECT_NEAR(h.cone.radius, 1, tol);
    }
    // Each points along its axis: the cone's own axis +Y turned by its shape angles.
    expectVec(GEOMETRY::rotate(heads[0].cone.shape, {0, 1, 0}), 1, 0, 0, "X head direction");
    expectVec(GEOMETRY::rotate(heads[1].cone.shape, {0, 1, 0}), 0, 1, 0, "Y head direction");
    expectVec(GEOMETRY::rotate(heads[2].cone.shape, {0, 1, 0}), 0, 0, 1, "Z head direction");
    EXPECT_EQ(heads[0].colour, (std::array<float, 4>{1, 0, 0, 1}));
    EXPECT_EQ(heads[2].colour, (std::array<float, 4>{0, 0, 1, 1}));
}

// The parts of a variant on an IPE300 beam and a HEB300 column (h 30, b 30, tw 1.1, tf 1.9,
// r1 2.7) with a 2 cm end plate.
class PartPlacement : public UncalculatedVariant {};

TEST_F(PartPlacement, SceneBuilderPlacesEveryPartAndClampsTheRows) {
    auto* backing = new BackingPlate(1.5, 20, 10, s235);
    model->backingPlate = backing;
    model->insertComponentIntoTree(backing);
    auto* stiffener = new HStiffener(1.5, 12, -14.5, 0.5, s235, beam, column);
    model->stiffeners.push_back(stiffener);
    model->insertComponentIntoTree(stiffener);
    auto* web = new WebPlate(WebPlate::Position::bothSides, 1, 0, 20, 0.5, s235, column);
    model->webPlate = web;
    model->insertComponentIntoTree(web);
    auto* haunch = new Haunch(20, 40, 15, 0.71, 1.07, s235, beam);
    model->haunch = haunch;
    model->insertComponentIntoTree(haunch);
    TwoBoltRow* covered = addTwoBoltRow(10, true);
    FourBoltRow* free = addFourBoltRow(-10, true);

    GEOMETRY::placeParts(*model);
    EXPECT_DOUBLE_EQ(beam->viewXStart, 17);  // column face 15 + end plate 2
    EXPECT_DOUBLE_EQ(beam->viewXEnd, 67);
    EXPECT_DOUBLE_EQ(endPlate->viewX, 15);
    EXPECT_DOUBLE_EQ(web->viewFrontFace, 0.55);
    EXPECT_DOUBLE_EQ(web->viewBackFace, -0.55);
    EXPECT_EQ(backing->column, column);
    EXPECT_DOUBLE_EQ(haunch->viewX, 17);
    EXPECT_DOUBLE_EQ(haunch->viewZ, -15);
    EXPECT_DOUBLE_EQ(stiffener->viewLength, 30);
    EXPECT_DOUBLE_EQ(stiffener->viewWebThickness, 1.1);
    // Clamped plies: from the inner face of the column flange (15 - 1.9 = 13.1), less the backing
    // plate where it covers the row, to the end plate's outer face 17.
    EXPECT_DOUBLE_EQ(covered->clampInner, 13.1 - 1.5);
    EXPECT_DOUBLE_EQ(free->clampInner, 13.1);
    EXPECT_DOUBLE_EQ(covered->clampOuter, 17);

    // End plate 2 thick, 40 high, 20 wide, centred at posz 0 against the column face.
    const BoxShape plateBox = GEOMETRY::endPlateBox(*endPlate);
    expectVec(plateBox.centre, 16, 0, 0, "end plate");
    expectVec(plateBox.size, 2, 40, 20, "end plate size");

    // Stiffener 0.5 shorter than the column is high, as wide as both plates and the web.
    const BoxShape stiff = GEOMETRY::stiffenerBox(*stiffener);
    expectVec(stiff.centre, 0, -14.5, 0, "stiffener");
    expectVec(stiff.size, 29.5, 1.5, 2 * 12 + 1.1, "stiffener size");

    // Backing plate over each outstand bi = (30 - 1.1 - 5.4) / 2 = 11.75, centred 15 - 5.875 = 9.125
    // off the web, against the flange's inner face.
    const std::vector<BoxShape> backs = GEOMETRY::backingPlateBoxes(*backing);
    ASSERT_EQ(backs.size(), 2u);
    expectVec(backs[0].centre, 13.1 - 0.75, 10, 9.125, "backing plate +");
    expectVec(backs[1].centre, 13.1 - 0.75, 10, -9.125, "backing plate -");
    expectVec(backs[0].size, 1.5, 20, 11.75, "backing plate size");

    // Web plates on the faces of the column web, as wide as its straight depth dc.
    struct WebCase {
        WebPlate::Position position;
        std::vector<double> across;
    } webCases[] = {{WebPlate::Position::front, {0.55 + 0.5}},
                    {WebPlate::Position::back, {-0.55 - 0.5}},
                    {WebPlate::Position::bothSides, {1.05, -1.05}}};
    for (const WebCase& c : webCases) {
        web->position = c.position;
        const std::vector<BoxShape> plates = GEOMETRY::webPlateBoxes(*web);
        ASSERT_EQ(plates.size(), c.across.size()) << WebPlate::positionText(c.position);
        for (std::size_t i = 0; i < plates.size(); ++i) {
            expectVec(plates[i].centre, 0, 0, c.across[i], "web plate");
            expectVec(plates[i].size, column->profile()->webHeight(), 20, 1, "web plate size");
        }
    }

    // The four bolts of a four-bolt row: inner pair, then outer pair.
    EXPECT_EQ(GEOMETRY::boltPositionsAcross(*free), (std::vector<double>{6, -6, 12, -12}));
    EXPECT_EQ(GEOMETRY::boltPositionsAcross(*covered), (std::vector<double>{6, -6}));
}

}  // namespace
