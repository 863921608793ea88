// Structural steel grades of the catalogue: strengths by thickness and the weld correlation factor.

#include "files/BaseSteel.h"

#include <cmath>

namespace {
// Parts thicker than this take the reduced strengths (cm); exactly 4 cm still counts as thin.
const double thicknessLimit = 4.0;
// Yield strength of S235, the reference of epsilon (kN/cm2).
const double referenceYieldStrength = 23.5;
// Thickness whose strength epsilon is based on (cm).
const double epsilonThickness = 1.0;
}

BaseSteel::BaseSteel(const std::string& name, double fyThin, double fuThin, double fyThick, double fuThick,
                     double betaW)
    : name(name), fyThin(fyThin), fuThin(fuThin), fyThick(fyThick), fuThick(fuThick), betaW(betaW) {}

double BaseSteel::fy(double t) const {
    return t > thicknessLimit ? fyThick : fyThin;
}

double BaseSteel::fu(double t) const {
    return t > thicknessLimit ? fuThick : fuThin;
}

double BaseSteel::epsilon() const {
    return std::sqrt(referenceYieldStrength / fy(epsilonThickness));
}
