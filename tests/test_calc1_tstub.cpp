// The equivalent T-stubs of the end plate and the column flange: yield-line lengths by the row's
// position, failure modes, the web in tension, row groups and their errors, the backing plate.
//
// The joint: IPE 300 beam (UFU 15, UFL 13.93, LFU -13.93, tw 0.71) on a HEB 300 column (tf 1.9,
// b 30, tw 1.1, r 2.7), S235; end plate 20 mm, 400 mm high from z = -17.5 to 22.5 cm, 160 mm wide,
// flange weld 6 mm, web weld 4 mm; rows of M20 10.9 (As 2.45, dm 3.3515, washer 37 mm).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/TStub.h"
#include "tests/test_calc1_fixture.h"

namespace calc1 {
namespace {

// Lever reductions of the welds: 0.8 sqrt(2) a.
const double af = 0.8 * std::sqrt(2.0) * 0.6;
const double aw = 0.8 * std::sqrt(2.0) * 0.4;
// HEB 300: r = 0.8 r1 + tw / 2 and the shear area.
const double rColumn = 0.8 * 2.7 + 0.5 * 1.1;
const double hebAv = 149.08 - 2 * 30 * 1.9 + (1.1 + 2 * 2.7) * 1.9;
// One M20 10.9 in tension (the punching resistance of the 19 and 20 mm plates is higher).
const double ftRdBolt = 0.9 * 100 * 2.45 / 1.25;
const double ew = 3.7 / 4;
// α of the end plate's row under the beam flange at z = 10 from the chart: m = 5 - 0.355 - 0.45255
// = 4.19245, e = 3, m2 = 13.93 - 10 - 0.67882 = 3.25118; λ1 = 4.19245 / 7.19245 = 0.582896,
// λ2 = 3.25118 / 7.19245 = 0.452026: cell λ1 0.55 to 0.60, λ2 0.45 to 0.50 with 5.6 5.3 / 5.4 5.2,
// t1 = 0.657921, t2 = 0.040526: 5.6 - 0.3 t1 = 5.402624, 5.4 - 0.2 t1 = 5.268416,
// 5.402624 - t2 * 0.134208 = 5.397185.
const double alphaUnderFlange = 5.397185;
// Hand-worked chart values carry six decimals: lengths built on them agree to 1e-5 cm, forces to 1e-3 kN.
const double handLength = 1e-5;
const double handForce = 1e-3;

// Modes 1 and 2 of a two-bolt T-stub of S235 (fy 23.5) with Mpl = 0.25 leff t^2 fy:
//   mode 1  Ft,1,Rd = ((8n - 2ew) Mpl,1 + 4n Mbp) / (2mn - ew (m + n))   (Mbp of a backing plate, else 0)
//   mode 2  Ft,2,Rd = (2 Mpl,2 + n sum Ft,Rd) / (m + n)
// Every expectation of these two modes below goes through here; the first test anchors it in numbers.
struct Modes {
    double ftRd1, ftRd2;
};
Modes twoBoltModes(double m, double n, double leff1, double leff2, double t, double sumFtRd, double washer = ew,
                   double mbp = 0) {
    const double mpl1 = 0.25 * leff1 * t * t * 23.5;
    const double mpl2 = 0.25 * leff2 * t * t * 23.5;
    return {((8 * n - 2 * washer) * mpl1 + 4 * n * mbp) / (2 * m * n - washer * (m + n)),
            (2 * mpl2 + n * sumFtRd) / (m + n)};
}

TEST(TwoBoltModes, HelperAgreesWithHandWorkedNumbers) {
    // m = n = 3 cm, leff = 8 cm, t = 2 cm: Mpl = 0.25 * 8 * 4 * 23.5 = 188 kNcm; two bolts 2 * 176.4 = 352.8 kN.
    // mode 1: (24 - 2 * 0.925) * 188 / (18 - 0.925 * 6) = 22.15 * 188 / 12.45 = 4164.2 / 12.45 = 334.4739
    // mode 2: (2 * 188 + 3 * 352.8) / 6 = 1434.4 / 6 = 239.0667
    const Modes modes = twoBoltModes(3, 3, 8, 8, 2, 352.8);
    EXPECT_NEAR(modes.ftRd1, 334.4739, 1e-4);
    EXPECT_NEAR(modes.ftRd2, 239.0667, 1e-4);
    // Without a washer mode 1 is 24 * 188 / 18 = 4 Mpl / m = 250.6667; a 1 cm backing plate
    // (Mbp = 0.25 * 8 * 1 * 23.5 = 47) adds 4 * 3 * 47 / 18 = 31.3333.
    EXPECT_NEAR(twoBoltModes(3, 3, 8, 8, 2, 352.8, 0).ftRd1, 250.6667, 1e-4);
    EXPECT_NEAR(twoBoltModes(3, 3, 8, 8, 2, 352.8, 0, 47).ftRd1, 282.0, 1e-4);
}

class TStubs : public Calc1Parts {
protected:
    void SetUp() override {
        Calc1Parts::SetUp();
        beam = makeBeam();
        column = makeColumn();
        plate = makeEndPlate();
    }

    TStub* endPlateStub(std::vector<BoltRow*>& rows, std::vector<BoltRow*> group, EndPlate const* p = nullptr) {
        stubs.emplace_back(new TStub(beam, 30.0, p ? p : plate, rows, group));
        return stubs.back().get();
    }
    TStub* columnStub(std::vector<BoltRow*>& rows, std::vector<BoltRow*> group,
                      const std::vector<HStiffener*>& stiffeners = {}, WebPlate const* webPlate = nullptr,
                      BackingPlate* backing = nullptr, EndPlate const* p = nullptr, Column const* c = nullptr) {
        stubs.emplace_back(
            new TStub(beam, c ? c : column, p ? p : plate, stiffeners, webPlate, backing, rows, group));
        return stubs.back().get();
    }
    HStiffener* stiffener(double posz) { return keep(new HStiffener(1.0, 13.0, posz, 0.5, s235, beam, column)); }

