// The T-stub's free formulas and charts: α, the ζ charts and equations of four-bolt rows, and the
// yield-line pattern lengths of two- and four-bolt rows by row type.

#include "calc/TStubPrivate.h"
#include "base/Constants.h"

#include <algorithm>
#include <cmath>

namespace TSTUB_PRIVATE {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double boltStiffnessFactor = 40000.0;

// On equal values std::min returns its first argument, so min3 and min4 always yield one of the
// lengths they are given.
double min3(double a, double b, double c) { return std::min(a, std::min(b, c)); }
double min4(double a, double b, double c, double d) { return std::min(min3(a, b, c), d); }

}  // namespace

// All three are the same plain quotient, and the names only tell the callers' ratios apart. A zero
// b gives ±infinity, or NaN when a is 0 too. alpha, sMode3Zeta and nSMode3aZeta turn NaN into 0,
// while the other formulas here pass it on.
double mu(double a, double b) { return a / b; }
double nu(double a, double b) { return a / b; }
double chi(double a, double b) { return a / b; }

// The clamping length is clampOuter - clampInner; equal values divide by zero, and swapped values
// give a negative stiffness.
double cBolt(double As, double clampOuter, double clampInner)
{
    return boltStiffnessFactor * As / (clampOuter - clampInner);
}

// E · leff · t³ / 12 is the bending stiffness of a flange strip of width leff, divided by m³. For
// example leff = 10, t = 2 and m = 4 give 10 · 8 / 12 / 64 ≈ 0.104 · E.
double cPlate(double leff, double m, double t)
{
    return youngsModulus * leff * t * t * t / 12.0 / (m * m * m);
}

double beta(double mpl, double m, double ftRdOneBolt) { return mpl * m / ftRdOneBolt; }

double absolute(double x) { return x > 0 ? x : -x; }

