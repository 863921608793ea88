// Rotational stiffness of a variant of the one-sided joint by the component method, and its
// moment-rotation curve. k in cm, S in kNcm/rad, moments in kNcm, rotations in rad.

#include "calc/Stiffness.h"

#include <cmath>

#include "base/Constants.h"
#include "model/BoltRow.h"
#include "model/Girder.h"
#include "model/OSCBJoint.h"

namespace {


// Stiffness exponent ψ of the moment-rotation curve of an end-plate joint.
const double curveExponent = 2.7;

// Ratio of the initial to the secant stiffness at the moment resistance: 1.5^ψ.
const double secantStiffnessRatio = std::pow(1.5, curveExponent);

// The origin, the end of the linear part, and the non-linear part in steps of 1/60 of the
// resistance from 2/3 up to 59/60 of it.
const int curveSteps = 20;
const int curvePoints = 2 + curveSteps;

// Stiffness ratio μ = (1.5 Mj / MjRd)^ψ beyond two thirds of the moment resistance.
double stiffnessRatio(double mj, double mjRd) {
    return std::pow(1.5 * mj / mjRd, curveExponent);
}

}  // namespace

double JOINT_STIFFNESS::initialStiffness(double z, std::initializer_list<double> k) {
    double flexibility = 0;
    for (double ki : k) flexibility += 1 / ki;
    return youngsModulus * z * z / flexibility;
}

double JOINT_STIFFNESS::secantStiffness(double sjIni) {
    return sjIni / secantStiffnessRatio;
}

void OSCBJoint::Model::calcStiffness() {
    // Without rows, or without a lever arm, the joint has no rotational stiffness.
    if (rows.empty() || z == 0) {
        sj = sjIni = 0;
        return;
    }
    k1 = column->k1(z, false, counted.webPlate);
    k2 = column->k2(beffCwc, compressionZoneStiffened, counted.webPlate);
    if (rows.size() == 1) {
        BoltRow const* row = rows.front();
        k3 = row->k3;
        k4 = row->k4();
        k5 = row->k5();
        k10 = row->k10();
        sjIni = JOINT_STIFFNESS::initialStiffness(z, {k1, k2, k3, k4, k5, k10});
    } else {
        // The tension rows act as one equivalent spring at the lever arm z.
        double sumKeffH = 0;
        for (BoltRow const* row : rows)
            if (row->bendingmoment) sumKeffH += row->keff * row->leverArm;
        keq = sumKeffH / z;
        sjIni = JOINT_STIFFNESS::initialStiffness(z, {k1, k2, keq});
    }
    sj = JOINT_STIFFNESS::secantStiffness(sjIni);
}

bool OSCBJoint::Model::curve(MPhiCurve& out) const {
    out.label = getName();
    out.number = curveNumber;
    out.rotation.assign(curvePoints, 0.0);
    out.moment.assign(curvePoints, 0.0);
    // Without resistance or stiffness the curve stays in the origin.
    if (mjRd == 0 || sjIni == 0) return true;

    // Linear up to two thirds of the resistance.
    double elasticLimit = 2.0 / 3.0 * mjRd;
    out.moment[1] = elasticLimit;
    out.rotation[1] = elasticLimit / sjIni;
    for (int i = 0; i < curveSteps; ++i) {
        double mi = elasticLimit + (static_cast<double>(i) / curveSteps) * (mjRd / 3.0);
        out.moment[i + 2] = mi;
        out.rotation[i + 2] = mi / (sjIni / stiffnessRatio(mi, mjRd));
    }
    return true;
}
