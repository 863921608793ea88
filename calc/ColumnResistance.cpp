// Formulas of the column web and flange: thickness, plastic moment of the flange, the reduction
// factor ω of the web and the stiffness coefficients k1, k2, k3. Units: cm, cm2, kN, kNcm, kN/cm2.

#include <cmath>

#include "base/Constants.h"
#include "files/BaseSteel.h"
#include "files/Profile.h"
#include "model/Girder.h"
#include "model/WebPlate.h"

namespace {

// Coefficients of ω1 and ω2 (interaction of the web in shear with transverse tension or compression).
const double omega1Factor = 1.3;
const double omega2Factor = 5.2;
// Factors of the stiffness coefficients k1 (web panel in shear) and k2, k3 (web in compression, tension).
const double k1Factor = 0.38;
const double k23Factor = 0.7;

double omegaOf(double factor, double beff, double tw, double avc) {
    const double ratio = beff * tw / avc;
    return 1 / std::sqrt(1 + factor * ratio * ratio);
}

}  // namespace

double Column::webThickness() const { return section->webThickness(); }

double Column::webThicknessSum(WebPlate const* plate) const {
    return plate ? webThickness() + plate->t : webThickness();
}

double Column::mplRdFlange() const {
    const double bfc = section->flangeWidth();
    const double tfc = section->flangeThickness();
    return 0.25 * bfc * tfc * tfc * material->fy(tfc);
}

// Shear area of the web with the web plates.
static double shearAreaWithPlate(Profile const* section, WebPlate const* plate) {
    return plate ? section->shearArea + plate->av() : section->shearArea;
}

double Column::omega1(double beff, WebPlate const* plate) const {
    return omegaOf(omega1Factor, beff, webThickness(), shearAreaWithPlate(section, plate));
}

double Column::omega2(double beff, WebPlate const* plate) const {
    return omegaOf(omega2Factor, beff, webThickness(), shearAreaWithPlate(section, plate));
}

double Column::omega(double beff, WebPlate const* plate) const {
    if (beta <= 0.5) return 1.0;
    const double w1 = omega1(beff, plate);
    if (beta < 1) return w1 + 2 * (1 - beta) * (1 - w1);
    if (beta == 1) return w1;
    const double w2 = omega2(beff, plate);
    if (beta < 2) return w1 + (beta - 1) * (w2 - w1);
    return w2;
}

double Column::k1(double z, bool rigid, WebPlate const* plate) const {
    if (rigid) return rigidStiffness;
    return k1Factor * shearAreaWithPlate(section, plate) / (beta * z);
}

double Column::k2(double beff, bool rigid, WebPlate const* plate) const {
    if (rigid) return rigidStiffness;
    return k23Factor * beff * webThicknessSum(plate) / section->dc();
}

double Column::k3(double beff, WebPlate const* plate) const {
    const double tw = webThickness();
    if (!plate) return k23Factor * beff * tw / section->dc();
    return k23Factor * beff * tw * plate->factorCrossTension() / section->dc();
}