// Bilinear reading of the chart: the cell at or below (λ1, λ2) is interpolated along λ1 in its row
// and the next row, then between the two rows along λ2. For example λ1 = 0.62 and λ2 = 0.13 give i
// = 12, j = 2, t1 = 0.4 and t2 = 0.6. Then R0 = 7.75 + 0.4 · (7.3 - 7.75) = 7.57, R1 = 6.8 + 0.4 ·
// (6.4 - 6.8) = 6.64, and α = 7.57 + 0.6 · (6.64 - 7.57) ≈ 7.01.
double alpha(double lambda1, double lambda2)
{
    // Rows λ2 = 0, 0.05, ..., 1.40; columns λ1 = 0, 0.05, ..., 0.90.
    static const double a[29][19] = {
        {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8},  // λ2 = 0
        {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 7.5, 6.65, 6.15},  // λ2 = 0.05
        {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 7.75, 7.3, 6.7, 6.28, 6.1, 5.4, 4.9},  // λ2 = 0.1
        {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 7.8, 7.3, 6.8, 6.4, 6.2, 5.8, 5.4, 4.9, 4.7},  // λ2 = 0.15
        {8, 8, 8, 8, 8, 8, 8, 8, 7.9, 7.5, 7, 6.65, 6.28, 6.1, 5.8, 5.4, 5, 4.7, 4.5},  // λ2 = 0.2
        {8, 8, 8, 8, 8, 8, 8, 7.8, 7.5, 6.9, 6.65, 6.28, 6.1, 5.75, 5.45, 5.1, 4.8, 4.6, 4.45},  // λ2 = 0.25
        {8, 8, 8, 8, 8, 8, 7.9, 7.5, 6.95, 6.65, 6.3, 6.1, 5.8, 5.45, 5.2, 4.85, 4.7, 4.5, 4.45},  // λ2 = 0.3
        {8, 8, 8, 8, 8, 8, 7.6, 7.1, 6.7, 6.35, 6.2, 5.9, 5.6, 5.3, 5, 4.8, 4.63, 4.45, 4.45},  // λ2 = 0.35
        {8, 8, 8, 8, 8, 7.9, 7.3, 6.9, 6.5, 6.2, 6.05, 5.7, 5.4, 5.2, 4.9, 4.7, 4.55, 4.45, 4.45},  // λ2 = 0.4
        {8, 8, 8, 8, 8, 7.8, 7.2, 6.8, 6.4, 6.15, 5.9, 5.6, 5.3, 5, 4.85, 4.65, 4.5, 4.45, 4.45},  // λ2 = 0.45
        {8, 8, 8, 8, 8, 7.75, 6.95, 6.65, 6.25, 6.05, 5.75, 5.4, 5.2, 4.95, 4.8, 4.62, 4.46, 4.45, 4.45},  // λ2 = 0.5
        {8, 8, 8, 8, 8, 7.75, 6.9, 6.5, 6.2, 5.9, 5.65, 5.3, 5.15, 4.9, 4.75, 4.6, 4.45, 4.45, 4.45},  // λ2 = 0.55
        {8, 8, 8, 8, 8, 7.75, 6.9, 6.4, 6.1, 5.8, 5.55, 5.25, 5.05, 4.85, 4.7, 4.55, 4.45, 4.45, 4.45},  // λ2 = 0.6
        {8, 8, 8, 8, 8, 7.75, 6.85, 6.3, 6.08, 5.75, 5.45, 5.2, 4.95, 4.8, 4.65, 4.55, 4.45, 4.45, 4.45},  // λ2 = 0.65
        {8, 8, 8, 8, 8, 7.75, 6.8, 6.28, 6, 5.7, 5.4, 5.2, 4.93, 4.8, 4.65, 4.5, 4.45, 4.45, 4.45},  // λ2 = 0.7
        {8, 8, 8, 8, 8, 7.75, 6.8, 6.28, 5.95, 5.65, 5.37, 5.17, 4.92, 4.76, 4.65, 4.48, 4.45, 4.45, 4.45},  // λ2 = 0.75
        {8, 8, 8, 8, 8, 7.75, 6.8, 6.28, 5.9, 5.6, 5.35, 5.15, 4.91, 4.75, 4.62, 4.47, 4.45, 4.45, 4.45},  // λ2 = 0.8
        {8, 8, 8, 8, 8, 7.75, 6.8, 6.28, 5.9, 5.6, 5.33, 5.13, 4.9, 4.74, 4.6, 4.46, 4.45, 4.45, 4.45},  // λ2 = 0.85
        {8, 8, 8, 8, 8, 7.75, 6.8, 6.28, 5.9, 5.6, 5.31, 5.11, 4.89, 4.73, 4.58, 4.45, 4.45, 4.45, 4.45},  // λ2 = 0.9
        {8, 8, 8, 8, 8, 7.75, 6.8, 6.28, 5.9, 5.6, 5.3, 5.1, 4.87, 4.72, 4.56, 4.45, 4.45, 4.45, 4.45},  // λ2 = 0.95
        {8, 8, 8, 8, 8, 7.75, 6.8, 6.28, 5.9, 5.6, 5.3, 5.09, 4.86, 4.71, 4.55, 4.45, 4.45, 4.45, 4.45},  // λ2 = 1
        {8, 8, 8, 8, 8, 7.75, 6.8, 6.28, 5.9, 5.6, 5.3, 5.08, 4.85, 4.7, 4.54, 4.45, 4.45, 4.45, 4.45},  // λ2 = 1.05
        {8, 8, 8, 8, 8, 7.75, 6.8, 6.28, 5.9, 5.6, 5.29, 5.07, 4.84, 4.69, 4.53, 4.45, 4.45, 4.45, 4.45},  // λ2 = 1.1
        {8, 8, 8, 8, 8, 7.75, 6.8, 6.28, 5.9, 5.6, 5.29, 5.05, 4.83, 4.67, 4.53, 4.45, 4.45, 4.45, 4.45},  // λ2 = 1.15
        {8, 8, 8, 8, 8, 7.75, 6.8, 6.28, 5.9, 5.6, 5.28, 5.04, 4.83, 4.65, 4.52, 4.45, 4.45, 4.45, 4.45},  // λ2 = 1.2
        {8, 8, 8, 8, 8, 7.75, 6.8, 6.28, 5.9, 5.6, 5.28, 5.03, 4.82, 4.63, 4.52, 4.45, 4.45, 4.45, 4.45},  // λ2 = 1.25
        {8, 8, 8, 8, 8, 7.75, 6.8, 6.28, 5.9, 5.6, 5.27, 5.02, 4.82, 4.62, 4.51, 4.45, 4.45, 4.45, 4.45},  // λ2 = 1.3
        {8, 8, 8, 8, 8, 7.75, 6.8, 6.28, 5.9, 5.6, 5.26, 5.01, 4.81, 4.61, 4.5, 4.45, 4.45, 4.45, 4.45},  // λ2 = 1.35
        {8, 8, 8, 8, 8, 7.75, 6.8, 6.28, 5.9, 5.6, 5.25, 5, 4.8, 4.6, 4.5, 4.45, 4.45, 4.45, 4.45},  // λ2 = 1.4
    };
    constexpr double step = 0.05;
    // 1 / step, so the fractions t1 and t2 come from one multiplication.
    constexpr double stepsPerUnit = 20.0;
    constexpr int lastColumn = 18, lastRow = 28;
    constexpr double lambda1Max = 0.9, lambda2Max = 1.4;

    // An undefined λ (0 / 0) counts as a negative one.
    if (!(lambda1 >= 0) || !(lambda2 >= 0))
        return 0.0;
    // The indices stay doubles until clamped, so a huge λ cannot overflow an int.
    double iChart = std::trunc(lambda1 / step);
    // A quotient a hair below a grid line truncates to the cell below, but then t comes out near 1
    // and the reading still equals that line's value; this is why no snap is needed here, unlike
    // in sMode3Zeta.
    double jChart = std::trunc(lambda2 / step);
    // Beyond the last column λ1 is set to the chart's edge, so t1 becomes 0 and every λ1 above 0.9
    // reads the 0.9 column.
    if (iChart > lastColumn) {
        iChart = lastColumn;
        lambda1 = lambda1Max;
    }
    // Likewise every λ2 above 1.4 reads the last row, with t2 = 0.
    if (jChart > lastRow) {
        jChart = lastRow;
        lambda2 = lambda2Max;
    }
    const int i = static_cast<int>(iChart);
    const int j = static_cast<int>(jChart);
    // At the last column or row the neighbour is the cell itself, so the interpolation never
    // indexes past the array.
    const int i1 = std::min(i + 1, lastColumn);
    const int j1 = std::min(j + 1, lastRow);
    // t1 and t2 lie in [0, 1) up to rounding: the position inside the cell.
    const double t1 = stepsPerUnit * lambda1 - i;
    const double t2 = stepsPerUnit * lambda2 - j;
    // R0 is row j and R1 is row j1, each interpolated along λ1.
    const double R0 = a[j][i] + t1 * (a[j][i1] - a[j][i]);
    const double R1 = a[j1][i] + t1 * (a[j1][i1] - a[j1][i]);
    return R0 + t2 * (R1 - R0);
}

