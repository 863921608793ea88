// Resistances, bolt proofs and stiffness coefficients of a bolt row.
// Units: cm, cm2, kN, kN/cm2.

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "base/Constants.h"
#include "calc/Utilization.h"
#include "files/BaseSteel.h"
#include "files/Bolt.h"
#include "files/BoltSteel.h"
#include "model/BoltRow.h"

namespace {

// Upper limit of the bearing factor k1.
const double k1Max = 2.5;
// The row's tension force equals its tension resistance, so FtEd / (1.4 FtRd) = 1 / 1.4.
const double tensionInteractionDivisor = 1.4;
// The utilisations at which a proof still passes.
const double utilizationLimit = 1.0;
// Factor of the bolt stiffness k10 = 1.6 As / Lb (EN 1993-1-8 Table 6.11).
const double k10Factor = 1.6;
// Factor of the flange and plate stiffness k4, k5 = 0.9 leff t^3 / m^3.
const double k45Factor = 0.9;

const double notANumber = std::numeric_limits<double>::quiet_NaN();

// αb = min(fub / fu, 1, e1 / (3 d0), p1 / (3 d0) - 1/4).
double alphaB(double fub, double fu, double e1, double p1, double d0) {
    return std::min({fub / fu, 1.0, e1 / (3 * d0), p1 / (3 * d0) - 0.25});
}

// k1 of a bolt at the edge: min(2.8 e2 / d0 - 1.7, 1.4 p2 / d0 - 1.7, 2.5).
double k1Edge(double e2, double p2, double d0) {
    return std::min({2.8 * e2 / d0 - 1.7, 1.4 * p2 / d0 - 1.7, k1Max});
}

// k1 of an inner bolt: min(1.4 p2 / d0 - 1.7, 2.5).
double k1Inner(double p2, double d0) {
    return std::min(1.4 * p2 / d0 - 1.7, k1Max);
}

// Bending stiffness coefficient of a flange or plate, 0.9 leff t^3 / m^3; none without a lever m.
double bendingStiffness(double leff, double t, double m) {
    // A bolt at or inside the web's root (m <= 0, as a row at y1 = 0 gives) has no flange to bend:
    // such a row adds no stiffness rather than a negative one.
    // Nor has a row without an effective length on that side.
    if (m <= 0 || leff <= 0) return 0;
    return k45Factor * leff * t * t * t / (m * m * m);
}

// Springs in series; a spring without stiffness leaves the row without stiffness.
double inSeries(std::initializer_list<double> k) {
    double flexibility = 0;
    for (double ki : k) {
        if (ki == 0) return 0;
        flexibility += 1 / ki;
    }
    return 1 / flexibility;
}

}  // namespace

// The abstract row has no bolts; every row of a model is a two- or four-bolt row.
double BoltRow::fvRdSum() const { return notANumber; }
double BoltRow::ftRdSum() const { return notANumber; }
double BoltRow::bpRdSum(double, BaseSteel const*) const { return notANumber; }
double BoltRow::tensionResistanceSum(double, BaseSteel const*) const { return notANumber; }

double TwoBoltRow::fvRdSum() const { return numberOfBolts() * bolt->fvRd(material); }
double TwoBoltRow::ftRdSum() const { return numberOfBolts() * bolt->ftRd(material); }
double TwoBoltRow::bpRdSum(double t, BaseSteel const* plate) const { return numberOfBolts() * bolt->bpRd(t, plate); }
double TwoBoltRow::tensionResistanceSum(double t, BaseSteel const* plate) const {
    return numberOfBolts() * std::min(bolt->ftRd(material), bolt->bpRd(t, plate));
}

double FourBoltRow::fvRdSum() const { return numberOfBolts() * bolt->fvRd(material); }
double FourBoltRow::ftRdSum() const { return numberOfBolts() * bolt->ftRd(material); }
double FourBoltRow::bpRdSum(double t, BaseSteel const* plate) const { return numberOfBolts() * bolt->bpRd(t, plate); }
double FourBoltRow::tensionResistanceSum(double t, BaseSteel const* plate) const {
    return numberOfBolts() * std::min(bolt->ftRd(material), bolt->bpRd(t, plate));
}

