// The ratio of a proof, an action over its resistance, and the form in which a check that found
// no resistance at all carries its failure to the result trees and the checker.

#ifndef NODRIN_UTILIZATION_H
#define NODRIN_UTILIZATION_H

#include <limits>

// action / resistance. An action <= 0 is no demand and gives 0, whatever the resistance. A demand
// that meets no resistance (0 or less: no bolt row, a web without compression resistance, bolts
// too close for bearing) fails: its ratio is infinite, so every "above 1" test fails it and no
// negative ratio can pass. The texts show it as "kein Widerstand", the JSON as null.
inline double utilization(double action, double resistance) {
    if (action <= 0) return 0;
    if (resistance <= 0) return std::numeric_limits<double>::infinity();
    return action / resistance;
}

// Whether a ratio is that of a demand without resistance.
inline bool withoutResistance(double ratio) { return ratio == std::numeric_limits<double>::infinity(); }

#endif