double sMode3Zeta(double a, double b, double c)
{
    // One chart per μ; rows a = m2/p = 0.5, 0.6, ..., 0.9; columns b = χ = 1.5, 1.75, ..., 4.5.
    static const double zeta1[5][13] = {  // μ = 3.0
        {0.1, 0.12, 0.14, 0.15, 0.16, 0.17, 0.18, 0.19, 0.2, 0.22, 0.23, 0.24, 0.25},  // a = 0.5
        {0.08, 0.09, 0.1, 0.11, 0.12, 0.13, 0.15, 0.16, 0.17, 0.18, 0.19, 0.2, 0.21},  // a = 0.6
        {0.05, 0.06, 0.08, 0.09, 0.1, 0.11, 0.12, 0.13, 0.14, 0.15, 0.16, 0.17, 0.18},  // a = 0.7
        {0.04, 0.05, 0.07, 0.08, 0.09, 0.1, 0.11, 0.12, 0.13, 0.14, 0.15, 0.16, 0.17},  // a = 0.8
        {0.03, 0.04, 0.06, 0.07, 0.08, 0.09, 0.1, 0.11, 0.12, 0.13, 0.14, 0.15, 0.16},  // a = 0.9
    };
    static const double zeta2[5][13] = {  // μ = 2.4
        {0.23, 0.26, 0.28, 0.3, 0.32, 0.34, 0.35, 0.37, 0.38, 0.4, 0.41, 0.43, 0.44},  // a = 0.5
        {0.19, 0.2, 0.22, 0.24, 0.26, 0.27, 0.29, 0.31, 0.33, 0.34, 0.35, 0.37, 0.38},  // a = 0.6
        {0.14, 0.16, 0.18, 0.2, 0.22, 0.24, 0.25, 0.26, 0.28, 0.3, 0.31, 0.32, 0.34},  // a = 0.7
        {0.11, 0.13, 0.15, 0.17, 0.18, 0.2, 0.22, 0.24, 0.25, 0.26, 0.28, 0.29, 0.31},  // a = 0.8
        {0.11, 0.12, 0.14, 0.15, 0.17, 0.18, 0.19, 0.21, 0.22, 0.23, 0.25, 0.26, 0.28},  // a = 0.9
    };
    static const double zeta3[5][13] = {  // μ = 2.0
        {0.41, 0.46, 0.48, 0.5, 0.52, 0.54, 0.55, 0.57, 0.58, 0.59, 0.6, 0.61, 0.62},  // a = 0.5
        {0.33, 0.36, 0.39, 0.41, 0.44, 0.46, 0.48, 0.49, 0.51, 0.52, 0.54, 0.55, 0.56},  // a = 0.6
        {0.28, 0.3, 0.32, 0.35, 0.37, 0.39, 0.41, 0.43, 0.45, 0.46, 0.48, 0.49, 0.51},  // a = 0.7
        {0.23, 0.26, 0.28, 0.3, 0.32, 0.34, 0.36, 0.38, 0.4, 0.42, 0.43, 0.45, 0.46},  // a = 0.8
        {0.23, 0.26, 0.28, 0.3, 0.32, 0.34, 0.35, 0.37, 0.38, 0.4, 0.41, 0.43, 0.44},  // a = 0.9
    };
    static const double zeta4[5][13] = {  // μ = 1.6
        {0.69, 0.71, 0.73, 0.75, 0.76, 0.77, 0.79, 0.8, 0.81, 0.82, 0.83, 0.83, 0.84},  // a = 0.5
        {0.6, 0.63, 0.66, 0.67, 0.69, 0.71, 0.73, 0.74, 0.75, 0.76, 0.77, 0.78, 0.79},  // a = 0.6
        {0.52, 0.55, 0.58, 0.6, 0.62, 0.64, 0.66, 0.68, 0.69, 0.71, 0.72, 0.73, 0.74},  // a = 0.7
        {0.45, 0.48, 0.51, 0.53, 0.56, 0.58, 0.6, 0.62, 0.63, 0.65, 0.66, 0.68, 0.69},  // a = 0.8
        {0.41, 0.46, 0.48, 0.5, 0.52, 0.54, 0.55, 0.57, 0.58, 0.6, 0.61, 0.63, 0.64},  // a = 0.9
    };
    static const double zeta5[5][13] = {  // μ = 1.2
        {0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99},  // a = 0.5
        {0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99},  // a = 0.6
        {0.91, 0.92, 0.93, 0.94, 0.94, 0.95, 0.95, 0.95, 0.96, 0.96, 0.97, 0.97, 0.97},  // a = 0.7
        {0.84, 0.85, 0.87, 0.88, 0.89, 0.89, 0.9, 0.91, 0.92, 0.92, 0.93, 0.93, 0.93},  // a = 0.8
        {0.77, 0.78, 0.8, 0.82, 0.83, 0.84, 0.85, 0.86, 0.87, 0.88, 0.88, 0.89, 0.89},  // a = 0.9
    };
    // a and b are mostly quotients of decimal lengths; without this nudge 0.7 would index as
    // 6.999... and land one row too low.
    constexpr double snap = 1e-9;

    // NaN would pass none of the range tests below and would index the charts with garbage, hence
    // the early 0. Infinities fall into the edge branches instead.
    if (std::isnan(a) || std::isnan(b) || std::isnan(c))
        return 0.0;

    // The chart below c and the one above it, with the weight of the one above.
    const double(*lower)[13];
    const double(*upper)[13];
    double weight;
    // c = 3.0 exactly takes the next branch with weight 1 and so still reads zeta1 alone. For
    // example c = 2.7 gives lower = zeta2, upper = zeta1 and weight 0.5.
    if (c > 3.0) {
        lower = upper = zeta1;
        weight = 0.0;
    } else if (c > 2.4) {
        lower = zeta2;
        upper = zeta1;
        weight = (c - 2.4) / 0.6;
    } else if (c > 2.0) {
        lower = zeta3;
        upper = zeta2;
        weight = (c - 2.0) / 0.4;
    } else if (c > 1.6) {
        lower = zeta4;
        upper = zeta3;
        weight = (c - 1.6) / 0.4;
    } else if (c > 1.2) {
        lower = zeta5;
        upper = zeta4;
        weight = (c - 1.2) / 0.4;
    } else {
        lower = upper = zeta5;
        weight = 0.0;
    }

    int r;
    double fa;
    if (a > 0.9) {
        r = 4;
        fa = 0.0;
    } else if (a < 0.5) {
        r = 0;
        fa = 0.0;
    } else {
        // Row r counts tenths of a above 0.5, and fa is the hundredths digit, so a is read to
        // whole hundredths. For example a = 0.73 gives r = 2 and fa = 0.3.
        r = static_cast<int>(std::trunc(10.0 * a + snap)) - 5;
        fa = (static_cast<int>(std::trunc(100.0 * a + snap)) % 10) / 10.0;
    }
    int s;
    double fb;
    if (b > 4.5) {
        s = 12;
        fb = 0.0;
    } else if (b < 1.5) {
        s = 0;
        fb = 0.0;
    } else {
        // Column s counts quarters above 1.5, and fb is the remainder of whole hundredths of b
        // within the quarter. For example b = 2.6 gives s = 4 (b = 2.5) and fb = 260 % 25 / 25 =
        // 0.4.
        s = static_cast<int>(std::trunc(4.0 * b - 6.0 + snap));
        fb = (static_cast<int>(std::trunc(100.0 * b + snap)) % 25) / 25.0;
    }
    // At a = 0.9 or b = 4.5 the fraction is 0 and the neighbour lies outside the chart.
    const int r1 = std::min(r + 1, 4);
    const int s1 = std::min(s + 1, 12);

    // Interpolates along b in rows r and r1, then along a between them.
    auto read = [&](const double(*zeta)[13]) {
        const double row0 = zeta[r][s] + fb * (zeta[r][s1] - zeta[r][s]);
        const double row1 = zeta[r1][s] + fb * (zeta[r1][s1] - zeta[r1][s]);
        return row0 + fa * (row1 - row0);
    };
    // Traced with a = 0.73, b = 2.6 and c = 2.7: zeta2 gives rows 0.228 and 0.188, so zLower =
    // 0.216. zeta1 gives 0.104 and 0.094, so zUpper = 0.101. The result is 0.216 + 0.5 · (0.101 -
    // 0.216) ≈ 0.159.
    const double zLower = read(lower);
    const double zUpper = read(upper);
    return zLower + weight * (zUpper - zLower);
}

