// Resistances against EN 1993-1-8 on whole joints read from files: the column-side group in mode 1,
// groups that start only at tension rows, the web plate's shear area, the extension row's n, the
// spread through the end plate, and the cut of the row forces at the compression zone and the web
// panel; and a textbook's worked example with its printed values.
//
// Each joint shows one rule; its numbers are worked out by hand below with all the rules of the
// program together (where another rule moves a number, the comment says so).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "files/Config.h"
#include "results/Checker.h"

namespace {

const double pi = 3.14159265358979;

// The first variant of a joint file as the checker's JSON reports it, with the given catalogue.
class EnJoint : public ::testing::Test {
protected:
    static nlohmann::json variant(const std::string& file, const char* catalogue = NODRIN_SOURCE_DIR "/data/nodrin.cfg") {
        Config::clear();
        EXPECT_TRUE(Config::loadFile(catalogue)) << Config::lastError();
        const Checker::FileCheck check = Checker::checkFile(std::string(NODRIN_SOURCE_DIR "/tests/data/") + file, true);
        const nlohmann::json parsed = nlohmann::json::parse(check.output);
        EXPECT_TRUE(parsed["ok"].get<bool>()) << check.output;
        return parsed["models"][0];
    }
    void TearDown() override {
        // The next test finds the shipped catalogue, as the fixtures leave it.
        Config::clear();
        Config::loadFile(NODRIN_SOURCE_DIR "/data/nodrin.cfg");
    }
};

// The T-stub of a side whose rows are the given row indices.
nlohmann::json tstub(const nlohmann::json& model, const char* side, std::vector<int> rows) {
    for (const nlohmann::json& t : model[side])
        if (t["rows"].get<std::vector<int>>() == rows) return t;
    ADD_FAILURE() << side << " has no T-stub of these rows";
    return nlohmann::json::object();
}

TEST_F(EnJoint, ColumnGroupModeOneIsCappedByItsCircularPatterns) {
    // HEB 300 S235 (tw 1.1, r 2.7, bfc 30, Avc 47.43), IPE 330 S355, flush plate 20 mm S355, rows of
    // M20 10.9 at z = 11.0 and 4.5 with y = 4.6, a shear row at -11.0, Msd 130 kNm.
    // Column side: m = 4.6 - (0.8 * 2.7 + 1.1 / 2) = 1.89, e = 15 - 4.6 = 10.4, p = 6.5.
    const double m = 1.89, e = 10.4, p = 6.5;
    // Group of the two rows, both end rows of a continuous flange (the lower one's e1 to the plate's
    // lower edge, 21 cm, does not govern):
    //   Σlcp = 2 (πm + p) = 24.875, Σlnc = 2 (2m + 0.625e + 0.5p) = 27.06; mode 1 takes Σlcp.
    const double lcp = 2 * (pi * m + p), lnc = 2 * (2 * m + 0.625 * e + 0.5 * p);
    const nlohmann::json model = variant("en/column_group_mode1.xml");
    const nlohmann::json group = tstub(model, "columnTStubs", {0, 1});
    EXPECT_NEAR(group["leffCircular"].get<double>(), 24.875, 1e-3);
    EXPECT_NEAR(group["leff2"].get<double>(), 27.06, 1e-3);
    EXPECT_NEAR(group["leff1"].get<double>(), lcp, 1e-9);
    // Web in tension with min(leff1, leff2) = 24.875 and ω of the same width:
    //   ω = 1 / sqrt(1 + 1.3 (24.875 * 1.1 / 47.43)^2) = 0.8355, 0.8355 * 24.875 * 1.1 * 23.5 = 537.2 kN.
    ASSERT_LT(lcp, lnc);
    const double omega = 1 / std::sqrt(1 + 1.3 * std::pow(lcp * 1.1 / 47.43, 2));
    EXPECT_NEAR(group["ftRdWeb"].get<double>(), omega * lcp * 1.1 * 23.5, 1e-6);
    EXPECT_NEAR(group["ftRd"].get<double>(), 537.2, 0.05);
    // Upper row alone: its web with 2πm = 11.875: ω = 0.9541, 0.9541 * 11.875 * 1.1 * 23.5 = 292.87 kN;
    // the lower row keeps what the group leaves: 537.2 - 292.87 = 244.3 kN.
    const double lcpRow = 2 * pi * m;
    const double upper = lcpRow * 1.1 * 23.5 / std::sqrt(1 + 1.3 * std::pow(lcpRow * 1.1 / 47.43, 2));
    const nlohmann::json rows = model["rows"];
    EXPECT_NEAR(rows[0]["ftEd"].get<double>(), upper, 1e-6);
    EXPECT_NEAR(rows[1]["ftEd"].get<double>(), omega * lcp * 1.1 * 23.5 - upper, 1e-6);
    EXPECT_NEAR(rows[1]["ftEd"].get<double>(), 244.3, 0.05);
    // 537.2 kN stays below Vwp,Rd = 0.9 * 23.5 * 47.43 / sqrt(3) = 579.2 kN and the column web's 583.4:
    // no cut. Lever arms from the lower flange's centre at -16.5 + 0.575: 26.925 and 20.425 cm, so
    // Mj,Rd = 292.87 * 26.925 + 244.35 * 20.425 = 12876 kNcm (without the cap 138.4 kNm: the joint
    // under 130 kNm passed where the standard fails it).
    EXPECT_EQ(model["results"]["cutBy"], "");
    EXPECT_NEAR(model["results"]["mjRd"].get<double>(), upper * 26.925 + (omega * lcp * 1.1 * 23.5 - upper) * 20.425,
                1e-4);
    EXPECT_GT(model["results"]["mnUtilization"].get<double>(), 1.0);
}

TEST_F(EnJoint, GroupsStartOnlyAtTensionRowsAndTheLimitReachesTheRow) {
    // IPE 360 S355 on HEB 220 S355 (tw 0.95, r 1.8, bfc 22, Avc 27.92), flush plate 20 mm, 17 cm wide;
    // M20 10.9 with y = 5 at z = 12.5 (tension), 6.5 (no tension), 0.5 (tension), -13.5 (shear).
    const nlohmann::json model = variant("en/group_from_tension_rows.xml");
    // One single-row T-stub per tension row and side, and one group: no copies started at row 1.
    for (const char* side : {"columnTStubs", "endPlateTStubs"}) {
        std::vector<std::vector<int>> groups;
        for (const nlohmann::json& t : model[side]) groups.push_back(t["rows"].get<std::vector<int>>());
        EXPECT_EQ(groups, (std::vector<std::vector<int>>{{0}, {2}, {0, 2}})) << side;
    }
    // Column side, m = 5 - (0.8 * 1.8 + 0.475) = 3.085, e = 6, n = min(17/2 - 5, 1.25m) = 3.5,
    // two bolts Σ = 2 * 176.4 = 352.8 kN.
    const double m = 3.085, e = 6.0, n = 3.5;
    // Top row, end row: lnc = 4m + 1.25e = 19.84; mode 2 (2 * 0.25 * 19.84 * 1.6^2 * 35.5 + 3.5 * 352.8)
    // / (m + n) = 324.4 kN governs.
    const double top = (2 * 0.25 * (4 * m + 1.25 * e) * 1.6 * 1.6 * 35.5 + n * 352.8) / (m + n);
    // The group: its first row's pitch runs to the model's next row (6.5, no tension), p = 6; the
    // last row's p = 12: Σlnc = (2m + 0.625e + 3) + (2m + 0.625e + 6) = 28.84;
    // mode 2 (2 * 0.25 * 28.84 * 2.56 * 35.5 + 3.5 * 705.6) / 6.585 = 574.0 kN.
    const double group = (2 * 0.25 * (4 * m + 1.25 * e + 9) * 1.6 * 1.6 * 35.5 + n * 705.6) / (m + n);
    EXPECT_NEAR(tstub(model, "columnTStubs", {0, 2})["ftRd"].get<double>(), group, 1e-6);
    const nlohmann::json rows = model["rows"];
    EXPECT_NEAR(rows[0]["ftEd"].get<double>(), top, 1e-6);
    // The lower row keeps the group less the top row: 574.0 - 324.4 = 249.6 kN (without the mend its
    // own T-stub's 277.0 kN reached it)...
    EXPECT_NEAR(rows[2]["ftRdBeforeCut"].get<double>(), group - top, 1e-6);
    // ... and then the web panel cuts it: Vwp,Rd = 0.9 * 35.5 * 27.92 / sqrt(3) = 515.0 kN, so the
    // row keeps 515.0 - 324.4 = 190.6 kN (with the group rule alone the joint gave 215.3 kN).
    const double vwpRd = 0.9 * 35.5 * 27.92 / std::sqrt(3.0);
    EXPECT_EQ(model["results"]["cutBy"], "Stegfeld");
    EXPECT_NEAR(rows[2]["ftEd"].get<double>(), vwpRd - top, 1e-6);
    EXPECT_EQ(rows[1]["ftEd"].get<double>(), 0.0);
    // Lever arms from -18 + 0.635: 29.865 and 17.865 cm.
    EXPECT_NEAR(model["results"]["mjRd"].get<double>(), top * 29.865 + (vwpRd - top) * 17.865, 1e-4);
}

TEST_F(EnJoint, WebPlatesAddTheirBreadthTimesTheColumnWebOnce) {
    // HEB 200 S355 (Avc 24.83, tw 0.9, dc = 20 - 2 * 1.5 - 2 * 1.8 = 13.4) with 10 mm plates on both
    // sides: Avc = 24.83 + 13.4 * 0.9 = 36.89 cm2, Vwp,Rd = 0.9 * 35.5 * 36.89 / sqrt(3) = 680.5 kN
    // (952.4 kN when each plate added dc ts).
    const nlohmann::json model = variant("en/web_plate_both_sides.xml");
    EXPECT_NEAR(model["columnProof"]["shearArea"].get<double>(), 36.89, 1e-9);
    EXPECT_NEAR(model["results"]["vwpRd"].get<double>(), 0.9 * 35.5 * 36.89 / std::sqrt(3.0), 1e-6);
    EXPECT_NEAR(model["results"]["vwpRd"].get<double>(), 680.5, 0.05);
}

TEST_F(EnJoint, ExtensionRowTakesNUpToThePlatesUpperEdge) {
    // IPE 330 S355 on HEB 260, plate 15 mm S355, 20 cm wide, its top at 23.6; M20 8.8 at z = 20.5 with
    // y = 5.5; flange weld 5 mm: mx = 20.5 - 16.5 - 0.8 sqrt(2) 0.5 = 3.4343, ex = 23.6 - 20.5 = 3.1.
    const double mx = 20.5 - 16.5 - 0.8 * std::sqrt(2.0) * 0.5, ex = 3.1;
    // Lengths: Lcp = min(2πmx, πmx + 11, πmx + 2ex) = 16.99; Lnc = min(..., 0.5 bp = 10) = 10.
    // n = min(emin, 1.25 mx) with emin = min(20/2 - 5.5, ex) = 3.1 (4.29 without the plate's edge).
    const double n = std::min(std::min(20.0 / 2 - 5.5, ex), 1.25 * mx);
    EXPECT_DOUBLE_EQ(n, 3.1);
    const double mpl = 0.25 * 10 * 1.5 * 1.5 * 35.5;  // 199.69 kNcm
    const double ew = 3.7 / 4;
    const double sum = 2 * 0.9 * 80 * 2.45 / 1.25;  // 282.24 kN
    // mode 1 (8n - 2ew) Mpl / (2 mx n - ew (mx + n)) = 300.5, mode 2 (2 Mpl + n Σ) / (mx + n) = 195.0,
    // mode 3 282.2: FT,Rd = 195.0 kN (208.5 kN with n = 1.25 mx).
    const nlohmann::json t = tstub(variant("en/extension_row.xml"), "endPlateTStubs", {0});
    EXPECT_NEAR(t["leff1"].get<double>(), 10.0, 1e-9);
    EXPECT_NEAR(t["ftRd1"].get<double>(), (8 * n - 2 * ew) * mpl / (2 * mx * n - ew * (mx + n)), 1e-6);
    EXPECT_NEAR(t["ftRd2"].get<double>(), (2 * mpl + n * sum) / (mx + n), 1e-6);
    EXPECT_NEAR(t["ftRd3"].get<double>(), sum, 1e-9);
    EXPECT_NEAR(t["ftRd"].get<double>(), 195.0, 0.05);
}

TEST_F(EnJoint, ColumnWebInCompressionSpreadsThroughTheEndPlate) {
    // IPE 500 on HEA 300 (tfc 1.4, r 2.7), plate 15 mm whose lower edge lies 4 mm below the beam, flange
    // weld 10 mm: sp = tp + min(0.4, tp) = 1.9 (without the 2 tfb cap; the old rule gave 2 tp + 0.4
    // capped at 2 * 1.6), beff,c,wc = 1.6 + 2 sqrt(2) 1.0 + 5 (1.4 + 2.7) + 1.9 = 26.83 cm.
    const nlohmann::json model = variant("en/compression_spread.xml");
    EXPECT_NEAR(model["results"]["beffCwc"].get<double>(), 1.6 + 2 * std::sqrt(2.0) + 5 * (1.4 + 2.7) + 1.9, 1e-9);
    EXPECT_NEAR(model["results"]["beffCwc"].get<double>(), 26.83, 0.005);
}

// A textbook's worked example: flush end plate 15 mm S235, IPE 360 on HEB 200, two tension rows of
// M16 10.9 and a shear row, with its own catalogue. Each value as the ratio program / printed inside
// a band; where the band is not about 1.00, the comment says why, so that a new difference shows.
TEST_F(EnJoint, PublishedWorkedExampleFallsInsideItsBands) {
    const nlohmann::json model = variant("verification/flush_ipe360_heb200.xml",
                                         NODRIN_SOURCE_DIR "/tests/data/verification/verification.cfg");
    const nlohmann::json& r = model["results"];
    const nlohmann::json& column = model["columnTStubs"][0];
    const nlohmann::json& plate = model["endPlateTStubs"][0];
    struct Case {
        const char* what;
        double program, published, low, high;
    } cases[] = {
        {"web panel shear resistance", r["vwpRd"], 303.442, 0.99, 1.01},
        {"column web in compression", r["fcwcRd"], 355.108, 0.97, 1.03},
        {"beam flange and web in compression", r["fcfbRd"], 690.181, 0.99, 1.01},
        {"column flange row 1 circular length", column["leffCircular"], 13.26, 0.99, 1.01},
        {"column flange row 1 non-circular length", column["leff2"], 15.94, 0.99, 1.01},
        // The book prints method 2 beside its governing method 1.
        {"column flange row 1 mode 1", column["ftRd1"], 453.796, 0.99, 1.01},
        // The book rounds Ft,Rd up to 116 kN a bolt.
        {"column flange row 1 mode 2", column["ftRd2"], 217.662, 0.97, 1.03},
        // The book's 2 x 116 kN; 2 x 0.9 x 100 x 1.57 / 1.25 = 226.1 kN (0.974).
        {"column flange row 1 mode 3", column["ftRd3"], 232.0, 0.965, 0.985},
        // The book reuses the reduction of the web in compression (0.73); with the tension value the
        // result is 245.95 kN (1.201).
        {"column web in tension row 1", column["ftRdWeb"], 204.728, 1.17, 1.23},
        // The book uses method 1; the program always method 2 with ew = dw/4 (1.212).
        {"end plate row 1 mode 1", plate["ftRd1"], 332.357, 1.18, 1.24},
        // The book reads alpha from the chart as 6.6.
        {"end plate row 1 mode 2", plate["ftRd2"], 206.448, 0.97, 1.03},
        {"end plate row 1 mode 3", plate["ftRd3"], 232.0, 0.965, 0.985},
        {"beam web in tension row 1", plate["ftRdWeb"], 372.240, 0.99, 1.01},
        // The book's governing value is its column web (see above); the end plate's mode 2 gives
        // nearly the same.
        {"row 1 tension force", model["rows"][0]["ftEd"], 204.728, 0.97, 1.03},
    };
    for (const Case& c : cases) {
        const double ratio = c.program / c.published;
        EXPECT_GE(ratio, c.low) << c.what;
        EXPECT_LE(ratio, c.high) << c.what;
    }
}

}  // namespace
