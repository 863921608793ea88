#ifndef NODRIN_REPORTSUMMARY_H
#define NODRIN_REPORTSUMMARY_H

// A variant's line in the report's summary (ReportSummary): whether it passes, its governing check
// with ratio and clause, its moment resistance, initial stiffness and classification.

#include <string>
#include <vector>

#include "model/OSCBJoint.h"

namespace ReportSummary {

// One check with a ratio: what it is, its ratio (infinite for a demand without resistance) and
// the clause behind it.
struct Check {
    std::string name;
    double ratio = 0;
    std::string clause;
};

struct Line {
    bool fails = false;
    // The check with the highest ratio; for a variant that fails without any ratio above 1, the
    // failure that has none (a weld, an error finding).
    std::string check;
    double ratio = 0;
    bool hasRatio = false;
    std::string clause;
    double mjRd = 0;   // kNcm
    double sjIni = 0;  // kNcm/rad
    std::string classification;  // stiffness class (when known) and strength class

    // The ratio as the summary shows it: three decimals, "kein Widerstand", or "-".
    std::string ratioText() const;
};

// Every check of the variant that has a ratio, in the order of the "Ergebnis" outline.
std::vector<Check> checks(const OSCBJoint::Model& model);
Line of(const OSCBJoint::Model& model);

}  // namespace ReportSummary

#endif
