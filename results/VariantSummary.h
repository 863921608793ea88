#ifndef NODRIN_VARIANTSUMMARY_H
#define NODRIN_VARIANTSUMMARY_H

// A variant at a glance (VariantSummary): what the comparison of the variants shows of it, with the
// check that governs it.

#include <string>
#include <vector>

#include "model/Check.h"
#include "model/OSCBJoint.h"

// The check that governs a variant (a failing one first, then the largest ratio), and which check it
// is ("Voute", "Schrauben Reihe 2: Abscheren"). Ratio 0 and no name before a calculation; an infinite
// ratio is a demand without resistance.
struct GoverningCheck {
    double ratio = 0;
    std::string check;
};

// From the checks the variant's last calculation recorded.
GoverningCheck governingCheck(const OSCBJoint::Model& model);
// How the window names a check, with its row counted from 1.
std::string checkName(const Check& check);
// A bolt check's name without its row ("Interaktion Stirnblech"); none for another check.
std::string boltCheckName(CheckId id);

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
