// Joint components: row groups, reconciliation of the T-stub resistances, lever arm, and the
// resistances of the compression and shear components.

#include <cmath>
#include <memory>

#include "calc/TStub.h"
#include "model/Joint.h"
#include "test_calc2_fixture.h"

namespace {

const double tol = 1e-9;

class Calc2Components : public Calc2Joint {
public:
    void SetUp() override {
        Calc2Joint::SetUp();
        makeModel();
    }

    // A T-stub standing for a computed one: only its rows and its resistance matter here.
    TStub* stub(std::vector<BoltRow*> rows, double ftRd) {
        std::vector<BoltRow*> none;
        stubs.emplace_back(new TStub(beam, 30.0, endPlate, model->rows, none));
        TStub* t = stubs.back().get();
        t->rows = rows;
        t->ftRd = ftRd;
        return t;
    }

    std::vector<std::unique_ptr<TStub>> stubs;
};

std::vector<std::vector<double>> positions(const std::vector<std::vector<BoltRow*>>& groups) {
    std::vector<std::vector<double>> out;
    for (const auto& g : groups) {
        out.emplace_back();
        for (BoltRow* r : g) out.back().push_back(r->posz);
    }
    return out;
}

}  // namespace

TEST_F(Calc2Components, RowGroupsAreTheGrowingRunsOfTensionRowsFromEachStart) {
    struct Case {
        const char* name;
        std::vector<bool> moment;  // of the rows at 25, 15, 5
        std::vector<std::vector<double>> groups;
    };
    const Case cases[] = {
        {"three tension rows", {true, true, true}, {{25}, {25, 15}, {25, 15, 5}, {15}, {15, 5}, {5}}},
        // The middle row carries no moment: it is in no group and starts none (a start there would
        // repeat the lower row's groups, and the group limit would reach only one of the copies).
        {"middle row without moment", {true, false, true}, {{25}, {25, 5}, {5}}},
        {"top row without moment", {false, true, true}, {{15}, {15, 5}, {5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->rows.clear();
        // Given out of order: sorting puts the highest row first and numbers the rows.
        BoltRow* low = addRow(5);
        BoltRow* high = addRow(25);
        BoltRow* mid = addRow(15);
        high->bendingmoment = c.moment[0];
        mid->bendingmoment = c.moment[1];
        low->bendingmoment = c.moment[2];
        low->leffColumn = 3;
        Joint::sort(model->rows);
        ASSERT_EQ(model->rows, (std::vector<BoltRow*>{high, mid, low}));
        EXPECT_EQ(high->rowIndex, 0);
        EXPECT_EQ(mid->rowIndex, 1);
        EXPECT_EQ(low->rowIndex, 2);

        std::vector<std::vector<BoltRow*>> groups;
        Joint::generateTStubs(groups, model->rows);
        EXPECT_EQ(positions(groups), c.groups);
        // Every row starts the new calculation without a length found.
        EXPECT_EQ(low->leffColumn, 1e9);
        EXPECT_EQ(low->leffBeam, 1e9);
    }
}

TEST_F(Calc2Components, PairingLimitsBothSidesToTheWeakerSingleRowTStub) {
    BoltRow* r1 = addRow(10);
    BoltRow* r2 = addRow(5);
    struct Case {
        double endPlate, column, expected;
    };
    const Case cases[] = {{100, 80, 80}, {70, 90, 70}};
    for (const Case& c : cases) {
        TStub* s = stub({r1}, c.endPlate);
        TStub* t = stub({r1}, c.column);
        std::vector<TStub*> plateSide{s};
        std::vector<TStub*> columnSide{t};
        Joint::alignTStubRows(plateSide, columnSide);
        EXPECT_DOUBLE_EQ(s->ftRd, c.expected);
        EXPECT_DOUBLE_EQ(t->ftRd, c.expected);
    }
    // Without a partner on the column side, and for a group, nothing changes.
    TStub* single = stub({r2}, 100);
    TStub* group = stub({r1, r2}, 150);
    TStub* other = stub({r1}, 20);
    std::vector<TStub*> plateSide{single, group};
    std::vector<TStub*> columnSide{other};
    Joint::alignTStubRows(plateSide, columnSide);
    EXPECT_DOUBLE_EQ(single->ftRd, 100);
    EXPECT_DOUBLE_EQ(group->ftRd, 150);
    EXPECT_DOUBLE_EQ(other->ftRd, 20);
}

TEST_F(Calc2Components, GroupLimitsTheLastRowOfEachGroup) {
    BoltRow* r1 = addRow(20);
    BoltRow* r2 = addRow(10);
    struct Case {
        double row1, row2, group, expectedRow2;
    };
    const Case cases[] = {
        {100, 90, 150, 150 - 100},  // the group {1} takes 100, row 2 keeps the rest
        {100, 90, 80, 0},           // a negative rest is no resistance
        {100, 90, 200, 90},         // the group does not govern
    };
    for (const Case& c : cases) {
        TStub* g = stub({r1, r2}, c.group);
        TStub* s1 = stub({r1}, c.row1);
        TStub* s2 = stub({r2}, c.row2);
        std::vector<TStub*> list{g, s1, s2};
        Joint::alignTStubGroups(list);
        EXPECT_EQ(list, (std::vector<TStub*>{s1, s2, g}));  // fewer rows first, else as built
        EXPECT_DOUBLE_EQ(s1->ftRd, c.row1);
        EXPECT_DOUBLE_EQ(s2->ftRd, c.expectedRow2);
        EXPECT_DOUBLE_EQ(g->ftRd, c.group);
    }
}

TEST_F(Calc2Components, GroupsAreReconciledFromTheLargestDown) {
    BoltRow* r1 = addRow(20);
    BoltRow* r2 = addRow(10);
    BoltRow* r3 = addRow(0);
    TStub* g123 = stub({r1, r2, r3}, 200);
    TStub* g12 = stub({r1, r2}, 150);
    TStub* s1 = stub({r1}, 100);
    TStub* g23 = stub({r2, r3}, 150);
    TStub* s2 = stub({r2}, 100);
    TStub* s3 = stub({r3}, 100);
    std::vector<TStub*> list{g123, g12, s1, g23, s2, s3};
    Joint::alignTStubGroups(list);
    EXPECT_EQ(list, (std::vector<TStub*>{s1, s2, s3, g12, g23, g123}));
    // {1,2,3}: {1,2} 150 + row 3 100 > 200, row 3 = 200 - 150 = 50.
    // {2,3}: row 2 100 + row 3 50 = 150, not more than 150.
    // {1,2}: row 1 100 + row 2 100 > 150, row 2 = 150 - 100 = 50.
    EXPECT_DOUBLE_EQ(s1->ftRd, 100);
    EXPECT_DOUBLE_EQ(s2->ftRd, 50);
    EXPECT_DOUBLE_EQ(s3->ftRd, 50);
}

TEST_F(Calc2Components, RowsTakeTheirForceOnlyFromTheirOwnSingleRowTStub) {
    BoltRow* r1 = addRow(20);
    BoltRow* r2 = addRow(10);
    BoltRow* r3 = addRow(0);
    for (BoltRow* r : model->rows) r->ftRdTStub = r->ftEd = 77;  // left from an earlier calculation
    std::vector<TStub*> plateSide{stub({r1}, 120), stub({r2, r3}, 150), stub({r3}, 90)};
    Joint::transferForcesFromTStubsToBolts(plateSide, model->rows);
    EXPECT_DOUBLE_EQ(r1->ftRdTStub, 120);
    EXPECT_DOUBLE_EQ(r1->ftEd, 120);
    EXPECT_DOUBLE_EQ(r2->ftRdTStub, 0);
    EXPECT_DOUBLE_EQ(r2->ftEd, 0);
    EXPECT_DOUBLE_EQ(r3->ftRdTStub, 90);
    EXPECT_DOUBLE_EQ(r3->ftEd, 90);
}

TEST_F(Calc2Components, RowForcesAreCutFromTheTopAtTheCompressionZoneAndThePanel) {
    // Rows of 200, 150 (no tension: never counts) and 120 kN from the top down.
    BoltRow* r1 = addRow(30);
    BoltRow* r2 = addRow(20, 4.5, nullptr, false);
    BoltRow* r3 = addRow(10);
    struct Case {
        const char* name;
        double panel, compression;  // Vwp,Rd / beta and the smaller of Fc,wc,Rd and Fc,fb,Rd
        double e1, e3;
        Joint::CutBy cut;
    };
    const Case cases[] = {
        {"sum 320 within both", 400, 350, 200, 120, Joint::CutBy::none},
        {"exactly at the limit is no cut", 320, 500, 200, 120, Joint::CutBy::none},
        // 200 + 120 > 260: the lower row keeps 260 - 200 = 60.
        {"panel cuts the lower row", 260, 300, 200, 60, Joint::CutBy::webPanel},
        {"compression zone cuts the lower row", 300, 250, 200, 50, Joint::CutBy::compressionZone},
        // Already the top row exceeds 150: it keeps 150, the row below nothing.
        {"the top row reaches the limit", 500, 150, 150, 0, Joint::CutBy::compressionZone},
        {"no resistance leaves no row force", 0, 300, 0, 0, Joint::CutBy::webPanel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r1->ftRdTStub = r1->ftEd = 200;
        r2->ftRdTStub = r2->ftEd = 150;
        r3->ftRdTStub = r3->ftEd = 120;
        EXPECT_EQ(Joint::cutRowForces(model->rows, c.panel, c.compression), c.cut);
        EXPECT_DOUBLE_EQ(r1->ftEd, c.e1);
        EXPECT_DOUBLE_EQ(r3->ftEd, c.e3);
        EXPECT_DOUBLE_EQ(r1->ftRdTStub, c.e1);
        EXPECT_DOUBLE_EQ(r3->ftRdTStub, c.e3);
        // What each row had before the cut stays known; a row without tension is left alone.
        EXPECT_DOUBLE_EQ(r1->ftRdBeforeCut, 200);
        EXPECT_DOUBLE_EQ(r3->ftRdBeforeCut, 120);
        EXPECT_DOUBLE_EQ(r2->ftEd, 150);
        // In pure tension the compression zone and the panel are not loaded: the rows before the cut.
        EXPECT_DOUBLE_EQ(Joint::calcTensionResistance(model->rows), 200 + 150 + 120);
    }
    EXPECT_STREQ(Joint::cutByText(Joint::CutBy::none), "");
    EXPECT_STREQ(Joint::cutByText(Joint::CutBy::compressionZone), "Druckzone");
    EXPECT_STREQ(Joint::cutByText(Joint::CutBy::webPanel), "Stegfeld");
}

TEST_F(Calc2Components, BoltGovernedRowLimitsTheRowsBelowLinearly) {
    BoltRow* r1 = addRow(30);
    BoltRow* r2 = addRow(20);
    BoltRow* r3 = addRow(10);
    // Two M20 8.8: 2 * 0.9 * 80 * 2.45 / 1.25 = 282.24 kN; 0.95 of it is 268.128 kN.
    ASSERT_NEAR(r1->ftRdSum(), 282.24, 1e-9);
    const double atLimit = 0.95 * r1->ftRdSum();
    struct Case {
        const char* name;
        double zc;
        double f1, f2, f3;
        double e1, e2, e3;
    };
    const Case cases[] = {
        {"highest row governed", 0, 282.24, 250, 50, 282.24, 282.24 * 20 / 30, 50},
        {"with the centre lower", -10, 282.24, 250, 250, 282.24, 282.24 * 30 / 40, 282.24 * 20 / 40},
        {"second row governed", 0, 200, 270, 250, 200, 270, 270.0 * 10 / 20},
        {"at 0.95 exactly the bolts do not govern", 0, atLimit, 250, 250, atLimit, 250, 250},
        // The line through the centre of compression at z = 15 would give the row at z = 10
        // 282.24 * (10 - 15) / (30 - 15) = -94.08 kN; a row below the centre carries nothing.
        {"a row below the centre of compression", 15, 282.24, 250, 0, 282.24, 282.24 * 5 / 15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r1->ftEd = c.f1;
        r2->ftEd = c.f2;
        r3->ftEd = c.f3;
        Joint::checkFtRd(model->rows, c.zc);
        EXPECT_NEAR(r1->ftEd, c.e1, tol);
        EXPECT_NEAR(r2->ftEd, c.e2, tol);
        EXPECT_NEAR(r3->ftEd, c.e3, tol);
    }
}

TEST_F(Calc2Components, LeverArmOfOneRowIsItsDistanceFromTheCentreOfCompression) {
    BoltRow* row = addRow(10);
    // IPE 300: lower flange centre -15 + 1.07/2 = -14.465; with a haunch of h = 20 the haunch
    // flange axis at -15 - 20 = -35.
    struct Case {
        const char* name;
        bool haunch;
        bool moment;
        double zc, z;
    };
    const Case cases[] = {
        {"no haunch", false, true, -14.465, 24.465},
        {"haunch", true, true, -35, 45},
        {"row without moment", false, false, -14.465, 24.465},
    };
    Haunch haunch(20, 20, 15, 0.8, 1.2, s235, beam);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        row->bendingmoment = c.moment;
        row->keff = -1;
        double z = 0;
        double zc = Joint::calcLeverArmColumnBeamJoint(z, model->rows, beam, column, c.haunch ? &haunch : nullptr,
                                                       nullptr);
        EXPECT_NEAR(zc, c.zc, tol);
        EXPECT_NEAR(z, c.z, tol);
        EXPECT_NEAR(row->leverArm, c.z, tol);
        EXPECT_NE(row->keff, -1);  // the row's stiffness is worked out with it
    }
    // No rows: no centre and the lever arm untouched.
    std::vector<BoltRow*> none;
    double z = 7.5;
    EXPECT_EQ(Joint::calcLeverArmColumnBeamJoint(z, none, beam, column, nullptr, nullptr), 0);
    EXPECT_EQ(z, 7.5);
}

TEST_F(Calc2Components, LeverArmOfSeveralRowsIsWeightedByTheirStiffness) {
    // Rows 30 and 20 cm above the centre of compression, of equal stiffness:
    // z = (30^2 + 20^2) / (30 + 20) = 1300 / 50 = 26.
    double zc = -14.465;
    BoltRow* r1 = addRow(zc + 30);
    BoltRow* r2 = addRow(zc + 20);
    for (BoltRow* r : model->rows) {
        r->leffColumn = r->leffBeam = 20;
        r->tColumnFlange = 1.9;
        r->tEndPlate = 2;
        r->mColumn = r->mBeam = 4;
        r->clampInner = 13.1;
        r->clampOuter = 17;
    }
    double z = 0;
    Joint::calcLeverArmColumnBeamJoint(z, model->rows, beam, column, nullptr, nullptr);
    ASSERT_GT(r1->keff, 0);
    EXPECT_NEAR(z, 26, 1e-9);
    EXPECT_NEAR(r2->leverArm, 20, 1e-9);

    struct Case {
        const char* name;
        bool moment;
        double m;  // lever distance of the flanges; 0: the rows have no T-stub of their own
    };
    // Without a stiff tension row the lever arm is 0, not 0/0.
    const Case cases[] = {{"rows without T-stubs", true, 0}, {"rows without moment", false, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (BoltRow* r : model->rows) {
            r->bendingmoment = c.moment;
            r->mColumn = r->mBeam = c.m;
        }
        z = 12;
        Joint::calcLeverArmColumnBeamJoint(z, model->rows, beam, column, nullptr, nullptr);
        EXPECT_EQ(z, 0);
    }
}

TEST_F(Calc2Components, CompressionForceAndWebPanelShear) {
    Forces f1(6000, 100, 40, 0, "Traeger", "f1");  // at the cut the same: the distance is 0
    Forces above(1500, 0, 10, 0, "Stuetze oben", "f2");
    Forces below(-4500, -40, 30, 0, "Stuetze unten", "f3");
    struct Case {
        const char* name;
        Forces const* beam;
        Forces const* above;
        Forces const* below;
        double z, shear;
    };
    // Vwp,Ed = Mb / z - (Vc,above + Vc,below) / 2: the beam's own shear of 40 kN does not enter.
    const Case cases[] = {
        {"beam only", &f1, nullptr, nullptr, 30, 6000.0 / 30},
        {"column above", &f1, &above, nullptr, 30, 6000.0 / 30 - 10.0 / 2},
        {"both columns", &f1, &above, &below, 30, 6000.0 / 30 - (10.0 + 30.0) / 2},
        {"no beam", nullptr, &above, &below, 30, 0},
        {"no lever arm", &f1, &above, &below, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Joint::calcColumnWebShear(c.beam, c.above, c.below, c.z), c.shear, tol);
    }
    EXPECT_NEAR(Joint::calcWebPressure(&f1, 30), 6000.0 / 30 - 100.0 / 2, tol);
    EXPECT_EQ(Joint::calcWebPressure(&f1, 0), 0);
}

TEST_F(Calc2Components, MomentResistanceByDistributionOfTheBoltForces) {
    BoltRow* r1 = addRow(20);
    BoltRow* r2 = addRow(10);
    BoltRow* r3 = addRow(0, 4.5, nullptr, false);
    r1->leverArm = 40;
    r2->leverArm = 20;
    r3->leverArm = 10;
    r1->ftEd = r2->ftEd = 100;
    r3->ftEd = 500;  // carries no moment, so it never counts
    struct Case {
        BoltForceDistribution distribution;
        double mjRd;
    };
    const Case cases[] = {
        {BoltForceDistribution::plastic, 100 * 40 + 100 * 20},                      // 6000 kNcm
        {BoltForceDistribution::elastic, 100.0 * 40 * 40 / 40 + 100.0 * 20 * 20 / 40},  // 5000 kNcm
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distribution == BoltForceDistribution::plastic ? "plastic" : "elastic");
        EXPECT_NEAR(Joint::calcBendingMomentResistance(model->rows, c.distribution), c.mjRd, tol);
    }
    // The elastic distribution without a lever arm of the highest row has no scale.
    r1->leverArm = 0;
    EXPECT_EQ(Joint::calcBendingMomentResistance(model->rows, BoltForceDistribution::elastic), 0);
}

TEST_F(Calc2Components, WebPanelResistanceGainsTheFrameOfStiffenersAtBothFlanges) {
    Profile const* hc = column->profile();
    // 0.9 fy Avc / sqrt(3) of the HEB 300 web, S235.
    double base = 0.9 * 23.5 * hc->shearArea / std::sqrt(3.0);
    // Mpl,fc = 0.25 * 30 * 1.9^2 * 23.5 = 636.2625 kNcm; a stiffener pair 2 x 10 x 1.0:
    // Mpl,st = 0.25 * 20 * 1^2 * 23.5 = 117.5 kNcm. The IPE 300 flange centres are
    // 14.465 - (-14.465) = 28.93 cm apart.
    double ds = 28.93;
    double add = std::min(4 * 636.2625 / ds, (2 * 636.2625 + 2 * 117.5) / ds);
    struct Case {
        const char* name;
        std::vector<double> stiffeners;
        double expected;
    };
    const Case cases[] = {
        {"none", {}, base},
        {"upper flange only", {14.465}, base},
        {"upper flange and elsewhere", {14.465, 0}, base},
        {"both flanges", {14.465, -14.465}, base + add},
        {"both flanges, near enough", {14.6, -14.2}, base + std::min(4 * 636.2625 / 28.8, (2 * 636.2625 + 235) / 28.8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->stiffeners.clear();
        for (double z : c.stiffeners) addStiffener(z);
        EXPECT_NEAR(Joint::calcColumnWebShearResistance(column, nullptr, model->stiffeners, beam, nullptr),
                    c.expected, 1e-9);
    }
}

TEST_F(Calc2Components, EffectiveWidthOfTheColumnWebInCompression) {
    // IPE 300 on HEB 300: tfb = 1.07, af = 0.6, tfc = 1.9, s = 2.7:
    // beff = 1.07 + 2 sqrt(2) 0.6 + 5 (1.9 + 2.7) + sp, with the spread through the end plate
    // sp = tp + min(overhang, tp): at least tp, up to 2 tp, and no limit by the beam flange.
    double fixed = 1.07 + 2 * std::sqrt(2.0) * 0.6 + 5 * (1.9 + 2.7);
    struct Case {
        const char* name;
        double tp, posz, h;
        double sp;
    };
    const Case cases[] = {
        {"plate 3 cm below the beam", 0.5, 2, 40, 0.5 + 0.5},  // overhang 3 > tp
        {"plate ends with the beam", 0.5, 5, 40, 0.5},         // no overhang
        {"plate ends above the beam", 0.5, 6, 40, 0.5},        // a negative overhang counts as none
        {"thick plate", 2.0, 2, 40, 2.0 + 2.0},                // 2 tp, more than 2 tfb = 2.14
        {"short overhang", 0.5, 4.8, 40, 0.5 + 0.2},           // overhang 0.2 < tp
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndPlate plate(c.tp, c.h, 15, c.posz, 0.4, 0.6, s235, "endplate1");
        EXPECT_NEAR(Joint::calcColumnWebBEff(column, beam, &plate), fixed + c.sp, 1e-9);
    }
}

TEST_F(Calc2Components, WebsInCompressionAreReducedByTheirLargestCompressiveStress) {
    // σcom,Ed = -N/A + |M|/Wel,y * UFL/UFU, compression positive; kwc = 1.7 - σ/fy above 0.7 fy.
    // HEB 300 column, S235 (fy = 23.5 for the 1.1 cm web, 0.7 fy = 16.45): A = 149.08 cm2,
    // Wel,y = 1678 cm3, UFL/UFU = 13.1/15 = 0.873333.
    //   |M| = 40000: 40000/1678 * 0.873333 = 20.818435;  |N| = 1000: 1000/149.08 = 6.707808.
    struct Case {
        const char* name;
        double n, m;
        double kwc;
    };
    const Case columnWeb[] = {
        // 6.707808 + 20.818435 = 27.526243, kwc = 1.7 - 27.526243/23.5 = 0.528671
        {"compression and moment", -1000, 40000, 0.528671},
        {"compression and negative moment", -1000, -40000, 0.528671},
        // -6.707808 + 20.818435 = 14.110627 <= 16.45
        {"tension relieves the web", 1000, 40000, 1.0},
        {"tension and negative moment", 1000, -40000, 1.0},
        // -298.16/149.08 + 20.818435 = -2 + 20.818435 = 18.818435, kwc = 1.7 - 0.800785 = 0.899215
        {"small tension", 298.16, 40000, 0.899215},
        // 20.818435, kwc = 1.7 - 0.885891 = 0.814109
        {"negative moment alone", 0, -40000, 0.814109},
        // 6.707808 <= 16.45
        {"compression alone, moderate", -1000, 0, 1.0},
    };
    Forces none(0, 0, 0, 0, "Stuetze", "c");
    double beff = 0;
    const double unreduced = Joint::calcColumnWebPressureResistance(beff, &none, nullptr, column, beam, endPlate, nullptr);
    EXPECT_NEAR(beff, Joint::calcColumnWebBEff(column, beam, endPlate), 1e-12);
    for (const Case& c : columnWeb) {
        SCOPED_TRACE(c.name);
        Forces loaded(c.m, c.n, 0, 0, "Stuetze", "c");
        EXPECT_NEAR(Joint::calcColumnWebPressureResistance(beff, &loaded, nullptr, column, beam, endPlate, nullptr) / unreduced,
                    c.kwc, 1e-6);
        // The web next to the joint takes the stress of whichever column presses it harder: an
        // unloaded column on the other side changes nothing, from above or from below.
        EXPECT_NEAR(Joint::calcColumnWebPressureResistance(beff, &none, &loaded, column, beam, endPlate, nullptr) /
                        unreduced,
                    c.kwc, 1e-6);
    }
    // Compression alone above (6.71 kN/cm2, kwc 1) and compression with moment below (27.53): the
    // lower column governs, kwc = 0.528671.
    Forces moderate(0, -1000, 0, 0, "Stuetze oben", "c");
    Forces hard(40000, -1000, 0, 0, "Stuetze unten", "c");
    EXPECT_NEAR(Joint::calcColumnWebPressureResistance(beff, &moderate, &hard, column, beam, endPlate, nullptr) /
                    unreduced,
                0.528671, 1e-6);

    // The beam web at a haunch with the beam's forces: IPE 300, A = 53.81, Wel,y = 557.1,
    // UFL/UFU = 13.93/15 = 0.928667; |M| = 12000: 12000/557.1 * 0.928667 = 20.003590.
    const Case beamWeb[] = {
        // kwc = 1.7 - 20.003590/23.5 = 0.848783
        {"moment", 0, 12000, 0.848783},
        {"negative moment", 0, -12000, 0.848783},
        // 100/53.81 = 1.858391: 21.861981, kwc = 1.7 - 0.930297 = 0.769703
        {"compression adds", -100, -12000, 0.769703},
        // 20.003590 - 1.858391 = 18.145199, kwc = 1.7 - 0.772136 = 0.927864
        {"tension relieves", 100, 12000, 0.927864},
    };
    Haunch haunch(20, 30, 15, 0.8, 1.2, s235, beam);
    Forces beamNone(0, 0, 0, 0, "Traeger", "b");
    const double beamUnreduced = Joint::calcBeamWebPressureHaunchResistance(beam, &haunch, &beamNone);
    for (const Case& c : beamWeb) {
        SCOPED_TRACE(c.name);
        Forces loaded(c.m, c.n, 0, 0, "Traeger", "b");
        EXPECT_NEAR(Joint::calcBeamWebPressureHaunchResistance(beam, &haunch, &loaded) / beamUnreduced, c.kwc, 1e-6);
    }
}

TEST_F(Calc2Components, WebStressReductionEndsAtZero) {
    // kwc = 1.7 - σ/fy, not below 0. HEB 300 column, S235, compression alone: σ = |N| / 149.08.
    // IPE 300 beam web at a haunch: σ = |N| / 53.81.
    struct Case {
        const char* name;
        double n;
        double kwcColumn, kwcBeam;
    };
    const Case cases[] = {
        // column: 5000/149.08 = 33.539039, kwc = 1.7 - 1.427193 = 0.272807;
        // beam: 5000/53.81 = 92.919532, 1.7 - 3.954023 < 0
        {"column web still carries", -5000, 0.272807, 0},
        // column: 1.7 * 23.5 * 149.08 = 5955.746 gives σ = 1.7 fy exactly
        {"at 1.7 fy", -5955.746, 0, 0},
        // column: 8000/149.08 = 53.662463, 1.7 - 2.283509 = -0.583509 < 0
        {"beyond 1.7 fy", -8000, 0, 0},
    };
    Forces none(0, 0, 0, 0, "Stuetze", "c");
    Haunch haunch(20, 30, 15, 0.8, 1.2, s235, beam);
    double beff = 0;
    const double columnUnreduced = Joint::calcColumnWebPressureResistance(beff, &none, nullptr, column, beam, endPlate, nullptr);
    const double beamUnreduced = Joint::calcBeamWebPressureHaunchResistance(beam, &haunch, &none);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Forces loaded(0, c.n, 0, 0, "Stuetze", "c");
        const double columnWeb = Joint::calcColumnWebPressureResistance(beff, &loaded, nullptr, column, beam, endPlate, nullptr);
        const double beamWeb = Joint::calcBeamWebPressureHaunchResistance(beam, &haunch, &loaded);
        EXPECT_NEAR(columnWeb / columnUnreduced, c.kwcColumn, 1e-6);
        EXPECT_NEAR(beamWeb / beamUnreduced, c.kwcBeam, 1e-6);
        EXPECT_GE(columnWeb, 0);
        EXPECT_GE(beamWeb, 0);
    }
}

TEST_F(Calc2Components, DeepHaunchKeepsAFifthOfTheWebResistance) {
    TearDown();
    makeJoint("IPE450");
    Forces forces(0, 0, 0, 0, "Traeger", "b");
    // Both haunches at 45 degrees, so the same stiff bearing length; IPE 450 (h = 45) plus
    // heightAll = h + 1.2 / (2 cos 45°): 45 + 20.85 > 60, but 45 + 10.85 <= 60.
    Haunch deep(20, 20, 19, 0.8, 1.2, s235, beam);
    Haunch shallow(10, 10, 19, 0.8, 1.2, s235, beam);
    ASSERT_GT(45 + deep.heightAll(), 60);
    ASSERT_LT(45 + shallow.heightAll(), 60);
    EXPECT_NEAR(Joint::calcBeamWebPressureHaunchResistance(beam, &deep, &forces) /
                    Joint::calcBeamWebPressureHaunchResistance(beam, &shallow, &forces),
                0.2, 1e-12);
}

TEST_F(Calc2Components, CompressionResistanceOfTheBeamWithItsHaunch) {
    std::vector<HStiffener*> none;
    EXPECT_NEAR(Joint::calcPressureResistance(column, beam, nullptr, none), 23.5 * 53.81, 1e-9);
    // Haunch h 20, b 15, tw 0.8, tf 1.2: 53.81 + 1.2 * 15 + (20 - 0.6) * 0.8 = 87.33 cm2.
    Haunch haunch(20, 20, 15, 0.8, 1.2, s235, beam);
    EXPECT_NEAR(Joint::calcPressureResistance(column, beam, &haunch, none), 23.5 * 87.33, 1e-9);
}

TEST_F(Calc2Components, BoltShearIsSharedByTheNumberOfBolts) {
    // A plate as wide as the column flange, so that the outer bolts at 100 mm lie inside it.
    endPlate->b = 30;
    BoltRow* two = addRow(10);
    BoltRow* four = addFourBoltRow(0, 4.5, 10);
    Forces small(0, 0, 120, 0, "Traeger", "b");
    EXPECT_TRUE(Joint::checkBolts(endPlate, column, &small, model->rows));
    EXPECT_NEAR(two->fvEd, 120.0 * 2 / 6, tol);
    EXPECT_NEAR(four->fvEd, 120.0 * 4 / 6, tol);
    Forces huge(0, 0, 100000, 0, "Traeger", "b");
    EXPECT_FALSE(Joint::checkBolts(endPlate, column, &huge, model->rows));
}
