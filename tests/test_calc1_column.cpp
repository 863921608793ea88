// Column web and flange formulas, the supplementary web plate's contributions and the plastic
// moment of a column stiffener.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/test_calc1_fixture.h"

namespace calc1 {
namespace {

using ColumnFormulas = Calc1Parts;

// HEB 300: h 30, b 30, tw 1.1, tf 1.9, r 2.7, A 149.08.
const double hebDc = 30 - 2 * (1.9 + 2.7);
const double hebAv = 149.08 - 2 * 30 * 1.9 + (1.1 + 2 * 2.7) * 1.9;

TEST_F(ColumnFormulas, WebAndFlange) {
    Column* column = makeColumn();
    WebPlate* plate = keep(new WebPlate(WebPlate::Position::front, 1.0, 10.0, 30.0, 0.8, s235, column));
    EXPECT_DOUBLE_EQ(column->webThickness(), 1.1);
    EXPECT_DOUBLE_EQ(column->webThicknessSum(nullptr), 1.1);
    EXPECT_DOUBLE_EQ(column->webThicknessSum(plate), 1.1 + 1.0);
    EXPECT_NEAR(column->mplRdFlange(), 0.25 * 30 * 1.9 * 1.9 * 23.5, 1e-9);
}

TEST_F(ColumnFormulas, OmegaOverTransformationParameter) {
    Column* column = makeColumn();
    const double beff = 20.0;
    const double omega1 = 1 / std::sqrt(1 + 1.3 * std::pow(beff * 1.1 / hebAv, 2));
    const double omega2 = 1 / std::sqrt(1 + 5.2 * std::pow(beff * 1.1 / hebAv, 2));
    EXPECT_NEAR(column->omega1(beff, nullptr), omega1, 1e-12);
    EXPECT_NEAR(column->omega2(beff, nullptr), omega2, 1e-12);
    struct Case {
        double beta, omega;
    } cases[] = {
        {0.3, 1.0},
        {0.5, 1.0},
        {0.75, omega1 + 2 * (1 - 0.75) * (1 - omega1)},
        {1.0, omega1},  // the one-sided joint
        {1.5, omega1 + (1.5 - 1) * (omega2 - omega1)},
        {2.0, omega2},
        {3.0, omega2},
    };
    for (const Case& c : cases) {
        column->beta = c.beta;
        EXPECT_NEAR(column->omega(beff, nullptr), c.omega, 1e-12) << "beta " << c.beta;
    }

    // Web plates on both sides add the plate breadth times the column web's thickness, once.
    column->beta = 1.0;
    WebPlate* plate = keep(new WebPlate(WebPlate::Position::bothSides, 1.0, 10.0, 30.0, 0.8, s235, column));
    EXPECT_NEAR(column->omega(beff, plate), 1 / std::sqrt(1 + 1.3 * std::pow(beff * 1.1 / (hebAv + hebDc * 1.1), 2)),
                1e-12);
}

TEST_F(ColumnFormulas, StiffnessCoefficients) {
    Column* column = makeColumn();
    // Plates on both sides: k1 takes the plate's breadth times the column web's thickness once, k2
    // the plate thickness once.
    WebPlate* plate = keep(new WebPlate(WebPlate::Position::bothSides, 1.0, 10.0, 30.0, 0.8, s235, column));
    const double beff = 20.0;
    const double z = 25.0;
    struct Case {
        const char* what;
        double actual, expected;
    } cases[] = {
        {"k1 rigid", column->k1(z, true, nullptr), 1e9},
        {"k1", column->k1(z, false, nullptr), 0.38 * hebAv / (1.0 * z)},
        {"k1 with plate", column->k1(z, false, plate), 0.38 * (hebAv + hebDc * 1.1) / (1.0 * z)},
        {"k2 rigid", column->k2(beff, true, plate), 1e9},
        {"k2", column->k2(beff, false, nullptr), 0.7 * beff * 1.1 / hebDc},
        {"k2 with plate", column->k2(beff, false, plate), 0.7 * beff * (1.1 + 1.0) / hebDc},
        {"k3", column->k3(beff, nullptr), 0.7 * beff * 1.1 / hebDc},
        // weld 0.8 >= 1.0 / sqrt(2), S235: factor 1.4 on the web's own thickness
        {"k3 with plate", column->k3(beff, plate), 0.7 * beff * 1.1 * 1.4 / hebDc},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-9) << c.what;
}

TEST_F(ColumnFormulas, WebPlateAreaAndWidth) {
    Column* column = makeColumn();
    struct Case {
        WebPlate::Position position;
        double av;
    } cases[] = {
        // The plate's breadth dc times the web's own 11 mm, whatever the plate's 12 mm, and a second
        // plate on the other side adds nothing more.
        {WebPlate::Position::front, hebDc * 1.1},
        {WebPlate::Position::back, hebDc * 1.1},
        {WebPlate::Position::bothSides, hebDc * 1.1},
    };
    for (const Case& c : cases) {
        WebPlate* plate = keep(new WebPlate(c.position, 1.2, 10.0, 30.0, 0.8, s235, column));
        EXPECT_NEAR(plate->b(), hebDc, 1e-12);
        EXPECT_NEAR(plate->av(), c.av, 1e-12) << "position " << WebPlate::positionText(c.position);
    }
}

TEST_F(ColumnFormulas, FactorCrossTensionAtItsLimits) {
    Column* column = makeColumn();
    const double ts = 1.5;
    const double limit = ts / std::sqrt(2.0);
    struct Case {
        const char* what;
        WebPlate::Position position;
        double a;
        BaseSteel const* steel;
        double factor;
    } cases[] = {
        {"a = ts/sqrt2, S235", WebPlate::Position::front, limit, s235, 1.4},
        {"a = ts/sqrt2, S275", WebPlate::Position::back, limit, s275, 1.4},
        {"a = ts/sqrt2, S355", WebPlate::Position::bothSides, limit, s355, 1.4},
        {"a = ts/sqrt2, S420", WebPlate::Position::front, limit, s420, 1.3},
        {"a = ts/sqrt2, S460", WebPlate::Position::front, limit, s460, 1.3},
        {"thinner weld", WebPlate::Position::front, limit - 0.01, s235, 1.0},
        {"a = ts, one plate in front", WebPlate::Position::front, ts, s235, 1.5},
        {"a = ts, one plate behind", WebPlate::Position::back, ts, s460, 1.5},
        {"a = ts, plates on both sides", WebPlate::Position::bothSides, ts, s235, 2.0},
        {"a > ts", WebPlate::Position::bothSides, ts + 0.5, s235, 2.0},
    };
    for (const Case& c : cases) {
        WebPlate* plate = keep(new WebPlate(c.position, ts, 10.0, 30.0, c.a, c.steel, column));
        EXPECT_DOUBLE_EQ(plate->factorCrossTension(), c.factor) << c.what;
    }
}

TEST_F(ColumnFormulas, StiffenerPlasticMomentAtItsThickness) {
    Beam* beam = makeBeam();
    Column* column = makeColumn();
    HStiffener* usual = keep(new HStiffener(1.5, 13.0, 14.465, 0.5, s235, beam, column));
    EXPECT_NEAR(usual->mplRd(), 0.25 * (2 * 13.0) * 1.5 * 1.5 * 23.5, 1e-9);
    // Above 4 cm the steel's reduced yield strength (S355: 33.5).
    HStiffener* thick = keep(new HStiffener(4.5, 13.0, 14.465, 0.5, s355, beam, column));
    EXPECT_NEAR(thick->mplRd(), 0.25 * (2 * 13.0) * 4.5 * 4.5 * 33.5, 1e-9);
}

}  // namespace
}  // namespace calc1
