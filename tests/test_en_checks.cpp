// Checks after EN 1993-1-8 that a variant must pass besides its resistances: the column below the
// joint, the web panel's shear from the columns' shears, the moment at the face, full strength
// against the beam's plastic moment, parts without thickness, the compression stiffener, and rows
// whose bolts leave no lever or yield line. Numbers worked out by hand in the comments.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "files/Config.h"
#include "calc/TStub.h"
#include "model/Joint.h"
#include "results/Checker.h"
#include "tests/test_calc2_fixture.h"

namespace {

// The first variant of a joint file of the test data as the checker's JSON reports it.
nlohmann::json variant(const std::string& file) {
    const Checker::FileCheck check = Checker::checkFile(std::string(NODRIN_SOURCE_DIR "/tests/data/") + file, true);
    const nlohmann::json parsed = nlohmann::json::parse(check.output);
    EXPECT_TRUE(parsed["ok"].get<bool>()) << check.output;
    return parsed["models"][0];
}

class EnChecks : public Calc2Joint {
protected:
    void SetUp() override {
        Calc2Joint::SetUp();  // the shipped catalogue
        makeJoint("IPE300", "HEB300", 12000, 0, 50);
        makeModel();
    }
};

TEST_F(EnChecks, ColumnBelowTheJointIsProvenAtItsFaceAndPressesTheWeb) {
    // IPE 360 on HEB 200 S235 at the top of the column (the column above 0 / 0 / 0), Msd 125 kNm,
    // Vsd 100 kN. The column below: N = 0 - 100 = -100 kN, M = 0 - 12500, V = 0; at its face, 18 cm
    // below the node, still M = -12500 kNcm.
    const nlohmann::json model = variant("en/column_top.xml");
    // HEB 200: A 78.08, Wpl 642.5, plastic: 100 / (23.5 * 78.08) + 12500 / (23.5 * 642.5)
    //   = 0.0545 + 0.8279 = 0.882 (the holes stay out of bending: fy b tf = 705 kN < Nu = 1852.8 kN).
    const nlohmann::json& lower = model["lowerColumnProof"];
    EXPECT_NEAR(lower["utilization"].get<double>(), 100 / (23.5 * 78.08) + 12500 / (23.5 * 642.5), 1e-3);
    EXPECT_NEAR(model["columnProof"]["utilization"].get<double>(), 0.0, 1e-12);
    // σcom,Ed of the lower column: 100 / 78.08 + 12500 / 570 * (8.5 / 10) = 1.281 + 18.640 = 19.92 kN/cm2,
    // kwc = 1.7 - 19.92 / 23.5 = 0.852. beff = 1.27 + 2 sqrt(2) 0.8 + 5 (1.5 + 1.8) + (2 + 2) = 24.033,
    // λp = 0.932 sqrt(24.033 * 13.4 * 23.5 / (0.9^2 * 21000)) = 0.622, ρ = 1;
    // ω = 1 / sqrt(1 + 1.3 (24.033 * 0.9 / 24.83)^2) = 0.7095:
    // Fc,wc,Rd = 0.7095 * 0.852 * 24.033 * 0.9 * 23.5 = 307.2 kN (as the joint of the issue with all the
    // corrections; 297.3 kN with the old spread of the plate).
    const double beff = 1.27 + 2 * std::sqrt(2.0) * 0.8 + 5 * (1.5 + 1.8) + 4;
    const double kwc = 1.7 - (100 / 78.08 + 12500.0 / 570 * 0.85) / 23.5;
    const double omega = 1 / std::sqrt(1 + 1.3 * std::pow(beff * 0.9 / 24.83, 2));
    EXPECT_NEAR(model["results"]["beffCwc"].get<double>(), beff, 1e-9);
    EXPECT_NEAR(model["results"]["fcwcRd"].get<double>(), omega * kwc * beff * 0.9 * 23.5, 0.5);
    EXPECT_NEAR(model["results"]["fcwcRd"].get<double>(), 307.2, 0.1);
    // Fc,Ed = 12500 - 100 * 10 ... over z: well beyond 307 kN, so the variant fails where it passed.
    EXPECT_GT(model["results"]["fcwcUtilization"].get<double>(), 1.0);
    EXPECT_TRUE(model["resultRed"].get<bool>());
}

TEST_F(EnChecks, WebPanelShearTakesTheColumnsShearsNotTheBeams) {
    // IPE 400 S355 on HEB 200 S355, Msd 200 kNm, Vsd 200 kN: at the face 20000 - 200 * 10 = 18000 kNcm.
    // Columns without shear: Vwp,Ed = 18000 / z (the old rule took off the beam's 200 / 2 = 100 kN).
    const nlohmann::json still = variant("en/web_panel_shear.xml");
    const double z = still["results"]["z"].get<double>();
    EXPECT_NEAR(still["results"]["vwpEd"].get<double>(), 18000 / z, 1e-9);
    // Vwp,Rd = 0.9 * 35.5 * 24.83 / sqrt(3) = 458.0 kN: 491.7 kN fails it (1.074).
    EXPECT_NEAR(still["results"]["vwpRd"].get<double>(), 0.9 * 35.5 * 24.83 / std::sqrt(3.0), 1e-6);
    EXPECT_GT(still["results"]["vwpUtilization"].get<double>(), 1.0);
    // A column in double curvature, 10000 kNcm and 57.1 kN above: below V = 57.1 - 0 as well, so
    // Vwp,Ed = 18000 / z - (57.1 + 57.1) / 2 = 434.6 kN, ratio 0.949.
    const nlohmann::json curved = variant("en/web_panel_shear_double_curvature.xml");
    EXPECT_NEAR(curved["results"]["vwpEd"].get<double>(), 18000 / z - 57.1, 1e-9);
    EXPECT_LT(curved["results"]["vwpUtilization"].get<double>(), 1.0);
}

TEST_F(EnChecks, FullStrengthAgainstThePlasticMomentWhateverTheProof) {
    // IPE 300 S235 with the elastic proof: Mpl,Rd = 628.4 * 23.5 = 14767.4 kNcm, not Wel fy = 13091.
    // The joint's Mj,Rd of 145.3 kNm lies between: partial strength (full strength by the old rule).
    const nlohmann::json model = variant("en/full_strength.xml");
    const double mjRd = model["results"]["mjRd"].get<double>();
    EXPECT_NEAR(model["results"]["beamMplRd"].get<double>(), 628.4 * 23.5, 1e-9);
    ASSERT_GT(mjRd, 557.1 * 23.5);
    ASSERT_LT(mjRd, 628.4 * 23.5);
    EXPECT_FALSE(model["results"]["fullStrength"].get<bool>());
}

TEST_F(EnChecks, PartsWithoutThicknessOrWidthCountAsAbsentAndAreReported) {
    struct Case {
        const char* name;
        std::function<void(EnChecks&)> add;
        const char* title;
        const char* text;
    };
    // IPE 300: the stiffeners at its flange centres, +-14.465.
    const Case cases[] = {
        {"stiffener of 0 mm", [](EnChecks& t) { t.addStiffener(-14.465, 0.0); }, "Steife", "Steife ohne Dicke"},
        {"stiffener of no width", [](EnChecks& t) { t.addStiffener(-14.465, 1.0, 0.0); }, "Steife",
         "Steife ohne Breite"},
        {"web plate of 0 mm", [](EnChecks& t) { t.addWebPlate(WebPlate::Position::bothSides, 0.0, 0, 60, 0.6); }, "Zusaetzliches Stegblech",
         "Zusaetzliches Stegblech ohne Dicke"},
        {"web plate of no height", [](EnChecks& t) { t.addWebPlate(WebPlate::Position::bothSides, 1.2, 0, 0, 0.6); }, "Zusaetzliches Stegblech",
         "Zusaetzliches Stegblech ohne Hoehe"},
        {"backing plate of 0 mm", [](EnChecks& t) { t.addBackingPlate(0.0, 20, 10); }, "Unterlagsblech",
         "Unterlagsblech ohne Dicke"},
        {"haunch flange of 0 mm", [](EnChecks& t) { t.addHaunch(20, 40, 15, 0.8, 0.0); }, "Voute",
         "Voutenflansch ohne Dicke"},
        {"haunch flange of no width", [](EnChecks& t) { t.addHaunch(20, 40, 0.0, 0.8, 1.2); }, "Voute",
         "Voutenflansch ohne Breite"},
    };
    addRow(8);
    addRow(0);
    model->calc();
    const double bareMjRd = model->mjRd, bareFcwcRd = model->fcwcRd, bareVwpRd = model->vwpRd;
    const double bareSjIni = model->sjIni;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        addRow(8);
        addRow(0);
        c.add(*this);
        model->calc();
        EXPECT_EQ(findings(c.title), std::vector<std::string>{c.text});
        // Counted as absent in every step: the same numbers as without the part.
        EXPECT_TRUE(model->columnWebCompressionChecked);
        EXPECT_DOUBLE_EQ(model->mjRd, bareMjRd);
        EXPECT_DOUBLE_EQ(model->fcwcRd, bareFcwcRd);
        EXPECT_DOUBLE_EQ(model->vwpRd, bareVwpRd);
        EXPECT_DOUBLE_EQ(model->sjIni, bareSjIni);
        EXPECT_EQ(model->haunchUtilization, 0);
    }
}

