// Member cross-section proofs, the moment resistance of the beam with and without haunch, the
// fillet weld proof, the welds of the end plate, the minimum weld thickness and the lookup of the
// stiffeners at the beam flanges.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/GirderProof.h"
#include "model/Joint.h"
#include "model/ProfileHole.h"
#include "tests/test_calc1_fixture.h"

namespace calc1 {
namespace {

using MemberProofs = Calc1Parts;

// IPE 300: h 30, b 15, tw 0.71, tf 1.07, r 1.5, A 53.81, Iy 8356, Wel 557.1, Wpl 628.4.
const double ipeAv = 53.81 - 2 * 15 * 1.07 + (0.71 + 2 * 1.5) * 1.07;
// HEB 300: h 30, b 30, tw 1.1, tf 1.9, r 2.7, A 149.08, Iy 25170, Wel 1678, Wpl 1869.
const double hebAv = 149.08 - 2 * 30 * 1.9 + (1.1 + 2 * 2.7) * 1.9;
const double hebDc = 30 - 2 * (1.9 + 2.7);

TEST_F(MemberProofs, BeamProofElasticWithoutShearReduction) {
    Beam* beam = makeBeam();
    // 80 kNm at the column axis, 100 kN shear, 50 kN compression; the column face lies 15 cm out.
    Forces* forces = keep(new Forces(8000, -50, 100, 30, "Traeger", "beamforces"));
    GirderProof* proof = keep(new GirderProof(forces, beam, nullptr, "Traegernachweis"));

    const double vRd = ipeAv * 23.5 / std::sqrt(3.0);
    const double w = 2 * 8356.0 / 30;  // the elastic proof takes W = 2 I / h
    EXPECT_EQ(proof->name(), "Traegernachweis");
    EXPECT_NEAR(proof->shearArea, ipeAv, 1e-12);
    EXPECT_NEAR(proof->vRd, vRd, 1e-9);
    EXPECT_EQ(proof->rho, 0);
    EXPECT_NEAR(proof->nRd, 23.5 * 53.81, 1e-9);
    EXPECT_NEAR(proof->iy, 8356.0, 1e-9);
    EXPECT_NEAR(proof->w, w, 1e-9);
    EXPECT_NEAR(proof->mRd, 23.5 * w, 1e-9);
    EXPECT_NEAR(proof->utilization, 50 / (23.5 * 53.81) + (8000 - 100 * 15) / (23.5 * w), 1e-12);
}

TEST_F(MemberProofs, BeamProofShearReduction) {
    const double vRd = ipeAv * 23.5 / std::sqrt(3.0);
    struct Case {
        const char* what;
        Girder::TypeOfProof typeofproof;
        double v;
        double rho, nRd, iy, w;
    } cases[] = {
        {"elastic, V = 0.5 VRd", Girder::TypeOfProof::elastic, 0.5 * (ipeAv * 23.5 / std::sqrt(3.0)), 0, 23.5 * 53.81, 8356, 2 * 8356.0 / 30},
        {"plastic, V = 0.5 VRd", Girder::TypeOfProof::plastic, 0.5 * (ipeAv * 23.5 / std::sqrt(3.0)), 0, 23.5 * 53.81, 8356, 628.4},
        {"elastic, V = 0.75 VRd", Girder::TypeOfProof::elastic, 0.75 * vRd, 0.25, 23.5 * (53.81 - 0.25 * ipeAv),
         8356 - 0.25 * 0.71 * 30 * 30 * 30 / 12, 2 * (8356 - 0.25 * 0.71 * 30 * 30 * 30 / 12) / 30},
        {"plastic, V = 0.75 VRd", Girder::TypeOfProof::plastic, 0.75 * vRd, 0.25, 23.5 * (53.81 - 0.25 * ipeAv), 8356,
         628.4 - 0.25 * ipeAv * 30 / 4},
        {"plastic, negative V = -VRd", Girder::TypeOfProof::plastic, -vRd, 1.0, 23.5 * (53.81 - ipeAv), 8356, 628.4 - ipeAv * 30 / 4},
        // Beyond VRd the web is fully taken (ρ stays 1) and the shear ratio decides: 1.5 > 1.
        {"plastic, V = 1.5 VRd", Girder::TypeOfProof::plastic, 1.5 * vRd, 1.0, 23.5 * (53.81 - ipeAv), 8356, 628.4 - ipeAv * 30 / 4},
        {"elastic, V = 1.5 VRd", Girder::TypeOfProof::elastic, 1.5 * vRd, 1.0, 23.5 * (53.81 - ipeAv), 8356 - 0.71 * 30 * 30 * 30 / 12,
         2 * (8356 - 0.71 * 30 * 30 * 30 / 12) / 30},
    };
    for (const Case& c : cases) {
        Beam* beam = makeBeam(nullptr, c.typeofproof);
        Forces* forces = keep(new Forces(5000, 0, c.v, 30, "Traeger", "beamforces"));
        GirderProof* proof = keep(new GirderProof(forces, beam, nullptr, "Traegernachweis"));
        EXPECT_NEAR(proof->rho, c.rho, 1e-12) << c.what;
        EXPECT_NEAR(proof->nRd, c.nRd, 1e-9) << c.what;
        EXPECT_NEAR(proof->iy, c.iy, 1e-9) << c.what;
        EXPECT_NEAR(proof->w, c.w, 1e-9) << c.what;
        EXPECT_NEAR(proof->mRd, 23.5 * c.w, 1e-9) << c.what;
        const double axialAndBending = std::fabs(5000 - c.v * 15) / (23.5 * c.w);
        const double shearRatio = std::fabs(c.v) / vRd;
        EXPECT_NEAR(proof->utilization, shearRatio > 1 ? std::max(axialAndBending, shearRatio) : axialAndBending,
                    1e-12)
            << c.what;
    }
}

TEST_F(MemberProofs, ColumnProofWithHoles) {
    // Two rows of M20 with 2 mm clearance: four holes of 22 mm in the 19 mm flange.
    std::vector<ProfileHole> holes;
    for (int i = 0; i < 4; ++i) holes.emplace_back(15 - 1.9 / 2, 1.9, 2.2);
    const double holeArea = 4 * 1.9 * 2.2;
    const double nu = 0.9 * (149.08 - holeArea) * 36 / 1.25;
    ASSERT_LT(nu, 23.5 * 149.08);  // the net section governs in tension
    Column* column = makeColumn();
    WebPlate* plate = keep(new WebPlate(WebPlate::Position::front, 1.0, 0, 30, 0.8, s235, column));
    const double vRd = hebAv * 23.5 / std::sqrt(3.0);
    struct Case {
        const char* what;
        double nsd, vsd;
        WebPlate const* plate;
        double shearArea, rho, nRd;
    } cases[] = {
        {"tension, net section governs", 1000, 0, nullptr, hebAv, 0, nu},
        {"compression, gross section", -1000, 0, nullptr, hebAv, 0, 23.5 * 149.08},
        {"tension and shear", 1000, 0.75 * vRd, nullptr, hebAv, 0.25, nu - 23.5 * 0.25 * hebAv},
        // The plate's breadth times the column web's own 11 mm.
        {"web plate adds shear area", -1000, 0, plate, hebAv + hebDc * 1.1, 0, 23.5 * 149.08},
    };
    for (const Case& c : cases) {
        Forces* forces = keep(new Forces(-2000, c.nsd, c.vsd, 30, "Stuetze oben", "columnforces"));
        GirderProof* proof = keep(new GirderProof(forces, column, holes, "Stuetzennachweis", c.plate));
        EXPECT_EQ(proof->holes.size(), 4u) << c.what;
        EXPECT_NEAR(proof->shearArea, c.shearArea, 1e-12) << c.what;
        EXPECT_NEAR(proof->nRd, c.nRd, 1e-9) << c.what;
        EXPECT_NEAR(proof->rho, c.rho, 1e-12) << c.what;
        // A HEB flange (23.5 * 30 * 1.9 = 1339.5 kN) is far below Nu: the holes do not enter bending.
        const double iy = 25170 - c.rho * 1.1 * 30 * 30 * 30 / 12;
        EXPECT_NEAR(proof->iy, iy, 1e-9) << c.what;
        EXPECT_NEAR(proof->utilization, std::fabs(c.nsd) / c.nRd + std::fabs(-2000 - c.vsd * 15) / (23.5 * 2 * iy / 30),
                    1e-12)
            << c.what;
    }
}

TEST_F(MemberProofs, ColumnHolesInBendingWhenFlangeOutweighsNetSection) {
    // A section whose area is small against its flange (A = 60 cm2 with a 30 x 1.9 flange), hogging
    // moment: fy b tf = 1339.5 kN exceeds Nu = 0.9 (60 - 16.72) 36 / 1.25 = 1121.8 kN.
    const double values[16] = {30, 30, 1.1, 1.9, 2.7, 0, 60, 0, 25170, 12.99, 1678, 1869, 8563, 570.9, 870.1, 185};
    IProfile section("THIN", values);
    std::vector<ProfileHole> holes;
    const double zHole = 15 - 1.9 / 2;
    for (int i = 0; i < 4; ++i) holes.emplace_back(zHole, 1.9, 2.2);
    const double a = 1.9 * 2.2;
    struct Case {
        Girder::TypeOfProof typeofproof;
        double iy, w;
    } cases[] = {
        // elastic: each hole's second moment taken about the axis upperFlangeCenter below the origin
        {Girder::TypeOfProof::elastic, 25170 - 4 * (2.2 * 1.9 * 1.9 * 1.9 / 12 + a * (zHole + zHole) * (zHole + zHole)),
         2 * (25170 - 4 * (2.2 * 1.9 * 1.9 * 1.9 / 12 + a * (2 * zHole) * (2 * zHole))) / 30},
        // plastic: each hole's first moment
        {Girder::TypeOfProof::plastic, 25170, 1869 - 4 * a * zHole},
    };
    for (const Case& c : cases) {
        Column* column = makeColumn(&section, c.typeofproof);
        Forces* forces = keep(new Forces(-2000, 500, 0, 30, "Stuetze oben", "columnforces"));
        GirderProof* proof = keep(new GirderProof(forces, column, holes, "Stuetzennachweis", nullptr));
        EXPECT_NEAR(proof->nRd, 0.9 * (60 - 4 * a) * 36 / 1.25, 1e-9);
        EXPECT_NEAR(proof->iy, c.iy, 1e-9) << Girder::typeofProof(c.typeofproof);
        EXPECT_NEAR(proof->w, c.w, 1e-9) << Girder::typeofProof(c.typeofproof);
    }
    // A sagging moment leaves the holes out of bending.
    Column* column = makeColumn(&section, Girder::TypeOfProof::plastic);
    Forces* forces = keep(new Forces(2000, 500, 0, 30, "Stuetze oben", "columnforces"));
    GirderProof* proof = keep(new GirderProof(forces, column, holes, "Stuetzennachweis", nullptr));
    EXPECT_NEAR(proof->w, 1869, 1e-9);
}

// Holes wider than the section leave it nothing: the resistances end at 0 and a force on the
// section fails it, where the net values would have been negative and passed.
TEST_F(MemberProofs, HolesWiderThanTheSectionLeaveNoResistance) {
    const double values[16] = {30, 30, 1.1, 1.9, 2.7, 0, 60, 0, 25170, 12.99, 1678, 1869, 8563, 570.9, 870.1, 185};
    IProfile section("THIN", values);
    // Four holes 20 cm wide in the 1.9 cm flange: 4 * 38 = 152 cm2 against A = 60 cm2, so
    // Nu = 0.9 (60 - 152) 36 / 1.25 < 0; plastic W = 1869 - 4 * 38 * 14.05 = -266.6 cm3.
    std::vector<ProfileHole> holes;
    for (int i = 0; i < 4; ++i) holes.emplace_back(15 - 1.9 / 2, 1.9, 20.0);
    Column* column = makeColumn(&section, Girder::TypeOfProof::plastic);
    Forces* forces = keep(new Forces(-2000, 500, 0, 30, "Stuetze oben", "columnforces"));
    GirderProof* proof = keep(new GirderProof(forces, column, holes, "Stuetzennachweis", nullptr));
    EXPECT_NEAR(proof->w, 1869 - 4 * 38 * 14.05, 1e-9);
    EXPECT_EQ(proof->nRd, 0.0);
    EXPECT_EQ(proof->mRd, 0.0);
    EXPECT_TRUE(std::isinf(proof->utilization)) << proof->utilization;
}

TEST_F(MemberProofs, MomentResistanceWithAndWithoutHaunch) {
    Beam* elastic = makeBeam(nullptr, Girder::TypeOfProof::elastic);
    Beam* plastic = makeBeam(nullptr, Girder::TypeOfProof::plastic);
    Haunch* haunch = keep(new Haunch(20, 40, 15, 0.8, 1.2, s235, elastic));
    // With the haunch: an I of depth 30 + 20 with the beam's flanges and web.
    const double d = 30 + 20 - 1.07;
    const double e = (d + 1.07) / 2;
    const double af = 15 * 1.07;
    struct Case {
        const char* what;
        double actual, expected;
    } cases[] = {
        {"elastic", elastic->mcRd(nullptr, nullptr), 23.5 * 557.1},
        {"plastic", plastic->mcRd(nullptr, nullptr), 23.5 * 628.4},
        {"elastic with haunch", elastic->mcRd(nullptr, haunch),
         23.5 * (2 * 15 * 1.07 * 1.07 * 1.07 / 12 + 0.71 * d * d * d / 12 + 2 * af * e * e) / e},
        {"plastic with haunch", plastic->mcRd(nullptr, haunch), 23.5 * (2 * af * e + 0.71 * d * d / 2)},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-9) << c.what;
    EXPECT_NEAR(e, 25.0, 1e-12);
}

TEST_F(MemberProofs, ProfileValues) {
    Column* column = makeColumn(nullptr, Girder::TypeOfProof::plastic);
    WebPlate* plate = keep(new WebPlate(WebPlate::Position::bothSides, 1.0, 0, 30, 0.8, s235, column));
    double iy = -1, w = -1, zero = -1, area = -1, shearArea = -1;
    column->profileValues(iy, w, zero, area, shearArea, nullptr, plate);
    EXPECT_DOUBLE_EQ(iy, 25170);
    EXPECT_DOUBLE_EQ(w, 1869);  // plastic
    EXPECT_EQ(zero, 0);
    EXPECT_DOUBLE_EQ(area, 149.08);
    // Plates on both sides add the breadth times the web's own thickness once.
    EXPECT_NEAR(shearArea, hebAv + hebDc * 1.1, 1e-12);
}

using WeldProofs = Calc1Parts;

TEST_F(WeldProofs, OneSidedWeldBetweenTwoSteels) {
    Weld* weld = keep(new Weld("Stegblechnaht", 0.5, 0));
    // 5 kN/cm across and 3 kN/cm along a 5 mm weld between S235 (20 mm) and S355 (10 mm).
    EXPECT_TRUE(weld->proofWeld(s235, s355, 2.0, 1.0, 5.0, 3.0));
    EXPECT_EQ(weld->steel1, s235);
    EXPECT_EQ(weld->steel2, s355);
    EXPECT_DOUBLE_EQ(weld->n, 5.0);
    EXPECT_DOUBLE_EQ(weld->v, 3.0);
    EXPECT_DOUBLE_EQ(weld->sigma, 5.0 / 0.5);
    EXPECT_DOUBLE_EQ(weld->tau, 3.0 / 0.5);
    // βw = min(0.8, 0.9), fu = min(36, 49): fvw,d = 36 / 0.8 / 1.25 / sqrt(3) = 20.78 kN/cm2.
    const double fvwd = 36 / 0.8 / 1.25 / std::sqrt(3.0);
    const double loadAtLimit = fvwd * 0.5;  // across only
    EXPECT_TRUE(weld->proofWeld(s235, s355, 2.0, 1.0, 0.99 * loadAtLimit, 0));
    EXPECT_FALSE(weld->proofWeld(s235, s355, 2.0, 1.0, 1.01 * loadAtLimit, 0));
}

TEST_F(WeldProofs, TwoSidedWeldCarriesTwice) {
    const double fvwd = 36 / 0.8 / 1.25 / std::sqrt(3.0);
    Weld* one = keep(new Weld("a", 0.4, 0));
    Weld* two = keep(new Weld("b", 0.4, 1));
    const double n = 1.5 * fvwd * 0.4;  // 1.5 times what one seam carries
    EXPECT_FALSE(one->proofWeld(s235, s235, 1.0, 1.0, n, 0));
    EXPECT_TRUE(two->proofWeld(s235, s235, 1.0, 1.0, n, 0));
    EXPECT_DOUBLE_EQ(two->sigma, n / 0.4 / 2);
    EXPECT_TRUE(two->proofWeld(s235, s235, 1.0, 1.0, 2 * 0.4 * n, 2 * 0.4 * n));
    EXPECT_TRUE(one->proofWeld(s235, s235, 1.0, 1.0, 0.4 * n, 0.4 * n));
    EXPECT_DOUBLE_EQ(two->sigma, one->sigma);
    EXPECT_DOUBLE_EQ(two->tau, one->tau);
}

TEST_F(WeldProofs, WeldWithoutThicknessFails) {
    Weld* weld = keep(new Weld("Stegblechnaht", 0.0, 0));
    EXPECT_FALSE(weld->proofWeld(s235, s355, 1.0, 1.0, 0, 0));
    EXPECT_FALSE(weld->proofOk);
    EXPECT_EQ(weld->steel1, s235);
    EXPECT_EQ(weld->steel2, s355);
}

TEST_F(WeldProofs, EndPlateWelds) {
    Beam* beam = makeBeam();
    EndPlate* plate = makeEndPlate();  // flange weld 6 mm, web weld 4 mm, both two-sided
    Forces* forces = keep(new Forces(8000, -50, 100, 30, "Traeger", "beamforces"));
    Joint::checkEndPlateWeld(plate, beam, forces);

    // Flange: the flange stress (with the moment at the column axis) over tf.
    const double nFlange = 1.07 * (-50 / 53.81 + 8000 / 557.1);
    // Web: the bending stress at the flange's inner face, and the shear over Av.
    const double nWeb = 0.71 * (-50 / 53.81 + (8000 / 557.1) * (15 - 1.07) / 15);
    const double vWeb = 0.71 * 100 / ipeAv;
    const double fvwd = 36 / 0.8 / 1.25 / std::sqrt(3.0);
    EXPECT_NEAR(plate->flangeweld->sigma, nFlange / 0.6 / 2, 1e-12);
    EXPECT_EQ(plate->flangeweld->tau, 0);
    EXPECT_NEAR(plate->webweld->sigma, nWeb / 0.4 / 2, 1e-12);
    EXPECT_NEAR(plate->webweld->tau, vWeb / 0.4 / 2, 1e-12);
    EXPECT_EQ(plate->flangeweld->proofOk, nFlange / 0.6 / 2 <= fvwd);
    EXPECT_TRUE(plate->flangeweld->proofOk);
    EXPECT_TRUE(plate->webweld->proofOk);

    // Twice the moment overloads the flange weld.
    Forces* heavy = keep(new Forces(20000, 0, 100, 30, "Traeger", "beamforces"));
    Joint::checkEndPlateWeld(plate, beam, heavy);
    EXPECT_NEAR(plate->flangeweld->sigma, 1.07 * 20000 / 557.1 / 0.6 / 2, 1e-12);
    EXPECT_FALSE(plate->flangeweld->proofOk);
}

TEST_F(WeldProofs, MinimumWeldThickness) {
    struct Case {
        const char* what;
        double a, t1, t2, t3, shortfall;
    } cases[] = {
        // sqrt(25 mm) - 0.5 = 4.5 mm
        {"4 mm next to 25 mm plates", 0.4, 2.5, 2.5, 2.5, (std::sqrt(25.0) - 0.5) / 10 - 0.4},
        {"5 mm next to 25 mm plates", 0.5, 2.5, 2.5, 2.5, 0},
        {"below 3 mm next to thin plates", 0.2, 0.4, 0.4, 0.4, 0.1},
        // the last thickness that asks for more decides, not the largest demand
        {"last failing thickness decides", 0.4, 3.6, 2.5, 1.0, (std::sqrt(25.0) - 0.5) / 10 - 0.4},
        {"thickness rule after the 3 mm minimum", 0.2, 1.0, 0.4, 0.4, (std::sqrt(10.0) - 0.5) / 10 - 0.2},
    };
    for (const Case& c : cases) {
        Weld* weld = keep(new Weld("Stegblechnaht", c.a, 0));
        EXPECT_NEAR(Joint::weldTooSmall(weld, c.t1, c.t2, c.t3), c.shortfall, 1e-12) << c.what;
    }
}

using FlangeStiffeners = Calc1Parts;

TEST_F(FlangeStiffeners, DistanceIsStrictHalfCentimetre) {
    struct Case {
        double a, b;
        bool in;
    } cases[] = {{1.0, 1.4, true}, {1.4, 1.0, true}, {1.5, 1.0, false}, {0.5, 1.0, false}, {0.51, 1.0, true},
                 {-14.0, -14.465, true}};
    for (const Case& c : cases) EXPECT_EQ(Joint::isInDistance(c.a, c.b), c.in) << c.a << " " << c.b;
}

TEST_F(FlangeStiffeners, LastMatchWinsAtEachFlange) {
    Beam* beam = makeBeam();
    Column* column = makeColumn();
    // IPE 300 flange centres at +-(15 - 1.07/2) = +-14.465.
    auto stiffener = [&](double z) { return keep(new HStiffener(1.0, 13.0, z, 0.5, s235, beam, column)); };
    HStiffener* upper1 = stiffener(14.465 + 0.49);
    HStiffener* upper2 = stiffener(14.465 - 0.4);
    HStiffener* outside = stiffener(14.465 + 0.6);
    HStiffener* lower1 = stiffener(-14.465 - 0.3);
    HStiffener* lower2 = stiffener(-14.465);
    HStiffener* haunchFlange = stiffener(-15 - 20 + 0.2);
    HStiffener* middle = stiffener(0);

    std::vector<HStiffener*> all = {upper1, upper2, outside, lower1, lower2, haunchFlange, middle};
    HStiffener* up = nullptr;
    HStiffener* low = nullptr;
    Joint::getFlangeStiffener(up, low, all, beam, nullptr);
    EXPECT_EQ(up, upper2);
    EXPECT_EQ(low, lower2);
    EXPECT_EQ(Joint::getUpperFlangeStiffener(all, beam), upper2);
    EXPECT_EQ(Joint::getLowerFlangeStiffener(all, beam, nullptr), lower2);

    // With a haunch 20 cm deep the compression flange is at z = -15 - 20.
    Haunch* haunch = keep(new Haunch(20, 40, 15, 0.8, 1.2, s235, beam));
    EXPECT_EQ(Joint::getLowerFlangeStiffener(all, beam, haunch), haunchFlange);
    EXPECT_EQ(Joint::getLowerFlangeStiffener({upper1, lower2}, beam, haunch), nullptr);

    // Nothing in reach, or no stiffeners at all: both null.
    up = low = middle;
    Joint::getFlangeStiffener(up, low, {}, beam, nullptr);
    EXPECT_EQ(up, nullptr);
    EXPECT_EQ(low, nullptr);
    EXPECT_EQ(Joint::getUpperFlangeStiffener({lower1}, beam), nullptr);
}

}  // namespace
}  // namespace calc1
