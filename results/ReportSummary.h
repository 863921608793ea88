#ifndef NODRIN_REPORTSUMMARY_H
#define NODRIN_REPORTSUMMARY_H

// A variant's line in the report's summary (ReportSummary): whether it passes, its governing check
// with ratio and clause, its moment resistance, initial stiffness and classification.

#include <string>
#include <vector>

#include "model/Check.h"
#include "model/OSCBJoint.h"

namespace ReportSummary {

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

// How the summary names a check of the variant, with its row.
std::string checkName(const ::Check& check, const OSCBJoint::Model& model);
Line of(const OSCBJoint::Model& model);

}  // namespace ReportSummary

#endif