    EndPlate* plate = nullptr;
    std::vector<std::unique_ptr<TStub>> stubs;
};

TEST_F(TStubs, ExtendedEndPlateRowOnBothSides) {
    // Row 0 on the extension, 35 mm above the beam, row 1 under the upper flange; bolts 100 mm apart.
    BoltRow* r0 = twoBoltRow(18.5);
    BoltRow* r1 = twoBoltRow(10.0);
    std::vector<BoltRow*> rows = sorted({r1, r0});

    // End plate, extension row: m = mx to the flange weld, e = ex to the plate's upper edge.
    TStub* ep = endPlateStub(rows, {r0});
    const double mx = 18.5 - 15 - af;
    const double ex = 20 + 2.5 - 18.5;
    EXPECT_NEAR(ep->m, mx, 1e-12);
    EXPECT_NEAR(ep->e, ex, 1e-12);
    EXPECT_EQ(ep->e1, 0);
    const double lcp = std::min({2 * pi * mx, pi * mx + 10.0, pi * mx + 2 * ex});
    const double lnc = std::min({4 * mx + 1.25 * ex, ex + 2 * mx + 0.625 * ex, 0.5 * 16.0, 0.5 * 10.0 + 2 * mx + 0.625 * ex});
    EXPECT_NEAR(lcp, pi * mx + 2 * ex, 1e-12);  // the plate edge limits the circle
    EXPECT_EQ(lnc, 8.0);                        // half the plate width
    EXPECT_NEAR(ep->circularLength(), lcp, 1e-12);
    EXPECT_NEAR(ep->effectiveLength2(), lnc, 1e-12);
    EXPECT_NEAR(ep->effectiveLength1(), 8.0, 1e-12);
    ASSERT_TRUE(ep->valid);
    {
        const double n = std::min(8.0 - 5.0, 1.25 * mx);  // emin = beff / 2 - y with beff = min(16, 30)
        EXPECT_EQ(n, 3.0);
        const double sum = 2 * ftRdBolt;
        const auto [ftRd1, ftRd2] = twoBoltModes(mx, n, 8.0, 8.0, 2.0, sum);
        EXPECT_NEAR(ep->ftRd1, ftRd1, 1e-9);
        EXPECT_NEAR(ep->ftRd2, ftRd2, 1e-9);
        EXPECT_NEAR(ep->ftRd3, sum, 1e-9);
        EXPECT_EQ(ep->ftRdWeb, 0);  // no web behind the extension
        EXPECT_NEAR(ep->ftRd, ftRd2, 1e-9);
        EXPECT_NEAR(ep->ftRd, 246.41, 0.01);
    }
    EXPECT_NEAR(r0->mBeam, mx, 1e-12);
    EXPECT_EQ(r0->tEndPlate, 2.0);
    EXPECT_NEAR(r0->leffBeam, 8.0, 1e-12);

    // Column flange: the first of two tension rows, no stiffeners: an end row with e1 = 100.
    TStub* cs = columnStub(rows, {r0});
    const double m = 5.0 - rColumn;
    const double e = 15.0 - 5.0;
    EXPECT_NEAR(cs->m, m, 1e-12);
    EXPECT_NEAR(cs->e, e, 1e-12);
    EXPECT_EQ(cs->e1, 100);
    const double lcpC = std::min(2 * pi * m, pi * m + 2 * 100.0);
    const double lncC = std::min(4 * m + 1.25 * e, 100 + 2 * m + 0.625 * e);
    EXPECT_NEAR(cs->circularLength(), lcpC, 1e-12);
    EXPECT_NEAR(cs->effectiveLength2(), lncC, 1e-12);
    EXPECT_NEAR(cs->effectiveLength1(), std::min(lcpC, lncC), 1e-12);
    EXPECT_NEAR(cs->effectiveLength1(), 2 * pi * m, 1e-12);
    ASSERT_TRUE(cs->valid);
    {
        const double leff1 = 2 * pi * m;
        const double leff2 = 4 * m + 1.25 * e;
        const double n = std::min(8.0 - 5.0, 1.25 * m);
        EXPECT_EQ(n, 1.25 * m);
        const double sum = 2 * ftRdBolt;
        const double omega = 1 / std::sqrt(1 + 1.3 * std::pow(leff1 * 1.1 / hebAv, 2));
        const auto [ftRd1, ftRd2] = twoBoltModes(m, n, leff1, leff2, 1.9, sum);
        const double ftRdWeb = omega * leff1 * 1.1 * 23.5;
        EXPECT_NEAR(cs->ftRd1, ftRd1, 1e-9);
        EXPECT_NEAR(cs->ftRd2, ftRd2, 1e-9);
        EXPECT_NEAR(cs->ftRd3, sum, 1e-9);
        EXPECT_NEAR(cs->ftRdWeb, ftRdWeb, 1e-9);
        EXPECT_NEAR(cs->ftRd, ftRdWeb, 1e-9);  // the column web governs
        EXPECT_NEAR(cs->ftRd, 347.6, 0.1);
    }
    EXPECT_NEAR(r0->mColumn, m, 1e-12);
    EXPECT_EQ(r0->tColumnFlange, 1.9);
    EXPECT_NEAR(r0->leffColumn, 2 * pi * m, 1e-12);

    // End plate, row 1 under the flange: next to the beam flange, with α from the chart.
    TStub* ep1 = endPlateStub(rows, {r1});
    const double m1 = 5.0 - 0.71 / 2 - aw;
    const double m2 = 13.93 - 10.0 - af;
    const double e1 = 8.0 - 5.0;
    const double lambda1 = m1 / (m1 + e1);
    const double lambda2 = m2 / (m1 + e1);
    // chart cells: λ1 between 0.55 and 0.60, λ2 between 0.45 and 0.50
    ASSERT_TRUE(lambda1 >= 0.55 && lambda1 < 0.60 && lambda2 >= 0.45 && lambda2 < 0.50);
    const double u = (lambda1 - 0.55) / 0.05;
    const double v = (lambda2 - 0.45) / 0.05;
    const double alpha = (1 - v) * (5.6 + u * (5.3 - 5.6)) + v * (5.4 + u * (5.2 - 5.4));
    EXPECT_NEAR(ep1->m, m1, 1e-12);
    EXPECT_NEAR(ep1->e, e1, 1e-12);
    EXPECT_NEAR(ep1->effectiveLength2(), alpha * m1, 1e-9);
    EXPECT_NEAR(ep1->circularLength(), 2 * pi * m1, 1e-12);
    EXPECT_NEAR(ep1->effectiveLength1(), alpha * m1, 1e-9);
    {
        const double leff = alpha * m1;
        const double n = std::min(3.0, 1.25 * m1);
        const double sum = 2 * ftRdBolt;
        const auto [ftRd1, ftRd2] = twoBoltModes(m1, n, leff, leff, 2.0, sum);
        const double ftRdWeb = 1.0 * leff * 0.71 * 23.5;  // the beam web, ω = 1
        EXPECT_NEAR(ep1->ftRd1, ftRd1, 1e-7);
        EXPECT_NEAR(ep1->ftRd2, ftRd2, 1e-7);
        EXPECT_NEAR(ep1->ftRdWeb, ftRdWeb, 1e-7);
        EXPECT_NEAR(ep1->ftRd, std::min({ftRd1, ftRd2, sum, ftRdWeb}), 1e-7);
        EXPECT_NEAR(ep1->ftRd, ftRd2, 1e-7);
    }
}

TEST_F(TStubs, GroupsBetweenTheFlanges) {
    // Four rows 18.5, 10, 5, 0; the group of the two middle rows.
    BoltRow* r0 = twoBoltRow(18.5);
    BoltRow* r1 = twoBoltRow(10.0);
    BoltRow* r2 = twoBoltRow(5.0);
    BoltRow* r3 = twoBoltRow(0.0);
    std::vector<BoltRow*> rows = sorted({r0, r1, r2, r3});
    const double sum = 4 * ftRdBolt;

    // End plate: the upper row next to the beam flange (type 4), the lower one the group's other end.
    TStub* ep = endPlateStub(rows, {r1, r2});
    {
        const double m = 5.0 - 0.71 / 2 - aw;
        const double e = 8.0 - 5.0;
        const double p = 5.0;
        const double alpha = alphaUnderFlange;
        const double lnc0 = 0.5 * p + alpha * m - (2 * m + 0.625 * e);
        const double lnc1 = 2 * m + 0.625 * e + 0.5 * p;
        const double lcp = 2 * (pi * m + p);
        EXPECT_NEAR(ep->m, m, 1e-12);
        EXPECT_NEAR(ep->e, e, 1e-12);
        EXPECT_NEAR(ep->circularLength(), lcp, 1e-9);
        EXPECT_NEAR(ep->effectiveLength2(), lnc0 + lnc1, handLength);
        EXPECT_NEAR(ep->effectiveLength1(), std::min(lnc0 + lnc1, lcp), handLength);
        const double leff = lnc0 + lnc1;
        const double n = std::min(3.0, 1.25 * m);
        const auto [ftRd1, ftRd2] = twoBoltModes(m, n, leff, leff, 2.0, sum);
        const double ftRdWeb = leff * 0.71 * 23.5;
        EXPECT_NEAR(ep->ftRd1, ftRd1, handForce);
        EXPECT_NEAR(ep->ftRd2, ftRd2, handForce);
        EXPECT_NEAR(ep->ftRd3, sum, 1e-9);
        EXPECT_NEAR(ep->ftRd, std::min({ftRd1, ftRd2, sum, ftRdWeb}), handForce);
        // Each row learns its own contribution as its length.
        EXPECT_NEAR(r1->leffBeam, std::min(lnc0, pi * m + p), handLength);
        EXPECT_NEAR(r2->leffBeam, std::min(lnc1, pi * m + p), 1e-9);
        // Groups do not set the rows' m.
        EXPECT_EQ(r1->mBeam, 0);
    }

    // Column: with rows of the model above and below the group, both ends are end rows (type 1)
    // with e1 to the plate edges: 22.5 - 10 above, 5 - (-17.5) below.
    TStub* cs = columnStub(rows, {r1, r2});
    {
        const double m = 5.0 - rColumn;
        const double e = 10.0;
        const double p = 5.0;
        const double lcp0 = std::min(pi * m + p, 2 * 12.5 + p);
        const double lnc0 = std::min(2 * m + 0.625 * e + 0.5 * p, 12.5 + 0.5 * p);
        const double lcp1 = std::min(pi * m + p, 2 * 22.5 + p);
        const double lnc1 = std::min(2 * m + 0.625 * e + 0.5 * p, 22.5 + 0.5 * p);
        EXPECT_NEAR(cs->circularLength(), lcp0 + lcp1, 1e-9);
        // Mode 1 of a group is capped by its circular patterns on the column side as well.
        ASSERT_LT(lcp0 + lcp1, lnc0 + lnc1);
        EXPECT_NEAR(cs->effectiveLength1(), lcp0 + lcp1, 1e-9);
        EXPECT_NEAR(cs->effectiveLength2(), lnc0 + lnc1, 1e-9);
        EXPECT_NEAR(cs->minLength(), lcp0 + lcp1, 1e-9);
        const double leff1 = lcp0 + lcp1;
        const double leff2 = lnc0 + lnc1;
        const double n = std::min(3.0, 1.25 * m);
        const double omega = 1 / std::sqrt(1 + 1.3 * std::pow((lcp0 + lcp1) * 1.1 / hebAv, 2));
        const auto [ftRd1, ftRd2] = twoBoltModes(m, n, leff1, leff2, 1.9, sum);
        const double ftRdWeb = omega * leff1 * 1.1 * 23.5;
        EXPECT_NEAR(cs->ftRd1, ftRd1, 1e-7);
        EXPECT_NEAR(cs->ftRd2, ftRd2, 1e-7);
        EXPECT_NEAR(cs->ftRdWeb, ftRdWeb, 1e-7);
        EXPECT_NEAR(cs->ftRd, std::min({ftRd1, ftRd2, sum, ftRdWeb}), 1e-7);
        EXPECT_NEAR(r1->leffColumn, std::min(lnc0, lcp0), 1e-9);
    }
}

TEST_F(TStubs, GroupEndLimitsModeOneByTheCircularPatterns) {
    // Two rows close under the flange: α near 8 makes the non-circular patterns longer than the
    // circular ones, and the group's last row caps mode 1 by them.
    BoltRow* a = twoBoltRow(12.5);
    BoltRow* b = twoBoltRow(7.5);
    std::vector<BoltRow*> rows = sorted({a, b});
    TStub* t = endPlateStub(rows, {a, b});
    const double m = 5.0 - 0.71 / 2 - aw;
    const double e = 3.0;
    const double p = 5.0;
    // α from the chart: λ1 = 0.582896 as under the flange, λ2 = (13.93 - 12.5 - 0.67882) / 7.19245
    // = 0.104440: cell λ2 0.10 to 0.15 with 8 7.75 / 7.3 6.8, t1 = 0.657921, t2 = 0.088794:
    // 8 - 0.25 t1 = 7.835520, 7.3 - 0.5 t1 = 6.971040, 7.835520 - t2 * 0.864480 = 7.758759
    const double alpha = 7.758759;
    const double lnc = (0.5 * p + alpha * m - (2 * m + 0.625 * e)) + (2 * m + 0.625 * e + 0.5 * p);
    const double lcp = 2 * (pi * m + p);
    ASSERT_GT(lnc, lcp);
    EXPECT_NEAR(t->effectiveLength2(), lnc, handLength);
    EXPECT_NEAR(t->effectiveLength1(), lcp, 1e-9);
}

TEST_F(TStubs, ColumnGroupEndRowsReachToThePlateEdges) {
    // Without stiffeners a group's end row with model rows beyond it is an end row whose end
    // distance e1 runs to the end plate's edge (upper edge 22.5, lower edge -17.5).
    const double m = 5.0 - rColumn;
    const double e = 10.0;
    auto lnc = [&](double e1, double p) { return std::min(2 * m + 0.625 * e + 0.5 * p, e1 + 0.5 * p); };
    auto lcp = [&](double e1, double p) { return std::min(pi * m + p, 2 * e1 + p); };
    struct Case {
        const char* what;
        std::vector<double> z;
        double first, last;
        double e1First, e1Last, pFirst, pLast;
    } cases[] = {
        {"near the upper edge", {18.5, 12.5, 7.5, 2.5}, 12.5, 7.5, 22.5 - 12.5, 7.5 + 17.5, 5, 5},
        {"near the lower edge", {18.5, 0, -8, -12}, 0, -8, 22.5 - 0, -8 + 17.5, 8, 8},
    };
    for (const Case& c : cases) {
        std::vector<BoltRow*> made;
        BoltRow* first = nullptr;
        BoltRow* last = nullptr;
        for (double z : c.z) {
            made.push_back(twoBoltRow(z));
            if (z == c.first) first = made.back();
            if (z == c.last) last = made.back();
        }
        std::vector<BoltRow*> rows = sorted(made);
        TStub* t = columnStub(rows, {first, last});
        ASSERT_TRUE(t->valid) << c.what;
        EXPECT_NEAR(t->effectiveLength2(), lnc(c.e1First, c.pFirst) + lnc(c.e1Last, c.pLast), 1e-9) << c.what;
        EXPECT_NEAR(t->circularLength(), lcp(c.e1First, c.pFirst) + lcp(c.e1Last, c.pLast), 1e-9) << c.what;
        EXPECT_NEAR(first->leffColumn, std::min(lnc(c.e1First, c.pFirst), lcp(c.e1First, c.pFirst)), 1e-9) << c.what;
        EXPECT_NEAR(last->leffColumn, std::min(lnc(c.e1Last, c.pLast), lcp(c.e1Last, c.pLast)), 1e-9) << c.what;
    }
}

TEST_F(TStubs, ColumnGroupEndAtTheModelsEndWithoutStiffenerIsAnEndRowOfAContinuousFlange) {
    // A group end that is the model's first or last row, in a column without any stiffener: an end
    // row of a group in a continuous flange, Lcp = πm + p and Lnc = 2m + 0.625e + 0.5p, with no
    // end-distance terms. HEB 300: r = 0.8 * 2.7 + 0.55 = 2.71, m = y - 2.71, e = 15 - y.
    // (Before, such an end counted as next to a stiffener with m2 = 0, α = 8: Lnc = 0.5p + 6m - 0.625e.)
    struct Case {
        const char* what;
        std::vector<double> z;  // the model's rows; the group is the first two listed
        double y;
        double lncFirst, lcpFirst, lncLast, lcpLast;
    } cases[] = {
        // Both ends at the model's ends, y = 5: m = 2.29, e = 10, p = 18.5 - 10 = 8.5.
        // Lnc = 4.58 + 6.25 + 4.25 = 15.08; Lcp = 7.194247 + 8.5 = 15.694247. (Before: 11.74, e > 3.2m.)
        {"whole model, e > 3.2 m", {18.5, 10.0}, 5.0, 15.08, 15.694247, 15.08, 15.694247},
        // y = 9: m = 6.29, e = 6, p = 8.5. Lnc = 12.58 + 3.75 + 4.25 = 20.58;
        // Lcp = 19.760618 + 8.5 = 28.260618. (Before: 38.24, e < 3.2m.)
        {"whole model, e < 3.2 m", {18.5, 10.0}, 9.0, 20.58, 28.260618, 20.58, 28.260618},
        // Group {10, 0} under a row at 18.5, y = 5, p = 10. The first row has the row above it between
        // it and the plate's upper edge: e1 = 22.5 - 10 = 12.5, Lnc = min(4.58 + 6.25 + 5, 12.5 + 5) = 15.83,
        // Lcp = min(7.194247 + 10, 25 + 10) = 17.194247. The last row is the model's last:
        // Lnc = 15.83, Lcp = 17.194247.
        {"model's last row", {10.0, 0.0, 18.5}, 5.0, 15.83, 17.194247, 15.83, 17.194247},
    };
    EndPlate* wide = makeEndPlate(2.0, 40.0, 24.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<BoltRow*> made;
        for (double z : c.z) made.push_back(twoBoltRow(z, c.y));
        BoltRow* first = made[0];
        BoltRow* last = made[1];
        std::vector<BoltRow*> rows = sorted(made);
        TStub* t = columnStub(rows, {first, last}, {}, nullptr, nullptr, wide);
        ASSERT_TRUE(t->valid);
        EXPECT_NEAR(t->effectiveLength2(), c.lncFirst + c.lncLast, 1e-6);
        EXPECT_NEAR(t->effectiveLength1(), c.lncFirst + c.lncLast, 1e-6);
        EXPECT_NEAR(t->circularLength(), c.lcpFirst + c.lcpLast, 1e-6);
        EXPECT_NEAR(first->leffColumn, std::min(c.lncFirst, c.lcpFirst), 1e-6);
        EXPECT_NEAR(last->leffColumn, std::min(c.lncLast, c.lcpLast), 1e-6);
    }
}

TEST_F(TStubs, EndPlateRowPositions) {
    const double m = 5.0 - 0.71 / 2 - aw;
    const double e = 3.0;
    const double other = 4 * m + 1.25 * e;  // rows of type 5 and 6
    struct Case {
        const char* what;
        std::vector<double> z;  // the model's rows
        double target;
        bool valid;
        double leff2;
    } cases[] = {
        {"exactly at the flange's upper edge", {15.0}, 15.0, false, 0},
        {"within the flange", {14.0}, 14.0, false, 0},
        {"first row below the flange", {10.0, 5.0, 0.0}, 10.0, true, alphaUnderFlange * m},
        {"below a row under the flange", {10.0, 5.0, 0.0}, 5.0, true, other},
        {"lowest row", {10.0, 5.0, 0.0}, 0.0, true, other},
        // α from the chart: λ2 = (13.93 - 5 - 0.67882) / 7.19245 = 1.147200, cell λ2 1.10 to 1.15 with
        // 5.07 4.84 / 5.05 4.83, t1 = 0.657921, t2 = 0.943992: 4.918678 - t2 * 0.013421 = 4.906009
        {"below a flange row", {14.0, 5.0}, 5.0, true, 4.906009 * m},
    };
    for (const Case& c : cases) {
        std::vector<BoltRow*> made;
        BoltRow* target = nullptr;
        for (double z : c.z) {
            made.push_back(twoBoltRow(z));
            if (z == c.target) target = made.back();
        }
        std::vector<BoltRow*> rows = sorted(made);
        TStub* t = endPlateStub(rows, {target});
        EXPECT_EQ(t->valid, c.valid) << c.what;
        EXPECT_EQ(t->error, "") << c.what;
        EXPECT_NEAR(t->effectiveLength2(), c.leff2, handLength) << c.what;
        EXPECT_EQ(target->tEndPlate, 2.0) << c.what;
    }
    // Just above the upper edge the row is an extension row.
    BoltRow* high = twoBoltRow(17.0);
    std::vector<BoltRow*> rows = sorted({high});
    TStub* t = endPlateStub(rows, {high});
    EXPECT_TRUE(t->valid);
    EXPECT_NEAR(t->m, 17.0 - 15 - af, 1e-12);
    EXPECT_NEAR(t->e, 22.5 - 17.0, 1e-12);
    // A flange row has no lever: mBeam stays 0 and so its k5 is 0.
    BoltRow* flange = twoBoltRow(15.0);
    rows = sorted({flange});
    endPlateStub(rows, {flange});
    EXPECT_EQ(flange->mBeam, 0);
    EXPECT_EQ(flange->k5(), 0);
}

TEST_F(TStubs, FourBoltRowWithRowsAboveAndBelowHasNoEndPlateTStub) {
    BoltRow* a = fourBoltRow(10.0, 3.0, 6.5);
    BoltRow* b = fourBoltRow(5.0, 3.0, 6.5);
    BoltRow* c = fourBoltRow(0.0, 3.0, 6.5);
    std::vector<BoltRow*> rows = sorted({a, b, c});
    for (BoltRow* r : rows) r->clampInner = 13.1, r->clampOuter = 17.0;
    EXPECT_TRUE(endPlateStub(rows, {a})->valid);   // next to the flange
    EXPECT_FALSE(endPlateStub(rows, {b})->valid);  // rows above and below
    EXPECT_EQ(stubs.back()->error, "");
    EXPECT_TRUE(endPlateStub(rows, {c})->valid);   // the lowest
}

TEST_F(TStubs, ColumnRowTypesNextToStiffeners) {
    // Bolts 100 mm from the web (end plate 260 mm wide), so that the chart's α depends on m2.
    EndPlate* wide = makeEndPlate(2.0, 40.0, 26.0);
    const double m = 10.0 - rColumn;
    const double e = 15.0 - 10.0;
    const double unstiffened = 4 * m + 1.25 * e;
    // α from the chart with λ1 = 7.29 / 12.29 = 0.593165 (cell λ1 0.55 to 0.60, t1 = 0.863303) and m2
    // to the stiffener's face less 0.8 sqrt(2) 5 mm = 0.565685 of its weld:
    //   m2 = 13.965 - 10 - 0.565685 = 3.399315, λ2 = 0.276592: cells 6.28 6.1 / 6.1 5.8, t2 = 0.531838:
    //     6.124605 - t2 * 0.283295 = 5.973778
    //   m2 = 18.5 - 14.965 - 0.565685 = 2.969315, λ2 = 0.241604: cells 6.65 6.28 / 6.28 6.1, t2 = 0.832082:
    //     6.330578 - t2 * 0.205779 = 6.159192
    //   m2 = 10 + 13.965 - 0.565685 = 23.399315, λ2 = 1.904 beyond the chart: its last line λ2 = 1.4,
    //     5 - 0.2 t1 = 4.827339
    const double belowUpperStiffener = 5.973778 * m, aboveUpperStiffener = 6.159192 * m,
                 aboveLowerStiffener = 4.827339 * m;
    // Stiffener of 10 mm at the upper flange centre (faces 13.965, 14.965) or at the lower one.
    const double upperZ = 14.465, lowerZ = -14.465;
    struct Case {
        const char* what;
        std::vector<double> z;
        std::vector<bool> tension;
        double target;
        std::vector<double> stiffeners;
        double leff2;
    } cases[] = {
        {"last row below the stiffener", {18.5, 10}, {true, true}, 10, {upperZ}, belowUpperStiffener},
        {"first row above the stiffener", {18.5, 10}, {true, true}, 18.5, {upperZ}, aboveUpperStiffener},
        {"end row without stiffeners", {18.5, 10}, {true, true}, 10, {}, unstiffened},
        {"another row between row and stiffener", {18.5, 10, 5}, {true, true, true}, 5, {upperZ}, unstiffened},
        {"inner row next to the stiffener", {18.5, 10, 5}, {true, true, true}, 10, {upperZ},
         belowUpperStiffener},
        {"inner row, stiffener beyond the next row", {18.5, 10, 5}, {true, true, true}, 10, {lowerZ}, unstiffened},
        // Both neighbours 85 mm away: the first in the model's order (the upper one) wins the tie, so
        // the lower row does not count as lying between the row and the stiffener.
        {"inner row halfway between its neighbours, stiffener beyond the lower one", {18.5, 10, 1.5},
         {true, true, true}, 10, {lowerZ}, aboveLowerStiffener},
        {"inner row without stiffeners", {18.5, 10, 5}, {true, true, true}, 10, {}, unstiffened},
        {"single tension row, nearest stiffener", {18.5, 10}, {false, true}, 10, {lowerZ, upperZ},
         belowUpperStiffener},
        {"single tension row, far stiffener", {18.5, 10}, {false, true}, 10, {lowerZ},
         aboveLowerStiffener},
    };
    for (const Case& c : cases) {
        std::vector<BoltRow*> made;
        BoltRow* target = nullptr;
        for (size_t i = 0; i < c.z.size(); ++i) {
            made.push_back(twoBoltRow(c.z[i], 10.0, nullptr, c.tension[i]));
            if (c.z[i] == c.target) target = made.back();
        }
        std::vector<HStiffener*> stiffeners;
        for (double z : c.stiffeners) stiffeners.push_back(stiffener(z));
        std::vector<BoltRow*> rows = sorted(made);
        TStub* t = columnStub(rows, {target}, stiffeners, nullptr, nullptr, wide);
        EXPECT_NEAR(t->m, m, 1e-12) << c.what;
        EXPECT_NEAR(t->e, e, 1e-12) << c.what;
        EXPECT_EQ(t->e1, 100) << c.what;
        EXPECT_NEAR(t->circularLength(), 2 * pi * m, 1e-12) << c.what;
        EXPECT_NEAR(t->effectiveLength2(), c.leff2, handLength) << c.what;
        EXPECT_NEAR(t->effectiveLength1(), std::min(c.leff2, 2 * pi * m), handLength) << c.what;
        EXPECT_EQ(t->tensionRows.size(), static_cast<size_t>(std::count(c.tension.begin(), c.tension.end(), true)))
            << c.what;
    }
}

TEST_F(TStubs, ErrorsOfRowsAndGroups) {
    const std::string mixedCount =
        "Schraubengruppen bestehend aus Reihen mit verschiedener Schraubenanzahl sind unmoeglich.";
    const std::string mixedGauge =
        "Innerhalb einer Schraubengruppe mussen die Schrauben denselben Abstand vom Steg aufweisen.";
    const std::string mixedDiameter =
        "Alle Schraubenreihen einer Schraubengruppe muessen denselben Durchmesser aufweisen.";
    const std::string fourBoltGroup = "4-Schrauben-T-Stummel mit 2 oder mehr Reihen sind unmoeglich.";
    const std::string belowBeam = "Schraubenreihe unterhalb des unteren Traegerflansches";
    enum Side { endPlate, columnSide };
    struct Case {
        const char* what;
        Side side;
        std::vector<BoltRow*> rows;
        std::vector<int> group;  // indices into rows
        std::vector<double> stiffeners;
        bool backing;  // a backing plate around z = 10, 4 cm high
        std::string error;
        bool fatal;
    } cases[] = {
        {"no row, end plate", endPlate, {twoBoltRow(10)}, {}, {}, false, "Keine Schraubenreihe", false},
        {"no row, column", columnSide, {twoBoltRow(10)}, {}, {}, false, "Keine Schraubenreihe", false},
        {"two rows on the extension", endPlate, {twoBoltRow(20), twoBoltRow(17)}, {0}, {}, false,
         "Zwei Schraubenreihen ausserhalb des Traegerflansches sind nicht moeglich.", true},
        {"row below the beam, end plate", endPlate, {twoBoltRow(-15)}, {0}, {}, false,
         "Schraubenreihe ist unterhalb des unteren Traegerflansches und wird ignoriert", false},
        {"row below the beam, column", columnSide, {twoBoltRow(-15)}, {0}, {}, false, belowBeam, false},
        {"group with an extension row", endPlate, {twoBoltRow(17), twoBoltRow(10)}, {0, 1}, {}, false,
         "Schraubengruppen mit einer Schraubenreihe ausserhalb des Traegerflansches sind unmoeglich.", false},
        {"group below the beam, end plate", endPlate, {twoBoltRow(10), twoBoltRow(-15)}, {0, 1}, {}, false,
         belowBeam, false},
        {"group below the beam, column", columnSide, {twoBoltRow(10), twoBoltRow(-15)}, {0, 1}, {}, false,
         belowBeam, false},
        {"mixed bolt counts, end plate", endPlate, {twoBoltRow(10), fourBoltRow(5, 5, 7)}, {0, 1}, {}, false,
         mixedCount, true},
        {"mixed bolt counts, column", columnSide, {twoBoltRow(10), fourBoltRow(5, 5, 7)}, {0, 1}, {}, false,
         mixedCount, true},
        {"mixed gauges", endPlate, {twoBoltRow(10, 5), twoBoltRow(5, 6)}, {0, 1}, {}, false, mixedGauge, true},
        {"mixed diameters", columnSide, {twoBoltRow(10), twoBoltRow(5, 5, m24)}, {0, 1}, {}, false, mixedDiameter,
         true},
        {"four-bolt group, end plate", endPlate, {fourBoltRow(10, 3, 6.5), fourBoltRow(5, 3, 6.5)}, {0, 1}, {},
         false, fourBoltGroup, true},
        {"four-bolt group, column", columnSide, {fourBoltRow(10, 3, 6.5), fourBoltRow(5, 3, 6.5)}, {0, 1}, {},
         false, fourBoltGroup, true},
        {"stiffener inside the group", columnSide, {twoBoltRow(10), twoBoltRow(5)}, {0, 1}, {7.5}, false,
         "Innerhalb einer Schraubengruppe darf sich keine Steife befinden.", false},
        {"backing plate too short", columnSide, {twoBoltRow(10), twoBoltRow(5)}, {0, 1}, {}, true,
         "Das Verstaerkungsblech umfasst nicht alle Schraubenreihen.", false},
    };
    for (const Case& c : cases) {
        std::vector<BoltRow*> rows = sorted(c.rows);
        std::vector<BoltRow*> group;
        for (int i : c.group) group.push_back(c.rows[i]);
        std::vector<HStiffener*> stiffeners;
        for (double z : c.stiffeners) stiffeners.push_back(stiffener(z));
        BackingPlate* backing = c.backing ? keep(new BackingPlate(1.0, 4.0, 10.0, s235)) : nullptr;
        TStub* t = c.side == endPlate ? endPlateStub(rows, group) : columnStub(rows, group, stiffeners, nullptr, backing);
        EXPECT_EQ(t->error, c.error) << c.what;
        EXPECT_EQ(t->fatalError, c.fatal) << c.what;
        EXPECT_FALSE(t->valid) << c.what;
        EXPECT_EQ(t->ftRd, 0) << c.what;
    }
}

TEST_F(TStubs, BackingPlateInModeOneAndItsShortfall) {
    // m chosen so that the circular pattern is 25 cm: 2 pi m = 25.
    const double m = 25 / (2 * pi);
    const double y = m + rColumn;
    const double e = 15 - y;
    ASSERT_GT(4 * m + 1.25 * e, 25.0);
    struct Case {
        const char* what;
        double h, posz, before;
        bool used;
        double shortfall;
    } cases[] = {
        {"20 cm plate under a 25 cm pattern", 20, 10, 0, true, 5},
        {"a larger shortfall stays", 20, 10, 7, true, 7},
        {"plate long enough", 30, 10, 0, true, 0},
        {"plate beside the row", 20, 40, 0, false, 0},
    };
    for (const Case& c : cases) {
        BoltRow* row = twoBoltRow(10.0, y);
        std::vector<BoltRow*> rows = sorted({row});
        BackingPlate* backing = keep(new BackingPlate(1.0, c.h, c.posz, s235));
        backing->shortfall = c.before;
        TStub* t = columnStub(rows, {row}, {}, nullptr, backing);
        ASSERT_NEAR(t->effectiveLength1(), 25.0, 1e-9) << c.what;
        EXPECT_NEAR(backing->shortfall, c.shortfall, 1e-9) << c.what;
        EXPECT_EQ(t->backingPlate, c.used ? backing : nullptr) << c.what;

        const double n = std::min(8.0 - y, 1.25 * m);
        // Mbp of the 10 mm backing plate alone (tbp^2), not of flange and plate together.
        const double mbp = 0.25 * 25.0 * 1.0 * 1.0 * 23.5;
        const double ftRd1 = twoBoltModes(m, n, 25.0, 25.0, 1.9, 0, ew, c.used ? mbp : 0).ftRd1;
        EXPECT_NEAR(t->ftRd1, ftRd1, 1e-7) << c.what;
    }
}

TEST_F(TStubs, ModeOneWithoutWasherIsFourMplOverM) {
    // A bolt with a washer diameter of 0 makes ew = 0; n <= 1.25 m always.
    Bolt noWasher("M20", 2.0, 3.1416, 2.45, 1.6, 1.3, 3.3515, 3.3515, 3.2, 3.503, 0.0, 0.4);
    BoltRow* extension = twoBoltRow(18.5, 5.0, &noWasher);
    BoltRow* under = twoBoltRow(10.0, 5.0, &noWasher);
    std::vector<BoltRow*> rows = sorted({extension, under});
    TStub* ep = endPlateStub(rows, {extension});
    TStub* cs = columnStub(rows, {under});
    const double mx = 18.5 - 15 - af;
    const double mc = 5.0 - rColumn;
    EXPECT_NEAR(ep->ftRd1, 4 * (0.25 * 8.0 * 2.0 * 2.0 * 23.5) / mx, 1e-9);
    EXPECT_NEAR(cs->ftRd1, 4 * (0.25 * (2 * pi * mc) * 1.9 * 1.9 * 23.5) / mc, 1e-9);
}

TEST_F(TStubs, NegativeModeResistanceCarriesNothing) {
    // Bolts 4 mm from the plate edge: with ew the mode-1 denominator 2mn - ew(m + n) turns negative.
    // On the column the web is checked after the modes, on the extension it is not.
    BoltRow* under = twoBoltRow(10.0, 7.6);
    std::vector<BoltRow*> rows = sorted({under});
    TStub* t = columnStub(rows, {under});
    ASSERT_TRUE(t->valid);
    EXPECT_LT(t->ftRd1, 0);
    EXPECT_EQ(t->ftRd, 0);

    BoltRow* extension = twoBoltRow(18.5, 7.6);
    std::vector<BoltRow*> extensionRows = sorted({extension});
    TStub* ep = endPlateStub(extensionRows, {extension});
    ASSERT_TRUE(ep->valid);
    EXPECT_LT(ep->ftRd1, 0);
    EXPECT_EQ(ep->ftRdWeb, 0);
    EXPECT_EQ(ep->ftRd, 0);

    struct Case {
        double x, ftRd;
    } cases[] = {{-5, 0}, {0, 0}, {7.5, 7.5}};
    for (const Case& c : cases) {
        t->setFtRd(c.x);
        EXPECT_EQ(t->ftRd, c.ftRd) << c.x;
    }
}

TEST_F(TStubs, ModeOneAtThePoleOfItsFormula) {
    // Without a washer (ew = 0) and with the bolts at the edge of beff = 16 cm (emin = 8 - 8 = 0, so n = 0)
    // mode 1 is (8n - 2ew) Mpl,1 / (2mn - ew(m + n)) = 0 / 0: it gives nothing instead.
    Bolt noWasher("M20", 2.0, 3.1416, 2.45, 1.6, 1.3, 3.3515, 3.3515, 3.2, 3.503, 0.0, 0.4);
    BoltRow* row = twoBoltRow(10.0, 8.0, &noWasher);
    std::vector<BoltRow*> rows = sorted({row});
    TStub* t = columnStub(rows, {row});
    ASSERT_TRUE(t->valid);
    EXPECT_EQ(t->ftRd1, 0);
    EXPECT_EQ(t->ftRd, 0);
    EXPECT_TRUE(std::isfinite(t->ftRd2));
}

TEST_F(TStubs, BeamWebBehindTheEndPlateIsOfTheBeamsSteel) {
    // S355 end plate on an S235 beam: the plate bends with 35.5, the beam web (7.1 mm) pulls with 23.5.
    EndPlate* plate = keep(new EndPlate(2.0, 40.0, 16.0, 2.5, 0.4, 0.6, s355, "endplate1"));
    BoltRow* row = twoBoltRow(10.0);
    std::vector<BoltRow*> rows = sorted({row});
    TStub* t = endPlateStub(rows, {row}, plate);
    ASSERT_TRUE(t->valid);
    ASSERT_GT(t->ftRdWeb, 0);
    EXPECT_NEAR(t->ftRdWeb, std::min(t->leff1, t->leff2) * 0.71 * 23.5, 1e-9);
    EXPECT_NEAR(t->ftRd3, row->tensionResistanceSum(2.0, s355), 1e-9);  // punching through the S355 plate
}

TEST_F(TStubs, WebPlateRaisesTheWebsOwnThickness) {
    // A column with a 12.8 mm web and a 15 mm S235 web plate in front, welded with a >= ts / sqrt(2):
    // the web in tension counts 1.4 tw, not 1.4 (tw + ts).
    const double values[16] = {30, 30, 1.28, 1.9, 2.7, 0, 152, 0, 25500, 12.95, 1700, 1900, 8563, 570.9, 870, 190};
    IProfile section("H300", values);
    Column* thickWeb = makeColumn(&section);
    WebPlate* webPlate = keep(new WebPlate(WebPlate::Position::front, 1.5, 10.0, 30.0, 1.5 / std::sqrt(2.0), s235, thickWeb));
    ASSERT_EQ(webPlate->factorCrossTension(), 1.4);
    BoltRow* row = twoBoltRow(10.0);
    std::vector<BoltRow*> rows = sorted({row});
    TStub* t = columnStub(rows, {row}, {}, webPlate, nullptr, nullptr, thickWeb);

    const double m = 5.0 - (0.8 * 2.7 + 0.5 * 1.28);
    const double leff1 = 2 * pi * m;
    const double leff2 = 4 * m + 1.25 * 10.0;
    const double dc = 30 - 2 * (1.9 + 2.7);
    // The plate adds its breadth dc times the web's own thickness to the shear area.
    const double avc = (152 - 2 * 30 * 1.9 + (1.28 + 2 * 2.7) * 1.9) + dc * 1.28;
    const double omega = 1 / std::sqrt(1 + 1.3 * std::pow(leff1 * 1.28 / avc, 2));
    EXPECT_NEAR(t->ftRdWeb, omega * std::min(leff1, leff2) * 1.4 * 1.28 * 23.5, 1e-9);
}

TEST_F(TStubs, ExtensionRowStiffnessTakesItsLeverToTheFlange) {
    // A row on the extension at z = 18.5: mx = 18.5 - 15 - af = 3.5 - 0.678823 = 2.821177, mx^3 = 22.453871,
    // π mx = 8.862990. k5 = 0.9 leff tp^3 / mx^3 with tp = 2.0 (tp^3 = 8).
    struct Case {
        const char* what;
        bool fourBolts;
        double leff, k5;
    } cases[] = {
        // Bolts 50 mm from the web, ex = 22.5 - 18.5 = 4, w = 10, bp = 16:
        // Lcp = min(2π mx, π mx + w, π mx + 2ex) = 16.862990, Lnc = min(16.2847, 12.14235, 0.5 bp = 8, 13.14235) = 8;
        // k5 = 0.9 * 8 * 8 / 22.453871 = 2.565259.
        {"two bolts", false, 8.0, 2.565259},
        // Bolts 30 and 65 mm from the web, e = 8 - 6.5 = 1.5, p = 3.5:
        // Lcp = 0.5 (min(π mx + 2e, π mx + p, 2π mx) + min(2π mx, 3 + 6.5)) = 0.5 (11.862990 + 9.5) = 10.681495,
        // Lnc = 9.5/2 + min(13.159710, 8.079855, 0.5 bp = 8, 9.829855) = 12.75;
        // k5 = 0.9 * 10.681495 * 8 / 22.453871 = 3.425100 (with m = 1000 it was 7.7e-8).
        {"four bolts", true, 10.681495, 3.425100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoltRow* row = c.fourBolts ? static_cast<BoltRow*>(fourBoltRow(18.5, 3.0, 6.5)) : twoBoltRow(18.5, 5.0);
        std::vector<BoltRow*> rows = sorted({row});
        TStub* t = endPlateStub(rows, {row});
        ASSERT_TRUE(t->valid);
        EXPECT_NEAR(row->mBeam, 2.821177, 1e-6);
        EXPECT_NEAR(row->leffBeam, c.leff, 1e-6);
        EXPECT_EQ(row->tEndPlate, 2.0);
        EXPECT_NEAR(row->k5(), c.k5, 1e-6);
    }
}

TEST_F(TStubs, FourBoltRowsAgainstTheirFormulas) {
    const double sum = 4 * ftRdBolt;
    const double f = sum / 2;

    // Extension row of four bolts 30 and 65 mm from the web: the lengths of the extension.
    {
        FourBoltRow* row = fourBoltRow(18.5, 3.0, 6.5);
        row->clampInner = 13.1;
        row->clampOuter = 17.0;
        std::vector<BoltRow*> rows = sorted({row});
        TStub* t = endPlateStub(rows, {row});
        const double mx = 18.5 - 15 - af;
        const double e = 8.0 - 6.5;
        const double p = 6.5 - 3.0;
        const double lcp = 0.5 * (std::min({pi * mx + 2 * e, pi * mx + p, 2 * pi * mx}) + std::min(2 * pi * mx, 3.0 + 6.5));
        const double lnc = (3.0 + 6.5) / 2 + std::min({4 * mx + 1.25 * e, e + 2 * mx + 0.625 * e, 0.5 * 16.0,
                                                       0.5 * 6.5 + 2 * mx + 0.625 * e});
        EXPECT_TRUE(t->fourBolt);
        EXPECT_EQ(t->m, 1000);
        EXPECT_NEAR(t->e, e, 1e-12);
        EXPECT_NEAR(t->effectiveLength1(), lcp, 1e-9);
        EXPECT_NEAR(t->circularLength(), lcp, 1e-9);
        EXPECT_NEAR(t->effectiveLength2(), lnc, 1e-9);
        const double mpl = 0.25 * lnc * 2.0 * 2.0 * 23.5;
        EXPECT_NEAR(t->mpl, mpl, 1e-9);
        EXPECT_NEAR(t->ftRd1, 4 * mpl / mx, 1e-9);
        EXPECT_NEAR(t->ftRd2, (2 * mpl + 1.25 * mx * f) / (mx + 1.25 * mx), 1e-9);
        EXPECT_NEAR(t->ftRd3, 2 * f, 1e-9);
        EXPECT_EQ(t->ftRdWeb, 0);
        EXPECT_NEAR(t->ftRd, std::min({4 * mpl / mx, (2 * mpl + 1.25 * mx * f) / (mx + 1.25 * mx), 2 * f}), 1e-9);
    }

    // Column flange, unstiffened: bolts 50 and 100 mm from the web under a 260 mm end plate.
    {
        EndPlate* wide = makeEndPlate(2.0, 40.0, 26.0);
        FourBoltRow* row = fourBoltRow(10.0, 5.0, 10.0);
        row->clampInner = 13.1;
        row->clampOuter = 17.0;
        std::vector<BoltRow*> rows = sorted({row});
        TStub* t = columnStub(rows, {row}, {}, nullptr, nullptr, wide);
        // m = 5 - 2.71 = 2.29, p = 5, e = 13 - 10 = 3: μ = p / m = 2.183406, ν = e / p = 0.6.
        // Circular: min(4π m = 28.7770, 2π m sqrt(μ / 2π + 1/4) = 14.3885 * 0.772981 = 11.1220) = 11.1220.
        // Non-circular, Y = μ (1 + ν) = 3.493450, x = (sqrt(Y^2 + 2) - Y) / 2 = 0.137698:
        //   2π m Y = 50.2655, 4m sqrt(π/4 (Y + π/4)) = 16.7921, 2m ((Y + x/2) / sqrt(1 - x^2) + acos x) = 23.0338,
        //   4m sqrt(Y + 0.5) = 18.3050, 2m sqrt(4Y + 3) = 18.8693: lnc = 16.792055.
        const double lnc = 16.792055;
        EXPECT_NEAR(t->effectiveLength1(), 11.122035, 1e-6);
        EXPECT_NEAR(t->effectiveLength2(), lnc, 1e-6);
        // Mpl = 0.25 * 16.792055 * 1.9^2 * 23.5 = 356.13849; Ft,1 = 4 Mpl / m = 622.0760.
        // χ = cPlate / cBolt = (21000 * 16.792055 * 1.9^3 / 12 / 2.29^3 = 16784.03)
        //   / (40000 * 2.45 / (17.0 - 13.1) = 25128.21) = 0.667936; β = Mpl m / Ft,Rd = 815.557 / 176.4 = 4.623340.
        // ζ2: l = 1 + μ + μν = 4.493450, D = 100.24468, f = 6χ l / D = 0.179641,
        //   ζ2 = f + f μ^3 (β - 1) / 6 (1 + 3ν + 2ν^2) / l / χ = 1.503964;
        //   Ft,2 = 2 (Mpl + F μ (1 + ν + ν ζ2) / l) = 2 (356.1385 + 352.8 * 2.183406 * 2.502378 / 4.493450) = 1570.235.
        // ζ3b = -3 (μ - 2χ) / (3μ + 6μ^2 + 2μ^3 + 6χ) = -2.542603 / 59.979146 = -0.042391: Ft,3b = 352.8 * 0.957609 = 337.844.
        // ζ3a = (ν A1 - ν A2 - A2) / (ν (A2 + μ + A1)) with A1 = 0.107096, A2 = 0.139927 is -0.109463 < 0: 0, Ft,3a = 352.8.
        // The limit 2χ ζ3b p / μ / (1 + ζ3b + 2μ ζ3b + μ^2 ζ3b) = -0.129682 / 0.570402 = -0.227351 is below e: mode 3a.
        // Web: 16.792055 * 1.1 * 23.5 = 434.0746 (ω = 1 for four bolts). Mode 3 governs: 352.8.
        EXPECT_NEAR(t->mpl2, 356.13849, 1e-4);
        EXPECT_NEAR(t->ftRd1, 622.0760, 1e-3);
        EXPECT_NEAR(t->ftRd2, 1570.235, 1e-2);
        EXPECT_NEAR(t->ftRd3a, 352.8, 1e-9);
        EXPECT_NEAR(t->ftRd3b, 337.844, 1e-3);
        EXPECT_NEAR(t->ftRd3, 352.8, 1e-9);
        EXPECT_NEAR(t->ftRdWeb, 434.0746, 1e-3);
        EXPECT_NEAR(t->ftRd, 352.8, 1e-9);
    }

    // End plate under the beam flange (stiffened by it): modes with m2 and the stiffened ζ chart.
    {
        FourBoltRow* row = fourBoltRow(10.0, 3.0, 6.5);
        row->clampInner = 13.1;
        row->clampOuter = 17.0;
        std::vector<BoltRow*> rows = sorted({row});
        TStub* t = endPlateStub(rows, {row});
        const double m = 3.0 - 0.71 / 2 - aw;
        // m = 3 - 0.355 - 0.452548 = 2.192452, m2 = 13.93 - 10 - 0.678823 = 3.251177, p = 3.5, e = 8 - 6.5 = 1.5:
        // μ = p / m = 1.596386, ν = e / p = 0.428571.
        // Circular: min(4π m = 27.5512, 2π m sqrt(μ / 2π + 1/4) = 9.780398) = 9.780398.
        // Non-circular next to the flange, Y = μ (1 + ν) = 2.280552, κ = m2 / p = 0.928908,
        //   Q = π/4 (μκ + 1 / μκ) + (1 + ν) / κ = 3.232206:
        //   m (Y + Q + π/2) = 15.5304, m (2 sqrt(π/4 (Y + π/4)) + Q) = 13.890819, m (2 sqrt(Y + 0.5) + Q) = 14.3983,
        //   m (Q + sqrt(4Y + 3)) = 14.7199: lnc = 13.890819.
        EXPECT_NEAR(t->effectiveLength1(), 9.780398, 1e-6);
        EXPECT_NEAR(t->effectiveLength2(), 13.890819, 1e-6);
        // Mpl = 0.25 * 13.890819 * 2^2 * 23.5 = 326.43425; Ft,1 = 4 Mpl / m2 = 401.6197;
        // Ft,2 = (2 Mpl + 1.25 m2 F) / 2.25 m2 = (652.8685 + 1433.7693) / 7.315149 = 285.2488.
        // χ = (21000 * 13.890819 * 8 / 12 / 2.192452^3 = 18452.95) / 25128.21 = 0.734352, a = m2 / p = 0.928908:
        // the ζ charts' last line a = 0.9 and first column χ = 1.5, between the charts μ = 1.2 (0.77) and
        // μ = 1.6 (0.41) with the weight (1.596386 - 1.2) / 0.4 = 0.990966: ζ = 0.77 - 0.36 * 0.990966 = 0.413252;
        // Ft,3 = 352.8 * 1.413252 = 498.5954. Web: 13.890819 * 0.71 * 23.5 = 231.7683, which governs.
        EXPECT_NEAR(t->ftRd1, 401.6197, 1e-3);
        EXPECT_NEAR(t->ftRd2, 285.2488, 1e-3);
        EXPECT_NEAR(t->ftRd3, 498.5954, 1e-3);
        EXPECT_NEAR(t->ftRdWeb, 231.7683, 1e-3);
        EXPECT_NEAR(t->ftRd, 231.7683, 1e-3);
        EXPECT_NEAR(row->mBeam, m, 1e-12);
    }
}

}  // namespace
}  // namespace calc1