TEST_F(EnChecks, CompressionStiffenerIsCheckedAsAStrutWithItsWeb) {
    // HEB 300 S235 (tw 1.1), stiffener S235 at the lower flange: Nc,s,Rd = (2 bs ts + (30 ε twc + ts) twc) fy,
    // ε = 1: t 1.0, b 10: (20 + 34 * 1.1) * 23.5 = 57.4 * 23.5 = 1348.9 kN;
    //        t 0.5, b 5:  (5 + 33.5 * 1.1) * 23.5 = 41.85 * 23.5 = 983.475 kN.
    struct Case {
        double t, b, ncsRd;
    } cases[] = {{1.0, 10.0, 57.4 * 23.5}, {0.5, 5.0, 41.85 * 23.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        TearDown();
        SetUp();
        beamForces->msd = 23000;
        beamForces->recalc();
        addRow(8);
        addRow(0);
        addStiffener(-14.465, c.t, c.b);
        model->calc();
        EXPECT_TRUE(model->compressionZoneStiffened);
        EXPECT_NEAR(model->fcStiffenerRd, c.ncsRd, 1e-9);
        EXPECT_NEAR(model->fcStiffenerUtilization, model->fcEd / c.ncsRd, 1e-12);
        // Fc,Ed = (23000 - 50 * 15) / z, with z about 20 cm some 1100 kN: the thin stiffener fails.
        ASSERT_GT(model->fcEd, 983.475);
        ASSERT_LT(model->fcEd, 1348.9);
        EXPECT_EQ(model->fcStiffenerUtilization > 1, c.t < 1.0);
    }
    // Without a stiffener at the compression flange there is no such ratio.
    TearDown();
    SetUp();
    addRow(8);
    model->calc();
    EXPECT_EQ(model->fcStiffenerUtilization, 0);
}

TEST_F(EnChecks, RowsWithoutRoomAddNeitherResistanceNorStiffness) {
    const std::string row0 = "Schraube zu nah an der Schweissnaht oder am Steg (Reihe 0)";
    const std::string row1 = "Schraube zu nah an der Schweissnaht oder am Steg (Reihe 1)";
    struct Case {
        const char* name;
        std::function<void(EnChecks&)> build;
        std::vector<std::string> findings;
        bool lowerRowCarries;
    };
    const Case cases[] = {
        // A 50 cm web weld: aw = 0.8 sqrt(2) 50 = 56.6 cm, so m = 4.5 - 0.355 - 56.6 < 0 on the end plate.
        {"web weld wider than the gauge", [](EnChecks& t) { t.endPlate->webweld->setThickness(50); }, {row0, row1},
         false},
        // A 50 cm flange weld reaches past the row under the flange (m2 < 0: no pattern beside the
        // flange); the lower row, an inner row of the plate, keeps its own.
        {"flange weld past the row", [](EnChecks& t) { t.endPlate->flangeweld->setThickness(50); }, {row0}, true},
        // Bolts 2 cm from the web: inside the HEB 300's root, 0.8 * 2.7 + 0.55 = 2.71 cm.
        {"bolts inside the column's root",
         [](EnChecks& t) {
             for (BoltRow* row : t.model->rows) static_cast<TwoBoltRow*>(row)->posy1 = 2.0;
         },
         {row0, row1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        BoltRow* upper = addRow(8);
        BoltRow* lower = addRow(0);
        c.build(*this);
        model->calc();
        EXPECT_EQ(findings("Schraubenreihe"), c.findings);
        // The row without room carries nothing, whatever its other side could.
        EXPECT_EQ(upper->ftEd, 0);
        EXPECT_EQ(upper->keff, 0);
        EXPECT_EQ(lower->ftEd > 0, c.lowerRowCarries);
        EXPECT_EQ(model->mjRd > 0, c.lowerRowCarries);
        EXPECT_GE(model->sjIni, 0);
        EXPECT_GE(model->z, 0);
        for (BoltRow* row : model->rows) {
            EXPECT_GE(row->keff, 0);
            EXPECT_GE(row->leffBeam, 0);
            EXPECT_GE(row->leffColumn, 0);
            EXPECT_GE(row->mBeam, 0);
            EXPECT_GE(row->mColumn, 0);
        }
        for (const std::vector<TStub*>* side : {&model->columnTStubs, &model->endPlateTStubs})
            for (TStub const* t : *side) {
                EXPECT_GE(t->leff1, 0);
                EXPECT_GE(t->leff2, 0);
                EXPECT_GE(t->leffCircular, 0);
                EXPECT_GE(t->ftRd, 0);
            }
        EXPECT_TRUE(Checker::variantFails(model));
    }
}

}  // namespace
