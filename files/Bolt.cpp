// Bolt sizes of the catalogue: their dimensions and the resistances of one bolt.

#include "files/Bolt.h"

#include <algorithm>

#include "base/Constants.h"
#include "files/BaseSteel.h"
#include "files/BoltSteel.h"

namespace {
// k2 of the tension resistance of a bolt without countersunk head.
const double k2 = 0.9;
// 0.6 * pi of the punching shear resistance.
const double punchingFactor = 1.8849555921538759;
}

Bolt::Bolt(const std::string& name, double d, double A, double As, double m, double k, double dmHead,
           double dmNut, double s, double e, double washerDiameter, double washerThickness)
    : name(name), d(d), A(A), As(As), m(m), k(k), dmHead(dmHead), dmNut(dmNut), s(s), e(e),
      washerDiameter(washerDiameter), washerThickness(washerThickness) {}

// One shear plane (EN 1993-1-8 Table 3.4). The grade's αv belongs to a plane through the thread,
// so it multiplies the stress area: the program cannot know where the thread ends, and the thread
// in the shear plane is the case that always holds.
double Bolt::fvRd(BoltSteel const* grade) const {
    return grade->alphaV * grade->fub * As / gammaM2;
}

double Bolt::ftRd(BoltSteel const* grade) const {
    return k2 * grade->fub * As / gammaM2;
}

double Bolt::bpRd(double t, BaseSteel const* plate) const {
    const double dm = std::min(dmHead, dmNut);
    return punchingFactor * dm * t * plate->fu(t) / gammaM2;
}