// Closed form with no guard: a zero D gives infinity or NaN, and χ = 0 makes f zero and the last
// term 0 / 0. β = 1 drops the second term; with χ = 1, μ = 1 and ν = 0 as well, l = 2, D = 12 and
// ζ = 1.
double nSMode2Zeta(double beta, double chi, double mu, double nu)
{
    const double mu2 = mu * mu, mu3 = mu2 * mu, mu4 = mu3 * mu;
    const double nu2 = nu * nu;
    const double l = 1.0 + mu + mu * nu;
    const double D = 6 * chi + 2 * mu4 * nu + 3 * mu3 * nu + 2 * mu3 * nu2 + 2 * mu4 * nu2
                     + 6 * chi * mu + 12 * chi * mu * nu + 6 * chi * nu + 6 * mu * nu2;
    const double f = 6 * chi * l / D;
    return f + f * mu3 * (beta - 1) / 6 * (1 + 3 * nu + 2 * nu2) / l / chi;
}

double nSMode3bZeta(double chi, double mu)
{
    // Positive only while μ < 2χ, with no clamp at 0. For example χ = 1 and μ = 1 give 3 / 17 ≈
    // 0.18.
    return -3 * (mu - 2 * chi) / (3 * mu + 6 * mu * mu + 2 * mu * mu * mu + 6 * chi);
}

