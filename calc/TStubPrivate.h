#ifndef NODRIN_TSTUBPRIVATE_H
#define NODRIN_TSTUBPRIVATE_H

// Free formulas and charts of the equivalent T-stub. Units: cm, cm2, kN, kNcm, kN/cm2.
// Symbols: m lever distance bolt - web (or weld), e edge distance, e1 end distance,
// m2 distance bolt - stiffener or beam flange, p pitch, bp plate width, t flange thickness.
namespace TSTUB_PRIVATE {

// The yield-line pattern type of a row, decided by its place among the rows, the beam flange and
// the stiffeners; the pattern lengths and the four-bolt modes switch on it.
enum class RowType : int {
    withinFlangeRow = 0,  // at the height of the beam flange: no pattern of its own on the end plate
    endRow = 1,           // first or last tension row beside no stiffener, with the end distance e1
    stiffenedRow = 2,     // next to a column stiffener (α chart, m2 to the stiffener)
    extensionRow = 3,     // on the end plate's extension above the beam
    flangeRow = 4,        // first row under the beam's upper flange (α chart, m2 to the flange)
    innerRow = 5,         // inner row of a group; on the end plate also the lowest single row
    otherEndRow = 6,      // last row of an end-plate group; a single end-plate row with a row below
};

// a / b; by use μ = p / m, ν = e / p, χ = cPlate / cBolt.
double mu(double a, double b);
double nu(double a, double b);
double chi(double a, double b);

// Axial stiffness of a row's bolt (kN/cm): As (cm2), clamping length clampOuter - clampInner (cm).
double cBolt(double As, double clampOuter, double clampInner);
// Bending stiffness of the flange (kN/cm): effective length leff, lever distance m, thickness t.
double cPlate(double leff, double m, double t);
// β = mpl * m / ftRd: plastic moment mpl (kNcm), lever m (cm), tension resistance of one bolt (kN).
double beta(double mpl, double m, double ftRdOneBolt);

double absolute(double x);

// α factor of the effective length α m; λ1 = m / (m + e), λ2 = m2 / (m + e).
// A negative (or undefined) λ gives 0.
double alpha(double lambda1, double lambda2);

// ζ of the mode-3 resistance of a stiffened four-bolt T-stub: a = m2 / p, b = χ, c = μ.
// Undefined arguments give 0.
double sMode3Zeta(double a, double b, double c);

// ζ of the unstiffened four-bolt T-stub: mode 2 (β, χ, μ, ν), mode 3b (χ, μ), mode 3a (χ, μ, ν).
double nSMode2Zeta(double beta, double chi, double mu, double nu);
double nSMode3bZeta(double chi, double mu);
// 0 when negative or undefined (an outer bolt at the plate edge gives ν = 0).
double nSMode3aZeta(double chi, double mu, double nu);

// Circular (lcp) and non-circular (lnc) pattern lengths of a two-bolt single row by RowType
// (endRow, stiffenedRow/flangeRow, extensionRow, innerRow/otherEndRow; else 0); w is the bolt
// spacing 2 posy1. For an extensionRow the caller passes the vertical edge distance as e.
void twoBoltSingleRowLengths(RowType type, double e, double e1, double m, double m2, double w,
                             double bp, double& lcp, double& lnc);
// Contribution (lcp, lnc) of one row of a two-bolt row group by RowType (endRow, stiffenedRow/
// flangeRow, innerRow, otherEndRow; else 0); p is the row's pitch.
void twoBoltGroupRowLengths(RowType type, double e, double e1, double m, double m2, double p,
                            double& lcp, double& lnc);

// Four-bolt single row; μ = p / m, ν = e / p with p = posy2 - posy1.
// Circular pattern (withinFlangeRow, endRow, stiffenedRow, flangeRow, innerRow): μ, m.
double fourBoltCircularLength(double mu, double m);
// Non-circular pattern without stiffener (endRow, innerRow): μ, ν, m.
double fourBoltNonCircularUnstiffened(double mu, double nu, double m);
// Non-circular pattern next to a stiffener or the beam flange (withinFlangeRow, stiffenedRow,
// flangeRow): μ, ν, m, m2, p.
double fourBoltNonCircularStiffened(double mu, double nu, double m, double m2, double p);
// Extension row above the beam (extensionRow), circular: mx (distance to the flange), e, p,
// posy1, posy2.
double fourBoltExtensionCircular(double mx, double e, double p, double posy1, double posy2);
// Extension row (extensionRow), non-circular: mx, e, plate width bp, posy1, posy2.
double fourBoltExtensionNonCircular(double mx, double e, double bp, double posy1, double posy2);
// (lcp, lnc) of a four-bolt single row by RowType (as above; otherEndRow or other: 0);
// for an extensionRow m2 is mx.
void fourBoltSingleRowLengths(RowType type, double mu, double nu, double m, double p, double m2,
                              double e, double bp, double posy1, double posy2, double& lcp,
                              double& lnc);

}  // namespace TSTUB_PRIVATE

#endif
