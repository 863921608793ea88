// Rotational stiffness of a variant and its moment-rotation curve.

#include <cmath>

#include "calc/Stiffness.h"
#include "test_calc2_fixture.h"

TEST(Calc2Stiffness, SpringsInSeriesAtTheLeverArm) {
    // k1 = 20, k2 = 10, k3 = 5, k4 = 20, k5 = 10, k10 = 10 cm, z = 30 cm:
    // Σ 1/k = 0.05 + 0.1 + 0.2 + 0.05 + 0.1 + 0.1 = 0.6; Sj,ini = 21000 * 900 / 0.6.
    EXPECT_NEAR(JOINT_STIFFNESS::initialStiffness(30, {20, 10, 5, 20, 10, 10}), 31500000.0, 1e-6);
    // A rigid k2 adds practically nothing: 21000 * 900 / (0.5 + 1e-9).
    EXPECT_NEAR(JOINT_STIFFNESS::initialStiffness(30, {20, 1e9, 5, 20, 10, 10}), 21000.0 * 900 / 0.5, 1e-1);
    // A spring without stiffness leaves none.
    EXPECT_EQ(JOINT_STIFFNESS::initialStiffness(30, {20, 10, 0}), 0);
    // The secant stiffness at the resistance: 1.5^2.7 = 2.98845...
    EXPECT_NEAR(JOINT_STIFFNESS::secantStiffness(31500000.0), 31500000.0 / std::pow(1.5, 2.7), 1e-6);
}

class Calc2Curve : public Calc2Joint {
public:
    void SetUp() override {
        Calc2Joint::SetUp();
        makeJoint("IPE300", "HEB300", 2000, 0, 20);
        makeModel();
    }
};

TEST_F(Calc2Curve, VariantStiffnessAndItsSecant) {
    addRow(8);
    model->calc();
    ASSERT_GT(model->z, 0);
    EXPECT_GT(model->sjIni, 0);
    EXPECT_NEAR(model->sj, model->sjIni / std::pow(1.5, 2.7), 1e-6);
    EXPECT_EQ(model->keq, 0);  // one row: no equivalent spring

    addRow(0);
    model->calc();
    EXPECT_GT(model->keq, 0);
    EXPECT_GT(model->sjIni, 0);
}

TEST_F(Calc2Curve, WithoutLeverArmTheJointHasNoStiffness) {
    addRow(8);
    addRow(0);
    model->calc();
    ASSERT_GT(model->k1, 0);
    // Now no row transmits moment: no lever arm, and the coefficients stay cleared.
    for (BoltRow* r : model->rows) r->bendingmoment = false;
    model->calc();
    EXPECT_EQ(model->z, 0);
    EXPECT_EQ(model->sjIni, 0);
    EXPECT_EQ(model->sj, 0);
    for (double k : {model->k1, model->k2, model->k3, model->k4, model->k5, model->k10, model->keq}) EXPECT_EQ(k, 0);
}

TEST_F(Calc2Curve, CurvePointsUpToFiftyNineSixtiethsOfTheResistance) {
    model->mjRd = 600;
    model->sjIni = 1e6;
    model->curveNumber = 3;
    MPhiCurve curve;
    ASSERT_TRUE(model->curve(curve));
    EXPECT_EQ(curve.label, "A");
    EXPECT_EQ(curve.number, 3);
    ASSERT_EQ(curve.rotation.size(), 22u);
    ASSERT_EQ(curve.moment.size(), 22u);
    struct Point {
        int index;
        double moment, rotation;
    };
    // Linear up to 2/3 M = 400; then Mi = 400 + i/20 * 200 at rotation Mi (1.5 Mi/600)^2.7 / 1e6.
    const Point points[] = {
        {0, 0, 0},
        {1, 400, 400 / 1e6},
        {2, 400, 400 / 1e6},
        {12, 500, 500 * std::pow(1.5 * 500 / 600, 2.7) / 1e6},
        {21, 590, 590 * std::pow(1.5 * 590 / 600, 2.7) / 1e6},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.index);
        EXPECT_NEAR(curve.moment[p.index], p.moment, 1e-9);
        EXPECT_NEAR(curve.rotation[p.index], p.rotation, 1e-15);
    }
}

TEST_F(Calc2Curve, CurveWithoutResistanceOrStiffnessStaysAtTheOrigin) {
    struct Case {
        double mjRd, sjIni;
    };
    for (const Case& c : {Case{0, 1e6}, Case{600, 0}, Case{0, 0}}) {
        model->mjRd = c.mjRd;
        model->sjIni = c.sjIni;
        MPhiCurve curve;
        ASSERT_TRUE(model->curve(curve));
        ASSERT_EQ(curve.rotation.size(), 22u);
        ASSERT_EQ(curve.moment.size(), 22u);
        for (int i = 0; i < 22; ++i) {
            EXPECT_EQ(curve.rotation[i], 0);
            EXPECT_EQ(curve.moment[i], 0);
        }
    }
}