double nSMode3aZeta(double chi, double mu, double nu)
{
    const double mu2 = mu * mu, mu3 = mu2 * mu, mu4 = mu3 * mu, mu5 = mu4 * mu, mu6 = mu5 * mu;
    const double nu2 = nu * nu, nu3 = nu2 * nu;
    const double chi2 = chi * chi;
    const double Den = 12 * mu5 * nu2 + 12 * mu5 * nu3 + 72 * chi * mu2 * nu2 + 72 * chi * mu2 * nu
                       + 36 * chi * mu2 + 3 * mu6 * nu2 + 4 * mu6 * nu3 + 72 * chi * mu3 * nu2
                       + 36 * chi * mu3 * nu + 12 * chi * mu3 + 24 * chi * mu3 * nu3 + 36 * chi2;
    const double N1 = 6 * chi2 - mu4 * nu2 - mu4 * nu3 - 6 * chi * mu * nu2 - 6 * chi * mu * nu
                      - 3 * chi * mu + 3 * chi * mu3 * nu2 + 2 * chi * mu3 * nu3 + 6 * chi2 * nu;
    const double N2 = -12 * chi * mu2 * nu - 6 * chi * mu3 * nu + mu4 * nu - 12 * chi * mu * nu
                      - 6 * chi * mu + 12 * chi2;
    // A1 and A2 share the denominator Den, and ζ is formed from both of them.
    const double A1 = -6 * mu * N1 / Den;
    const double A2 = -3 * mu * nu * N2 / Den;
    const double zeta3a = (nu * A1 - nu * A2 - A2) / (nu * (A2 + mu + A1));
    if (std::isnan(zeta3a) || zeta3a < 0)
        return 0.0;
    return zeta3a;
}

