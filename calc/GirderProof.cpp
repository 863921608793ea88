// Cross-section proofs of beam and column at the joint and the moment resistance of a member.
// Units: cm, cm2, cm3, cm4, kN, kNcm, kN/cm2. γM0 = 1.0, so no division by it.

#include "calc/GirderProof.h"
#include "calc/Utilization.h"

#include <algorithm>
#include <cmath>

#include "files/BaseSteel.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/Haunch.h"
#include "files/Profile.h"
#include "model/WebPlate.h"
#include "base/Constants.h"

FXIMPLEMENT(GirderProof, Component, nullptr, 0)

namespace {

// Factor of the net section resistance 0.9 Anet fu / γM2.
const double netSectionFactor = 0.9;

// Shear resistance Av fy / sqrt(3).
double shearResistance(double shearArea, double fy) { return shearArea * fy / std::sqrt(3.0); }

// ρ = (2 V / VRd - 1)^2 when V exceeds half the shear resistance, else 0. At V = VRd the web is fully
// taken by the shear (ρ = 1); beyond it the formula would grow without bound and turn the axial and
// bending resistances negative, so a failing section would show a small negative ratio.
const double fullShearReduction = 1.0;
double shearReduction(double v, double vRd) {
    if (v > 0.5 * vRd) {
        const double x = 2 * v / vRd - 1;
        return std::min(x * x, fullShearReduction);
    }
    return 0;
}

// |N|/NRd + |M|/MRd; a shear force beyond the shear resistance fails the section on its own.
// A force that meets no resistance fails the section (an infinite ratio) instead of giving 0/0.
double crossSectionUtilization(double n, double nRd, double m, double mRd, double v, double vRd) {
    const double axialAndBending = utilization(n, nRd) + utilization(m, mRd);
    return v > vRd ? std::max(axialAndBending, utilization(v, vRd)) : axialAndBending;
}

}  // namespace

GirderProof::GirderProof(Forces const* forces, Girder const* girder, Haunch const* haunch, std::string name)
    : Component(name), girder(girder), profile(girder->profile()), proofName(name), forces(forces),
      haunch(haunch) {
    nRd = 0;
    mRd = 0;
    vRd = 0;
    rho = 0;
    utilization = 0;
    proof2();
}

GirderProof::GirderProof(Forces const* forces, Girder const* girder, std::vector<ProfileHole>& holes,
                         std::string name, WebPlate const* webPlate)
    : Component(name), girder(girder), profile(girder->profile()), proofName(name), forces(forces),
      holes(holes) {
    proof1(webPlate);
}

// Shear takes the share ρ of the web: elastic proofs lose ρ of the web's second moment, plastic
// ones ρ of the web's plastic modulus.
static void reduceForShear(const GirderProof& proof, double rho, double& iy, double& w) {
    const double h = proof.profile->height();
    const double tw = proof.profile->webThickness();
    if (proof.girder->typeofproof == Girder::TypeOfProof::elastic) {
        iy -= rho * tw * h * h * h / 12;
        w = 2 * iy / h;
    } else {
        w -= rho * proof.shearArea * h / 4;
    }
}

void GirderProof::proof2() {
    const double fy = girder->steel()->fy(strengthThickness);
    const double n = std::fabs(forces->nsdCut);
    const double m = std::fabs(forces->msdCut);
    const double v = std::fabs(forces->vsd);

    girder->profileValues(iy, w, zero, area, shearArea, haunch, nullptr);
    vRd = shearResistance(shearArea, fy);
    nRd = fy * area;
    rho = shearReduction(v, vRd);
    nRd -= fy * rho * shearArea;
    reduceForShear(*this, rho, iy, w);
    mRd = fy * w;
    utilization = crossSectionUtilization(n, nRd, m, mRd, v, vRd);
}

void GirderProof::proof1(WebPlate const* webPlate) {
    BaseSteel const* steel = girder->steel();
    const double fy = steel->fy(strengthThickness);
    const double fu = steel->fu(strengthThickness);
    const double n = std::fabs(forces->nsdCut);
    const double m = std::fabs(forces->msdCut);
    const double v = std::fabs(forces->vsd);

    girder->profileValues(iy, w, zero, area, shearArea, haunch, webPlate);
    double holeArea = 0;
    for (const ProfileHole& hole : holes) holeArea += hole.area;
    vRd = shearResistance(shearArea, fy);
    rho = shearReduction(v, vRd);

    const double nu = netSectionFactor * (area - holeArea) * fu / gammaM2;
    nRd = forces->nsd > 0 ? std::min(fy * area, nu) : fy * area;
    nRd -= fy * rho * shearArea;

    // The holes weaken the flange in bending when that flange is in tension and its net section
    // governs.
    const double flangeResistance = fy * profile->flangeWidth() * profile->flangeThickness();
    if (forces->msd < 0 && flangeResistance > nu) {
        for (const ProfileHole& hole : holes) {
            if (girder->typeofproof == Girder::TypeOfProof::elastic)
                iy -= hole.i(profile->upperFlangeCenter());
            else
                w -= hole.s();
        }
    }
    reduceForShear(*this, rho, iy, w);
    // Holes wider than what is left of the section leave it no resistance, not a negative one.
    nRd = std::max(0.0, nRd);
    mRd = std::max(0.0, fy * w);
    utilization = crossSectionUtilization(n, nRd, m, mRd, v, vRd);
}

void Girder::profileValues(double& iy, double& w, double& zero, double& area, double& shearArea,
                           Haunch const* haunch, WebPlate const* webPlate) const {
    iy = section->iy;
    w = typeofproof == TypeOfProof::elastic ? section->wyElastic : section->wyPlastic;
    zero = 0;
    area = section->area;
    shearArea = webPlate ? section->shearArea + webPlate->av() : section->shearArea;
}

double Girder::mplRd() const {
    const double fy = std::min(material->fy(section->webThickness()), material->fy(section->flangeThickness()));
    return fy * section->wyPlastic;
}

double Girder::mcRd(Forces const* forces, Haunch const* haunch) const {
    const double tw = section->webThickness();
    const double tf = section->flangeThickness();
    const double fy = std::min(material->fy(tw), material->fy(tf));
    if (!haunch) return fy * (typeofproof == TypeOfProof::elastic ? section->wyElastic : section->wyPlastic);

    // The beam with the haunch as a doubly symmetric I of depth h + hh with the beam's flanges.
    const double b = section->flangeWidth();
    const double af = b * tf;
    const double d = section->height() + haunch->h - tf;
    const double e = (d + tf) / 2;
    if (typeofproof == TypeOfProof::elastic) return fy * (2 * b * tf * tf * tf / 12 + tw * d * d * d / 12 + 2 * af * e * e) / e;
    return fy * (2 * af * e + tw * d * d / 2);
}
