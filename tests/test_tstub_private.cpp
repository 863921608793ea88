// The T-stub's free formulas and charts against hand-read chart values and worked numbers.

#include "calc/TStubPrivate.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TSTUB_PRIVATE;

namespace {

constexpr double pi = 3.14159265358979323846;

// ---------------------------------------------------------------------------------------------
// α chart

struct AlphaCase {
    double lambda1, lambda2, expected;
    const char* why;
};

const AlphaCase alphaCases[] = {
    {0.0, 0.0, 8.0, "first entry"},
    {0.9, 1.4, 4.45, "last entry"},
    {2.0, 3.0, 4.45, "both beyond the chart: clamped to the last entry"},
    {0.45, 0.25, 6.9, "table point, row 0.25 column 0.45 (transposed would be 7.8)"},
    {0.85, 0.05, 6.65, "table point in the second row"},
    {0.65, 0.1, 7.3, "table point"},
    // rows 0.1 and 0.15, columns 0.5 and 0.55: 8, 8 / 7.8, 7.3; t1 = t2 = 0.5
    // R0 = 8, R1 = 7.8 + 0.5 (7.3 - 7.8) = 7.55, α = 8 + 0.5 (7.55 - 8) = 7.775
    {0.525, 0.125, 7.775, "bilinear between four neighbours"},
    // rows 0.3 and 0.35, columns 0.7 and 0.75: 5.2, 4.85 / 5.0, 4.8; t1 = 0.4, t2 = 0.6
    // R0 = 5.2 + 0.4 (4.85 - 5.2) = 5.06, R1 = 5.0 + 0.4 (4.8 - 5.0) = 4.92,
    // α = 5.06 + 0.6 (4.92 - 5.06) = 4.976
    {0.72, 0.33, 4.976, "bilinear with unequal fractions"},
    // λ1 clamped to column 0.9; rows 0.2 and 0.25: 4.5 / 4.45, t2 = 0.5
    {1.5, 0.225, 4.475, "λ1 beyond the chart, λ2 interpolated"},
    {0.92, 0.1, 4.9, "λ1 between the last column and the clamp: no neighbour to the right"},
    {0.5, 1.42, 5.25, "λ2 between the last row and the clamp: no neighbour below"},
    {0.5, 5.0, 5.25, "λ2 far beyond the chart"},
    {-0.1, 0.5, 0.0, "negative λ1"},
    {0.5, -0.1, 0.0, "negative λ2"},
    {std::nan(""), 0.5, 0.0, "undefined λ1"},
};

TEST(TStubPrivateAlpha, ChartPointsInterpolationAndLimits)
{
    for (const AlphaCase& c : alphaCases)
        EXPECT_NEAR(alpha(c.lambda1, c.lambda2), c.expected, 1e-9)
            << "alpha(" << c.lambda1 << ", " << c.lambda2 << "): " << c.why;
}

// ---------------------------------------------------------------------------------------------
// Stiffened mode-3 chart

struct ZetaCase {
    double a, b, c, expected;
    const char* why;
};

const ZetaCase sMode3Cases[] = {
    {0.6, 1.5, 3.5, 0.08, "zeta1 table point"},
    {0.7, 1.5, 3.5, 0.05, "zeta1 table point; 0.7 / 0.1 is 6.999... in floating point"},
    {2.1 / 3.0, 1.5, 3.5, 0.05, "a as a quotient of lengths"},
    {0.5, 18.9 / 8.4, 3.5, 0.15, "b = 2.2499999999999996 reads column 2.25"},
    // zeta1 rows 0.5 / 0.6, columns 2.0 / 2.25; fa = 0.5, fb = 0.2
    // row 0.5: 0.14 + 0.2 (0.15 - 0.14) = 0.142; row 0.6: 0.1 + 0.2 (0.11 - 0.1) = 0.102
    // 0.142 + 0.5 (0.102 - 0.142) = 0.122
    {0.55, 2.05, 3.5, 0.122, "interpolated along a and b"},
    // fa is read from the hundredths only: 0.755 counts as 0.75
    // zeta1 column 1.5, rows 0.7 / 0.8: 0.05 + 0.5 (0.04 - 0.05) = 0.045
    {0.755, 1.5, 3.5, 0.045, "a truncated to hundredths"},
    {0.5, 1.5, 3.0, 0.1, "c = 3.0 reads zeta1 alone"},
    {0.9, 4.5, 1.2, 0.89, "last entry of zeta5; both upper edges"},
    // zeta2 (0.23) and zeta1 (0.1) with weight (2.7 - 2.4) / 0.6 = 0.5
    {0.5, 1.5, 2.7, 0.165, "halfway between zeta2 and zeta1"},
    // weight (2.55 - 2.4) / 0.6 = 0.25; rows 0.7 / 0.8, fa = 0.5; columns 3.5 / 3.75, fb = 0.4
    // zeta2: row 0.7: 0.28 + 0.4 (0.3 - 0.28) = 0.288; row 0.8: 0.25 + 0.4 (0.26 - 0.25) = 0.254
    //        0.288 + 0.5 (0.254 - 0.288) = 0.271
    // zeta1: row 0.7: 0.14 + 0.4 * 0.01 = 0.144; row 0.8: 0.13 + 0.4 * 0.01 = 0.134 -> 0.139
    // 0.271 + 0.25 (0.139 - 0.271) = 0.238
    {0.75, 3.6, 2.55, 0.238, "between zeta2 and zeta1, interpolated in a and b"},
    // zeta3 (0.23) and zeta2 (0.11) at a = 0.9, b = 1.5, weight (2.2 - 2.0) / 0.4 = 0.5
    {0.95, 1.2, 2.2, 0.17, "a and b below/above the chart, between zeta3 and zeta2"},
    // zeta4 (0.53) and zeta3 (0.3) at a = 0.8, b = 2.25, weight (1.8 - 1.6) / 0.4 = 0.5
    {0.8, 2.25, 1.8, 0.415, "between zeta4 and zeta3"},
    // zeta5 (0.99) and zeta4 (0.73) at a = 0.6, b = 3.0, weight (1.5 - 1.2) / 0.4 = 0.75
    // 0.99 + 0.75 (0.73 - 0.99) = 0.795
    {0.6, 3.0, 1.5, 0.795, "between zeta5 and zeta4"},
    {0.3, 1.0, 4.0, 0.1, "a below 0.5, b below 1.5, c above 3: first entry of zeta1"},
    {1.2, 6.0, 1.0, 0.89, "a above 0.9, b above 4.5, c below 1.2: last entry of zeta5"},
    {std::nan(""), 2.0, 2.0, 0.0, "undefined a"},
};

TEST(TStubPrivateSMode3Zeta, ChartPointsInterpolationAndLimits)
{
    for (const ZetaCase& c : sMode3Cases)
        EXPECT_NEAR(sMode3Zeta(c.a, c.b, c.c), c.expected, 1e-9)
            << "sMode3Zeta(" << c.a << ", " << c.b << ", " << c.c << "): " << c.why;
}

// ---------------------------------------------------------------------------------------------
// ζ functions of the unstiffened four-bolt T-stub, at β = 1.2, χ = 3, μ = 0.5, ν = 0.5

TEST(TStubPrivateUnstiffenedZeta, Mode2)
{
    // l = 1 + 0.5 + 0.25 = 1.75
    // D = 18 + 0.0625 + 0.1875 + 0.0625 + 0.03125 + 9 + 9 + 9 + 0.75 = 46.09375
    // f = 6 * 3 * 1.75 / 46.09375 = 31.5 / 46.09375 = 0.683389830508...
    // ζ2 = f (1 + 0.125 * 0.2 / 6 * (1 + 1.5 + 0.5) / 1.75 / 3) = f * 421 / 420 = 0.685016949152...
    EXPECT_NEAR(nSMode2Zeta(1.2, 3.0, 0.5, 0.5), 5052.0 / 7375.0, 1e-12);
    // β = 1 leaves f alone
    EXPECT_NEAR(nSMode2Zeta(1.0, 3.0, 0.5, 0.5), 31.5 / 46.09375, 1e-12);
}

TEST(TStubPrivateUnstiffenedZeta, Mode3b)
{
    // -3 (0.5 - 6) / (1.5 + 1.5 + 0.25 + 18) = 16.5 / 21.25 = 0.776470588...
    EXPECT_NEAR(nSMode3bZeta(3.0, 0.5), 16.5 / 21.25, 1e-12);
}

TEST(TStubPrivateUnstiffenedZeta, Mode3a)
{
    // Den = 0.09375 + 0.046875 + 13.5 + 27 + 27 + 0.01171875 + 0.0078125 + 6.75 + 6.75 + 4.5
    //       + 1.125 + 324 = 410.78515625
    // N1 = 54 - 0.015625 - 0.0078125 - 2.25 - 4.5 - 4.5 + 0.28125 + 0.09375 + 27 = 70.1015625
    // N2 = -4.5 - 1.125 + 0.03125 - 9 - 9 + 108 = 84.40625
    // A1 = -6 * 0.5 * 70.1015625 / 410.78515625 = -0.511957855...
    // A2 = -3 * 0.5 * 0.5 * 84.40625 / 410.78515625 = -0.154106560...
    // ζ3a = (0.5 A1 - 0.5 A2 - A2) / (0.5 (A2 + 0.5 + A1)) = 0.298909153...
    EXPECT_NEAR(nSMode3aZeta(3.0, 0.5, 0.5), 10440.0 / 34927.0, 1e-12);
}

TEST(TStubPrivateUnstiffenedZeta, Mode3aNeverNegativeNorUndefined)
{
    // χ = 2, μ = 1.5, ν = 0.5: A1 = -0.17539..., A2 = 0.07817..., the quotient is -0.29222...
    EXPECT_EQ(nSMode3aZeta(2.0, 1.5, 0.5), 0.0);
    // An outer bolt at the plate edge: ν = 0 makes the quotient 0 / 0.
    const double atEdge = nSMode3aZeta(3.0, 0.5, 0.0);
    EXPECT_FALSE(std::isnan(atEdge));
    EXPECT_EQ(atEdge, 0.0);
}

// ---------------------------------------------------------------------------------------------
// Stiffnesses

TEST(TStubPrivateStiffness, PlateAndBolt)
{
    // 21000 * 20 * 2^3 / 12 / 4^3 = 3360000 / 768
    EXPECT_NEAR(cPlate(20.0, 4.0, 2.0), 4375.0, 1e-9);
    // 40000 * 2.45 / (3.0 - (-1.0))
    EXPECT_NEAR(cBolt(2.45, 3.0, -1.0), 24500.0, 1e-9);
    // 1000 * 4 / 160
    EXPECT_NEAR(beta(1000.0, 4.0, 160.0), 25.0, 1e-12);
}

// ---------------------------------------------------------------------------------------------
// Two-bolt yield-line lengths; m = 4, e = 4, m2 = 2.2, so λ1 = 4 / 8 = 0.5, λ2 = 2.2 / 8 = 0.275:
// α = 6.65 + 0.5 (6.3 - 6.65) = 6.475 (rows 0.25 / 0.3 of column 0.5), α m = 25.9.

struct TwoBoltCase {
    int type;  // the row type's number; one past the last stands for a type the charts do not know
    double e1, w, bp, lcp, lnc;
    const char* why;
};

const TwoBoltCase singleRowCases[] = {
    // min(8π, 4π + 10); min(16 + 5, 5 + 8 + 2.5)
    {1, 5.0, 12.0, 20.0, 4 * pi + 10, 15.5, "end row near the plate end"},
    // min(8π, 4π + 200); min(16 + 5, 100 + 8 + 2.5)
    {1, 100.0, 0.0, 0.0, 8 * pi, 21.0, "end row of a continuous column"},
    {2, 0.0, 12.0, 20.0, 8 * pi, 25.9, "next to a stiffener"},
    {4, 0.0, 12.0, 20.0, 8 * pi, 25.9, "next to the beam flange"},
    // min(8π, 4π + 12, 4π + 8); min(16 + 5, 4 + 8 + 2.5, 10, 6 + 8 + 2.5)
    {3, 0.0, 12.0, 20.0, 4 * pi + 8, 10.0, "extension row, plate width governs"},
    // min(8π, 4π + 6, 4π + 8); min(21, 14.5, 20, 3 + 8 + 2.5)
    {3, 0.0, 6.0, 40.0, 4 * pi + 6, 13.5, "extension row, close bolts"},
    {5, 0.0, 12.0, 20.0, 8 * pi, 21.0, "other row"},
    {6, 0.0, 12.0, 20.0, 8 * pi, 21.0, "other row"},
    {0, 5.0, 12.0, 20.0, 0.0, 0.0, "no type"},
    {7, 5.0, 12.0, 20.0, 0.0, 0.0, "no type"},
};

TEST(TStubPrivateTwoBolt, SingleRowLengthsByType)
{
    for (const TwoBoltCase& c : singleRowCases) {
        double lcp = -1, lnc = -1;
        twoBoltSingleRowLengths(static_cast<RowType>(c.type), 4.0, c.e1, 4.0, 2.2, c.w, c.bp, lcp, lnc);
        EXPECT_NEAR(lcp, c.lcp, 1e-9) << "type " << c.type << ": " << c.why;
        EXPECT_NEAR(lnc, c.lnc, 1e-9) << "type " << c.type << ": " << c.why;
    }
}

// Same geometry, pitch p = 8; w and bp are not used.
const TwoBoltCase groupRowCases[] = {
    // min(4π + 8, 10 + 8); min(8 + 2.5 + 4, 5 + 4)
    {1, 5.0, 0, 0, 18.0, 9.0, "end row near the plate end"},
    // min(4π + 8, 200 + 8); min(14.5, 100 + 4)
    {1, 100.0, 0, 0, 4 * pi + 8, 14.5, "end row of a continuous column"},
    // 4 + 25.9 - (8 + 2.5)
    {2, 0.0, 0, 0, 4 * pi + 8, 19.4, "next to a stiffener"},
    {4, 0.0, 0, 0, 4 * pi + 8, 19.4, "next to the beam flange"},
    {5, 0.0, 0, 0, 16.0, 8.0, "inner row"},
    // 8 + 2.5 + 4
    {6, 0.0, 0, 0, 4 * pi + 8, 14.5, "other end row"},
    {3, 0.0, 0, 0, 0.0, 0.0, "an extension row never belongs to a group"},
    {0, 0.0, 0, 0, 0.0, 0.0, "no type"},
};

TEST(TStubPrivateTwoBolt, GroupRowLengthsByType)
{
    for (const TwoBoltCase& c : groupRowCases) {
        double lcp = -1, lnc = -1;
        twoBoltGroupRowLengths(static_cast<RowType>(c.type), 4.0, c.e1, 4.0, 2.2, 8.0, lcp, lnc);
        EXPECT_NEAR(lcp, c.lcp, 1e-9) << "type " << c.type << ": " << c.why;
        EXPECT_NEAR(lnc, c.lnc, 1e-9) << "type " << c.type << ": " << c.why;
    }
}

// ---------------------------------------------------------------------------------------------
// Four-bolt yield-line lengths

struct NonCircularCase {
    double mu, nu, m, m2, p, expected;
    const char* why;
};

TEST(TStubPrivateFourBolt, UnstiffenedNonCircularPatterns)
{
    const NonCircularCase cases[] = {
        // Y = 2; candidates 16π = 50.2655, 16 sqrt(π/4 (2 + π/4)) = 23.6651,
        // x = (sqrt 6 - 2) / 2 = 0.224745: 8 ((2 + x/2) / sqrt(1 - x^2) + acos x) = 28.0956,
        // 16 sqrt 2.5 = 25.2982, 8 sqrt 11 = 26.5330
        {1.25, 0.6, 4.0, 0, 0, 23.665112086717933, "Y = 2: the second pattern"},
        // Y = 0.4; 2π 8 * 0.4 = 20.1062 against 30.8764, 28.7419, 30.3579, 34.3162
        {0.25, 0.6, 8.0, 0, 0, 6.4 * pi, "Y = 0.4: the first pattern"},
        // Y = 0.72, x = 0.433473; 18.0956, 17.3977, 17.2954, 17.6726, 19.3990
        {0.45, 0.6, 4.0, 0, 0, 17.295393705605072, "Y = 0.72: the third pattern"},
    };
    for (const NonCircularCase& c : cases)
        EXPECT_NEAR(fourBoltNonCircularUnstiffened(c.mu, c.nu, c.m), c.expected, 1e-9) << c.why;
}

TEST(TStubPrivateFourBolt, StiffenedNonCircularPatterns)
{
    const NonCircularCase cases[] = {
        // Y = 2, κ = 3.5 / 5 = 0.7, Q = π/4 (0.875 + 1/0.875) + 1.6/0.7 = 3.870536
        // 4 (2 + Q + π/2) = 29.7653, 4 (2 sqrt(π/4 (2 + π/4)) + Q) = 27.3147,
        // 4 (2 sqrt 2.5 + Q) = 28.1313, 4 (Q + sqrt 11) = 28.7486
        {1.25, 0.6, 4.0, 3.5, 5.0, 27.3146983622098, "Y = 2: the second pattern"},
        // Y = 0.4, κ = 1.4 / 2 = 0.7, Q = π/4 (0.175 + 1/0.175) + 1.6/0.7 = 6.911148
        // 71.0556, 70.7274, 8 (2 sqrt 0.9 + Q) = 70.4681, 72.4473
        {0.25, 0.6, 8.0, 1.4, 2.0, 70.46812052430515, "Y = 0.4: the third pattern"},
    };
    for (const NonCircularCase& c : cases)
        EXPECT_NEAR(fourBoltNonCircularStiffened(c.mu, c.nu, c.m, c.m2, c.p), c.expected, 1e-9)
            << c.why;
}

TEST(TStubPrivateFourBolt, CircularPattern)
{
    // 8π sqrt(1.25 / (2π) + 1/4) = 8π * 0.670033 against 16π
    EXPECT_NEAR(fourBoltCircularLength(1.25, 4.0), 16.839755834364745, 1e-9);
    // sqrt(30 / (2π) + 1/4) = 2.24 > 2: the limit 4π m
    EXPECT_NEAR(fourBoltCircularLength(30.0, 4.0), 16 * pi, 1e-9);
}

// A row with bolts at 6 and 11 cm from the web (p = 5), e = 3, m = 4, m2 = 3.5, bp = 28:
// μ = 5 / 4 = 1.25, ν = 3 / 5 = 0.6.
struct FourBoltCase {
    int type;
    double lcp, lnc;
    const char* why;
};

const FourBoltCase fourBoltCases[] = {
    {1, 16.839755834364745, 23.665112086717933, "end row without stiffener"},
    {5, 16.839755834364745, 23.665112086717933, "other row"},
    {0, 16.839755834364745, 27.3146983622098, "stiffened"},
    {2, 16.839755834364745, 27.3146983622098, "next to a stiffener"},
    {4, 16.839755834364745, 27.3146983622098, "next to the beam flange"},
    // mx = 3.5: ½ (min(3.5π + 6, 3.5π + 5, 7π) + min(7π, 6 + 11)) = 1.75π + 11
    // 17 / 2 + min(14 + 3.75, 3 + 7 + 1.875, 14, 5.5 + 7 + 1.875) = 8.5 + 11.875
    {3, 1.75 * pi + 11, 20.375, "extension row"},
    {6, 0.0, 0.0, "no four-bolt pattern"},
    {9, 0.0, 0.0, "no four-bolt pattern"},
};

TEST(TStubPrivateFourBolt, SingleRowLengthsByType)
{
    for (const FourBoltCase& c : fourBoltCases) {
        double lcp = -1, lnc = -1;
        fourBoltSingleRowLengths(static_cast<RowType>(c.type), 1.25, 0.6, 4.0, 5.0, 3.5, 3.0, 28.0, 6.0, 11.0, lcp, lnc);
        EXPECT_NEAR(lcp, c.lcp, 1e-9) << "type " << c.type << ": " << c.why;
        EXPECT_NEAR(lnc, c.lnc, 1e-9) << "type " << c.type << ": " << c.why;
    }
}

TEST(TStubPrivateFourBolt, ExtensionRowCloseToTheFlange)
{
    // mx = 1, e = 3, p = 5, bolts at 6 and 11, bp = 28:
    // ½ (min(π + 6, π + 5, 2π) + min(2π, 17)) = ½ (2π + 2π) = 2π
    EXPECT_NEAR(fourBoltExtensionCircular(1.0, 3.0, 5.0, 6.0, 11.0), 2 * pi, 1e-9);
    // 8.5 + min(4 + 3.75, 3 + 2 + 1.875, 14, 5.5 + 2 + 1.875) = 8.5 + 6.875
    EXPECT_NEAR(fourBoltExtensionNonCircular(1.0, 3.0, 28.0, 6.0, 11.0), 15.375, 1e-9);
    // A narrow plate: 0.5 bp = 5 governs
    EXPECT_NEAR(fourBoltExtensionNonCircular(1.0, 3.0, 10.0, 6.0, 11.0), 13.5, 1e-9);
}

}  // namespace