// Both outputs are written on every path; withinFlangeRow and any other type reach the default and
// give 0.
void twoBoltSingleRowLengths(RowType type, double e, double e1, double m, double m2, double w,
                             double bp, double& lcp, double& lnc)
{
    switch (type) {
    case RowType::endRow:
        // The end distance e1 caps both patterns. For example m = 4, e1 = 3 and e = 5 give lcp =
        // min(25.13, 18.57) = 18.57 and lnc = min(22.25, 14.125) = 14.125.
        lcp = std::min(2 * pi * m, pi * m + 2 * e1);
        lnc = std::min(4 * m + 1.25 * e, e1 + 2 * m + 0.625 * e);
        break;
    case RowType::stiffenedRow:
    case RowType::flangeRow:
        lcp = 2 * pi * m;
        // m + e = 0 makes both λ NaN, so alpha gives 0 and lnc becomes 0.
        lnc = alpha(m / (m + e), m2 / (m + e)) * m;
        break;
    case RowType::extensionRow:
        // Here e is the vertical edge distance, and w and bp cap the patterns as well.
        lcp = min3(2 * pi * m, pi * m + w, pi * m + 2 * e);
        lnc = min4(4 * m + 1.25 * e, e + 2 * m + 0.625 * e, 0.5 * bp, 0.5 * w + 2 * m + 0.625 * e);
        break;
    case RowType::innerRow:
    case RowType::otherEndRow:
        lcp = 2 * pi * m;
        lnc = 4 * m + 1.25 * e;
        break;
    default:
        lcp = 0.0;
        lnc = 0.0;
    }
}

// As above, both outputs are written on every path, and withinFlangeRow and extensionRow give 0.
void twoBoltGroupRowLengths(RowType type, double e, double e1, double m, double m2, double p,
                            double& lcp, double& lnc)
{
    switch (type) {
    case RowType::endRow:
        lcp = std::min(pi * m + p, 2 * e1 + p);
        lnc = std::min(2 * m + 0.625 * e + 0.5 * p, e1 + 0.5 * p);
        break;
    case RowType::stiffenedRow:
    case RowType::flangeRow:
        lcp = pi * m + p;
        // The chart length α m replaces the end part 2m + 0.625e that the row would otherwise
        // have.
        lnc = 0.5 * p + alpha(m / (m + e), m2 / (m + e)) * m - (2 * m + 0.625 * e);
        break;
    case RowType::innerRow:
        // A row inside a group adds only its share of the pitch.
        lcp = 2 * p;
        lnc = p;
        break;
    case RowType::otherEndRow:
        lcp = pi * m + p;
        lnc = 2 * m + 0.625 * e + 0.5 * p;
        break;
    default:
        lcp = 0.0;
        lnc = 0.0;
    }
}

