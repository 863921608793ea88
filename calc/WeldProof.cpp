// Stress proof of fillet welds, the welds of the end plate and the minimum weld thickness.
// Units: cm, cm2, cm3, kN, kNcm, kN/cm2.

#include <algorithm>
#include <cmath>

#include "base/Constants.h"
#include "files/BaseSteel.h"
#include "files/Profile.h"
#include "model/EndPlate.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/Joint.h"
#include "model/Weld.h"

namespace {

// Smallest fillet weld thickness (cm).
const double minimumWeldThickness = 0.3;
// The rule a >= sqrt(t) - 0.5 is in mm; the thickness goes in and the result comes out in cm.
const double rootAllowance = 0.5;

}  // namespace

bool Weld::proofWeld(BaseSteel const* s1, BaseSteel const* s2, double t1, double t2, double nEd, double vEd) {
    steel1 = s1;
    steel2 = s2;
    const double a = thickness;
    if (a == 0) {
        fvwd = 0;
        proofOk = false;
        return proofOk;
    }
    const double betaW = std::min(s1->betaW, s2->betaW);
    const double fu = std::min(s1->fu(t1), s2->fu(t2));
    n = nEd;
    v = vEd;
    sigma = n / a;
    tau = v / a;
    // A two-sided weld shares the load between its two seams.
    if (mode) {
        sigma /= 2;
        tau /= 2;
    }
    // EN 1993-1-8 4.5.3.3, the simplified method: fvw,d = fu / (sqrt(3) betaW gammaM2).
    fvwd = fu / betaW / gammaM2 / std::sqrt(3.0);
    proofOk = std::sqrt(sigma * sigma + tau * tau) <= fvwd;
    return proofOk;
}

void Joint::checkEndPlateWeld(EndPlate* endPlate, Beam const* beam, Forces const* beamForces) {
    Profile const* section = beam->profile();
    const double area = section->area;
    const double wel = section->wyElastic;
    const double av = section->shearArea;
    const double tf = section->flangeThickness();
    const double tw = section->webThickness();
    const double ufu = section->upperFlangeUpperEdge();
    const double ufl = section->upperFlangeLowerEdge();
    const double tp = endPlate->t;
    const double nEd = beamForces->nsdCut;
    const double mEd = beamForces->msd;
    const double vEd = beamForces->vsdCut;

    // Flange: the stress of the flange over its thickness, across the weld.
    endPlate->flangeweld->proofWeld(endPlate->material, beam->steel(), tp, tf, tf * (nEd / area + mEd / wel), 0);
    // Web: the bending stress at the inner face of the flange and the shear of the web.
    endPlate->webweld->proofWeld(endPlate->material, beam->steel(), tp, tw,
                                 tw * (nEd / area + (mEd / wel) * ufl / ufu), tw * vEd / av);
}

double Joint::weldTooSmall(Weld const* weld, double t1, double t2, double t3) {
    const double a = weld->getThickness();
    double shortfall = a < minimumWeldThickness ? minimumWeldThickness - a : 0;
    // Every thickness that asks for more than the weld has replaces the result: the last one decides.
    for (double t : {t1, t2, t3}) {
        const double required = (std::sqrt(mmPerCm * t) - rootAllowance) / mmPerCm;
        if (a < required) shortfall = required - a;
    }
    return shortfall;
}