bool BoltRow::proofBolt(BaseSteel const* plate, double t, double p1, double e1, double e2, double& fbRd,
                        double& bearingUtilization, double& interaction) {
    const double fu = plate->fu(t);
    const double ab = alphaB(material->fub, fu, e1, p1, d0());
    // Bolts closer than 0.75 d0 to the next row (αb < 0) or holes wider than their edge distance
    // leave no bearing resistance: 0, not a negative one, and with a shear on the row the proof fails.
    fbRd = std::max(0.0, bearingResistance(ab, fu, t, e2));

    const double vEd = fvEd;
    const double fvRd = fvRdSum();
    fvUtilization = utilization(vEd, fvRd);
    bearingUtilization = utilization(vEd, fbRd);
    interaction = utilization(vEd, std::min(fvRd, fbRd));
    if (bendingmoment) {
        ftUtilization = 1.0;
        interaction += 1 / tensionInteractionDivisor;
    }
    return fvUtilization <= utilizationLimit && interaction <= utilizationLimit &&
           bearingUtilization <= utilizationLimit;
}

bool TwoBoltRow::proofBolt1(BaseSteel const* plate, double t, double p1, double e1, double e2) {
    columnProofOk = proofBolt(plate, t, p1, e1, e2, fbRdColumn, bearingUtilizationColumn, interactionColumn);
    return columnProofOk;
}

bool TwoBoltRow::proofBolt2(BaseSteel const* plate, double t, double p1, double e1, double e2) {
    beamProofOk = proofBolt(plate, t, p1, e1, e2, fbRdBeam, bearingUtilizationBeam, interactionBeam);
    return beamProofOk;
}

bool FourBoltRow::proofBolt1(BaseSteel const* plate, double t, double p1, double e1, double e2) {
    columnProofOk = proofBolt(plate, t, p1, e1, e2, fbRdColumn, bearingUtilizationColumn, interactionColumn);
    return columnProofOk;
}

bool FourBoltRow::proofBolt2(BaseSteel const* plate, double t, double p1, double e1, double e2) {
    beamProofOk = proofBolt(plate, t, p1, e1, e2, fbRdBeam, bearingUtilizationBeam, interactionBeam);
    return beamProofOk;
}

// Both bolts sit at the plate edge; their spacing across the load is p2 = 2 posy1.
double TwoBoltRow::bearingResistance(double alphaB, double fu, double t, double e2) const {
    const double d = bolt->d;
    const double k1 = k1Edge(e2, 2 * posy1, d0());
    return numberOfBolts() * k1 * alphaB * fu * d * t / gammaM2;
}

// On each side an outer bolt at the edge and an inner bolt whose nearest neighbour is either the
// outer bolt or the inner bolt across the web.
double FourBoltRow::bearingResistance(double alphaB, double fu, double t, double e2) const {
    const double d = bolt->d;
    // e2 is measured from the row's inner bolts (posy1); the outer bolts lie posy2 - posy1 nearer the edge.
    const double e2Outer = e2 - (posy2 - posy1);
    const double k1Outer = k1Edge(e2Outer, posy2 - posy1, d0());
    const double k1InnerBolt = k1Inner(std::min(posy2 - posy1, 2 * posy1), d0());
    return 2 * alphaB * fu * d * t * (k1Outer + k1InnerBolt) / gammaM2;
}

// Column flange in bending; a row without a column-side T-stub (mColumn 0) adds no stiffness.
double BoltRow::k4() const { return bendingStiffness(leffColumn, tColumnFlange, mColumn); }

// End plate in bending; a row without an end-plate T-stub (mBeam 0) adds no stiffness.
double BoltRow::k5() const { return bendingStiffness(leffBeam, tEndPlate, mBeam); }

// Bolts in tension (EN 1993-1-8 Table 6.11): the tensile stress area over the elongation length Lb,
// the grip with both washers plus half the heights of head and nut.
double BoltRow::k10() const {
    const double grip = (clampOuter - clampInner) + 2 * bolt->washerThickness;
    const double lb = grip + (bolt->k + bolt->m) / 2;
    return k10Factor * bolt->As / lb;
}

double BoltRow::keffColumnBeamJoint(double k3Value) {
    k3 = k3Value;
    keff = inSeries({k10(), k5(), k3, k4()});
    return keff;
}

double BoltRow::keffBeamBeamJoint() {
    keff = inSeries({k5(), k10()});
    return keff;
}