// The second term is the smaller one while μ < 7.5π (about 23.6). For example μ = 2 gives 2π · m ·
// √(0.318 + 0.25) ≈ 4.74 m against 12.57 m.
double fourBoltCircularLength(double mu, double m)
{
    return std::min(4 * pi * m, 2 * pi * m * std::sqrt(mu / (2 * pi) + 0.25));
}

double fourBoltNonCircularUnstiffened(double mu, double nu, double m)
{
    const double Y = mu * (1 + nu);
    // For Y ≥ 0, x lies in (0, √2 / 2], and so sqrt(1 - x²) and acos(x) in l3 stay defined. For
    // example Y = 0 gives x ≈ 0.707.
    const double x = (std::sqrt(mu * mu * (1 + nu) * (1 + nu) + 2) - Y) / 2;
    const double l1 = 2 * pi * m * mu * (1 + nu);
    const double l2 = 4 * m * std::sqrt(pi / 4 * (Y + pi / 4));
    const double l3 = 2 * m * ((Y + x / 2) / std::sqrt(1 - x * x) + std::acos(x));
    const double l4 = 4 * m * std::sqrt(Y + 0.5);
    const double l5 = 2 * m * std::sqrt(4 * Y + 3);
    return std::min(min3(l1, l2, l3), std::min(l4, l5));
}

double fourBoltNonCircularStiffened(double mu, double nu, double m, double m2, double p)
{
    const double Y = mu * (1 + nu);
    // m2 = 0 makes κ zero; Q, and with it every length, then becomes infinite.
    const double kappa = m2 / p;
    const double Q = pi / 4 * (mu * kappa + 1 / (mu * kappa)) + (1 + nu) / kappa;
    const double l1 = m * (Y + Q + pi / 2);
    const double l2 = m * (2 * std::sqrt(pi / 4 * (Y + pi / 4)) + Q);
    const double l3 = m * (2 * std::sqrt(Y + 0.5) + Q);
    const double l4 = m * (Q + std::sqrt(4 * Y + 3));
    return min4(l1, l2, l3, l4);
}

double fourBoltExtensionCircular(double mx, double e, double p, double posy1, double posy2)
{
    // Half the sum of two parts: the circular length capped by e and p, and the smaller of 2π mx
    // and posy1 + posy2.
    return 0.5 * (min3(pi * mx + 2 * e, pi * mx + p, 2 * pi * mx)
                  + std::min(2 * pi * mx, posy1 + posy2));
}

double fourBoltExtensionNonCircular(double mx, double e, double bp, double posy1, double posy2)
{
    // The mean of posy1 and posy2 plus the smallest non-circular length, capped by e, bp and
    // posy2.
    return (posy1 + posy2) / 2
           + min4(4 * mx + 1.25 * e, e + 2 * mx + 0.625 * e, 0.5 * bp,
                  0.5 * posy2 + 2 * mx + 0.625 * e);
}

void fourBoltSingleRowLengths(RowType type, double mu, double nu, double m, double p, double m2,
                              double e, double bp, double posy1, double posy2, double& lcp,
                              double& lnc)
{
    // Both outputs are written on every path. For an extensionRow, m2 goes in as mx, while
    // otherEndRow and any other type give 0.
    switch (type) {
    case RowType::endRow:
    case RowType::innerRow:
        lcp = fourBoltCircularLength(mu, m);
        lnc = fourBoltNonCircularUnstiffened(mu, nu, m);
        break;
    case RowType::withinFlangeRow:
    case RowType::stiffenedRow:
    case RowType::flangeRow:
        lcp = fourBoltCircularLength(mu, m);
        lnc = fourBoltNonCircularStiffened(mu, nu, m, m2, p);
        break;
    case RowType::extensionRow:
        lcp = fourBoltExtensionCircular(m2, e, p, posy1, posy2);
        lnc = fourBoltExtensionNonCircular(m2, e, bp, posy1, posy2);
        break;
    default:
        lcp = 0.0;
        lnc = 0.0;
    }
}

}  // namespace TSTUB_PRIVATE
