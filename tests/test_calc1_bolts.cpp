// Bolt rows: summed resistances, the bearing, shear and interaction proofs against the column
// flange and the end plate, and the stiffness coefficients k4, k5, k10 and keff.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/test_calc1_fixture.h"

namespace calc1 {
namespace {

using BoltRowFormulas = Calc1Parts;

TEST_F(BoltRowFormulas, SummedResistancesOfTwoAndFourBolts) {
    // M20 10.9: A 3.1416, As 2.45, dm 3.3515; grade αv 0.5, fub 100. S235 plate fu 36.
    // Shear through the thread: αv with the stress area, 0.5 * 100 * 2.45 / 1.25 = 98.0 kN per bolt.
    const double fvRd = 98.0;
    const double ftRd = 0.9 * 100 * 2.45 / 1.25;
    const double bpRd20 = 1.8849555921538759 * 3.3515 * 2.0 * 36 / 1.25;
    const double bpRd08 = 1.8849555921538759 * 3.3515 * 0.8 * 36 / 1.25;
    ASSERT_LT(bpRd08, ftRd);  // the thin plate punches before the bolt fails
    TwoBoltRow* two = twoBoltRow(10.0);
    FourBoltRow* four = fourBoltRow(10.0, 3.0, 8.0);
    struct Case {
        const char* what;
        double actual, expected;
    } cases[] = {
        {"two fvRdSum", two->fvRdSum(), 2 * fvRd},
        {"two ftRdSum", two->ftRdSum(), 2 * ftRd},
        {"two bpRdSum", two->bpRdSum(2.0, s235), 2 * bpRd20},
        {"two tension, bolt governs", two->tensionResistanceSum(2.0, s235), 2 * ftRd},
        {"two tension, punching governs", two->tensionResistanceSum(0.8, s235), 2 * bpRd08},
        {"four fvRdSum", four->fvRdSum(), 4 * fvRd},
        {"four ftRdSum", four->ftRdSum(), 4 * ftRd},
        {"four bpRdSum", four->bpRdSum(2.0, s235), 4 * bpRd20},
        {"four tension, punching governs", four->tensionResistanceSum(0.8, s235), 4 * bpRd08},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-9) << c.what;
    EXPECT_EQ(two->numberOfBolts(), 2);
    EXPECT_EQ(four->numberOfBolts(), 4);
}

TEST_F(BoltRowFormulas, ProofAgainstEndPlateOfExtendedRow) {
    // The extension row of a 20 mm S235 end plate: 40 mm to the plate edge above (e1), 30 mm to the
    // side edge (e2), 85 mm to the row below (p1), bolts 100 mm apart; 50 kN of shear, in tension.
    TwoBoltRow* row = twoBoltRow(18.5);
    row->fvEd = 50;
    const bool ok = row->proofBolt2(s235, 2.0, 8.5, 4.0, 3.0);

    const double d0 = 2.0 + 0.2;
    const double alphaB = std::min({100.0 / 36, 1.0, 4.0 / (3 * d0), 8.5 / (3 * d0) - 0.25});  // e1 governs
    EXPECT_NEAR(alphaB, 4.0 / 6.6, 1e-12);
    const double k1 = std::min({2.8 * 3.0 / d0 - 1.7, 1.4 * 10.0 / d0 - 1.7, 2.5});  // edge distance governs
    EXPECT_NEAR(k1, 2.8 * 3.0 / 2.2 - 1.7, 1e-12);
    const double fbRd = 2 * k1 * alphaB * 36 * 2.0 * 2.0 / 1.25;
    const double fvRdSum = 2 * 0.5 * 100 * 2.45 / 1.25;

    EXPECT_NEAR(row->fbRdBeam, fbRd, 1e-9);
    EXPECT_NEAR(row->fvUtilization, 50 / fvRdSum, 1e-12);
    EXPECT_NEAR(row->bearingUtilizationBeam, 50 / fbRd, 1e-12);
    EXPECT_NEAR(row->interactionBeam, 50 / std::min(fvRdSum, fbRd) + 1 / 1.4, 1e-12);
    EXPECT_DOUBLE_EQ(row->ftUtilization, 1.0);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(row->beamProofOk);
    // The column side is untouched by the end-plate proof.
    EXPECT_EQ(row->fbRdColumn, 0);
    EXPECT_FALSE(row->columnProofOk);
}

TEST_F(BoltRowFormulas, ProofEdgeCases) {
    const double d0 = 2.2;
    const double lowest = 1000000;
    struct Case {
        const char* what;
        double posy1;
        bool tension;
        double fvEd;
        BaseSteel const* steel;
        double t, p1, e1, e2;
        double fbRd;         // expected bearing resistance
        double interaction;  // expected interaction ratio
        bool ok;
    } cases[] = {
        // Wide edge and bolt spacing: k1 stops at 2.5. The lowest row on the column side (e1 = 100,
        // p1 = 1 000 000) has αb = min(fub/fu, 1) = 1.
        {"k1 capped, lowest row", 10.0, true, 50, s235, 1.9, lowest, 100, 10.0,
         2 * 2.5 * 1.0 * 36 * 2.0 * 1.9 / 1.25, 50 / (2 * 0.5 * 100 * 2.45 / 1.25) + 1 / 1.4, true},
        // p1 governs αb: p1 / (3 d0) - 1/4.
        {"pitch governs alphaB", 5.0, true, 50, s235, 2.0, 5.0, 100, 3.0,
         2 * (2.8 * 3.0 / d0 - 1.7) * (5.0 / (3 * d0) - 0.25) * 36 * 2.0 * 2.0 / 1.25,
         // FbRd = 2 * 2.118 * 0.5076 * 36 * 2 * 2 / 1.25 = 247.7 kN is above the bolts' 2 * 98 kN in shear.
         50 / (2 * 0.5 * 100 * 2.45 / 1.25) + 1 / 1.4, true},
        // 0.45 of the shear resistance passes alone but fails with the tension term ...
        {"tension term fails the row", 10.0, true, 0.45 * 2 * 0.5 * 100 * 2.45 / 1.25, s235, 1.9, lowest, 100,
         10.0, 2 * 2.5 * 36 * 2.0 * 1.9 / 1.25, 0.45 + 1 / 1.4, false},
        // ... and a row without tension has no such term.
        {"row without tension", 10.0, false, 0.45 * 2 * 0.5 * 100 * 2.45 / 1.25, s235, 1.9, lowest, 100, 10.0,
         2 * 2.5 * 36 * 2.0 * 1.9 / 1.25, 0.45, true},
        // A plate of exactly 4 cm takes fu for thin parts (S275: 43), a thicker one the other (41).
        {"4 cm plate", 10.0, true, 10, s275, 4.0, lowest, 100, 10.0, 2 * 2.5 * 1.0 * 43 * 2.0 * 4.0 / 1.25,
         10 / (2 * 0.5 * 100 * 2.45 / 1.25) + 1 / 1.4, true},
        {"4.01 cm plate", 10.0, true, 10, s275, 4.01, lowest, 100, 10.0, 2 * 2.5 * 1.0 * 41 * 2.0 * 4.01 / 1.25,
         10 / (2 * 0.5 * 100 * 2.45 / 1.25) + 1 / 1.4, true},
    };
    for (const Case& c : cases) {
        TwoBoltRow* row = twoBoltRow(10.0, c.posy1, nullptr, c.tension);
        row->fvEd = c.fvEd;
        row->ftUtilization = 0.3;  // left alone by a row without tension
        const bool ok = row->proofBolt1(c.steel, c.t, c.p1, c.e1, c.e2);
        EXPECT_NEAR(row->fbRdColumn, c.fbRd, 1e-9) << c.what;
        EXPECT_NEAR(row->interactionColumn, c.interaction, 1e-12) << c.what;
        EXPECT_NEAR(row->bearingUtilizationColumn, c.fvEd / c.fbRd, 1e-12) << c.what;
        EXPECT_DOUBLE_EQ(row->ftUtilization, c.tension ? 1.0 : 0.3) << c.what;
        EXPECT_EQ(ok, c.ok) << c.what;
        EXPECT_EQ(row->columnProofOk, c.ok) << c.what;
    }
}

TEST_F(BoltRowFormulas, FourBoltBearingTakesOuterAndInnerBolts) {
    // Inner bolts 20 mm, outer bolts 90 mm from the web; the plate edge 95 mm beyond the inner bolts
    // (the caller's e2 = bp/2 - posy1), so 25 mm beyond the outer bolts, which is what they bear against.
    FourBoltRow* row = fourBoltRow(10.0, 2.0, 9.0);
    row->fvEd = 100;
    row->proofBolt2(s235, 2.0, 1000000, 100, 9.5);
    const double d0 = 2.2;
    const double k1Outer = std::min({2.8 * 2.5 / d0 - 1.7, 1.4 * (9.0 - 2.0) / d0 - 1.7, 2.5});  // edge
    const double k1Inner = std::min(1.4 * std::min(9.0 - 2.0, 2 * 2.0) / d0 - 1.7, 2.5);  // across the web
    EXPECT_NEAR(k1Outer, 2.8 * 2.5 / d0 - 1.7, 1e-12);
    EXPECT_NEAR(k1Inner, 1.4 * 4.0 / d0 - 1.7, 1e-12);
    const double fbRd = 2 * 1.0 * 36 * 2.0 * 2.0 * (k1Outer + k1Inner) / 1.25;
    EXPECT_NEAR(row->fbRdBeam, fbRd, 1e-9);
    const double fvRdSum = 4 * 0.5 * 100 * 2.45 / 1.25;
    EXPECT_NEAR(row->fvUtilization, 100 / fvRdSum, 1e-12);
    EXPECT_NEAR(row->bearingUtilizationBeam, 100 / fbRd, 1e-12);
    EXPECT_NEAR(row->interactionBeam, 100 / std::min(fvRdSum, fbRd) + 1 / 1.4, 1e-12);
    EXPECT_EQ(row->beamProofOk, row->interactionBeam <= 1.0);
}

TEST_F(BoltRowFormulas, StiffnessCoefficients) {
    TwoBoltRow* row = twoBoltRow(18.5);
    row->leffColumn = 14.4;
    row->tColumnFlange = 1.9;
    row->mColumn = 2.29;
    row->leffBeam = 8.0;
    row->tEndPlate = 2.0;
    row->mBeam = 2.82;
    // Column flange inner face at 150 - 19 mm, end plate outer face at 150 + 20 mm.
    row->clampInner = 13.1;
    row->clampOuter = 17.0;

    const double k4 = 0.9 * 14.4 * 1.9 * 1.9 * 1.9 / (2.29 * 2.29 * 2.29);
    const double k5 = 0.9 * 8.0 * 2.0 * 2.0 * 2.0 / (2.82 * 2.82 * 2.82);
    // Stress area over the grip with both 4 mm washers plus half of head k and nut m:
    // 1.6 * 2.45 / (3.9 + 0.8 + 1.45) = 0.63740 cm.
    const double k10 = 1.6 * 2.45 / ((17.0 - 13.1) + 2 * 0.4 + (1.3 + 1.6) / 2);
    EXPECT_NEAR(row->k4(), k4, 1e-12);
    EXPECT_NEAR(row->k5(), k5, 1e-12);
    EXPECT_NEAR(row->k10(), k10, 1e-12);

    EXPECT_NEAR(row->keffColumnBeamJoint(5.0), 1 / (1 / k10 + 1 / k5 + 1 / 5.0 + 1 / k4), 1e-12);
    EXPECT_DOUBLE_EQ(row->k3, 5.0);
    EXPECT_NEAR(row->keff, 1 / (1 / k10 + 1 / k5 + 1 / 5.0 + 1 / k4), 1e-12);
    EXPECT_NEAR(row->keffBeamBeamJoint(), 1 / (1 / k5 + 1 / k10), 1e-12);
    EXPECT_NEAR(row->keff, 1 / (1 / k5 + 1 / k10), 1e-12);
}

TEST_F(BoltRowFormulas, RowWithoutTStubOnOneSideAddsNoStiffness) {
    // A row without a column-side (mColumn 0) or end-plate-side (mBeam 0) T-stub, or with its bolts
    // inside the web (m < 0): k4 or k5 is 0 instead of 0/0 or a negative stiffness, and the row's
    // effective stiffness is 0, not NaN or below 0.
    struct Case {
        const char* what;
        double mColumn, mBeam, leff;
    } cases[] = {
        {"no column T-stub", 0, 2.82, 1e9},
        {"no end-plate T-stub", 2.29, 0, 1e9},
        {"neither", 0, 0, 0},
        // A row at y1 = 0: its bolts sit inside the web's root, m = 0 - 0.55 - 0.8 * 2.7 < 0.
        {"bolts inside the column web's root", -2.71, 2.82, 1e9},
        {"bolts inside the beam web's root", 2.29, -0.92, 1e9},
    };
    for (const Case& c : cases) {
        TwoBoltRow* row = twoBoltRow(10.0);
        row->mColumn = c.mColumn;
        row->mBeam = c.mBeam;
        row->leffColumn = c.leff;
        row->leffBeam = c.leff;
        row->tColumnFlange = c.mColumn == 0 ? 0 : 1.9;
        row->tEndPlate = c.mBeam == 0 ? 0 : 2.0;
        row->clampInner = 13.1;
        row->clampOuter = 17.0;
        if (c.mColumn <= 0) {
            EXPECT_EQ(row->k4(), 0) << c.what;
        }
        if (c.mBeam <= 0) {
            EXPECT_EQ(row->k5(), 0) << c.what;
        }
        EXPECT_EQ(row->keffColumnBeamJoint(5.0), 0) << c.what;
        EXPECT_EQ(row->keff, 0) << c.what;
    }
}

}  // namespace
}  // namespace calc1
