#ifndef NODRIN_VARIANTSUMMARY_H
#define NODRIN_VARIANTSUMMARY_H

// A variant at a glance (VariantSummary): what the comparison of the variants shows of it, with the
// check that governs it.

#include <string>
#include <vector>

#include "model/OSCBJoint.h"

// The largest ratio of a variant's checks, and which check it is ("Voute", "Schrauben Reihe 2:
// Zug"). Ratio 0 and no name while nothing is loaded; an infinite ratio is a demand without resistance.
struct GoverningCheck {
    double ratio = 0;
    std::string check;
};

// Gathered from the variant's last calculation only; every number it reads is a calculated field.
GoverningCheck governingCheck(const OSCBJoint::Model& model);

struct VariantSummary {
    std::string name;
    double mjRd = 0;   // kNcm
    double sjIni = 0;  // kNcm/rad
    GoverningCheck governing;
    bool passes = false;  // no ratio above 1.0, no failed proof, no error finding
    // The end plate (cm) and its mass (kg).
    double plateHeight = 0;
    double plateWidth = 0;
    double plateThickness = 0;
    double plateMass = 0;
    int bolts = 0;
};

VariantSummary summarize(const OSCBJoint::Model& model);

// The comparison of the variants as a table: the column heads, and one variant's row, its cells
// separated by tabs. Moments in kNcm like the result tree, the stiffness in kNm/rad as it shows it,
// the plate in mm.
extern const char* const comparisonHeads[];
extern const int comparisonColumns;
std::string comparisonRow(const VariantSummary& summary);

#endif
