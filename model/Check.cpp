// The verdict of a proof from its ratio.

#include "model/Check.h"

#include <limits>

Verdict verdictOf(double ratio) {
    if (ratio <= 1.0) return Verdict::passes;
    if (ratio == std::numeric_limits<double>::infinity()) return Verdict::noResistance;
    return Verdict::fails;
}
