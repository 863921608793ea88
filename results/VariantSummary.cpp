// A variant's summary for the comparison of the variants, and the check that governs it.

#include "results/VariantSummary.h"

#include "base/Constants.h"
#include "base/Text.h"
#include "calc/GirderProof.h"
#include "calc/Utilization.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "results/Checker.h"

namespace {

void consider(GoverningCheck& governing, double ratio, const std::string& check) {
    // Not-a-number never governs; an infinite ratio (no resistance) always does.
    if (ratio > governing.ratio) governing = {ratio, check};
}

}  // namespace

GoverningCheck governingCheck(const OSCBJoint::Model& m) {
    GoverningCheck g;
    consider(g, m.mnUtilization, "Anschluss Biegung");
    if (m.beamProof) consider(g, m.beamProof->utilization, "Querschnitt Traeger");
    if (m.columnProof) consider(g, m.columnProof->utilization, "Querschnitt Stuetze oben");
    if (m.lowerColumnProof) consider(g, m.lowerColumnProof->utilization, "Querschnitt Stuetze unten");
    consider(g, m.vwpUtilization, "Stuetzensteg Schub");
    if (m.columnWebCompressionChecked) consider(g, m.fcwcUtilization, "Stuetzensteg Druck");
    if (m.compressionZoneStiffened) consider(g, m.fcStiffenerUtilization, "Drucksteife");
    consider(g, m.fcfbUtilization, "Traegerflansch Druck");
    if (m.counted.haunch) consider(g, m.haunchUtilization, "Voute");
    // A tension row carries its full resistance in the moment resistance, so its tension ratio is
    // 1 by construction and says nothing about the load; its shear, bearing and interaction do.
    for (const BoltRow* row : m.rows) {
        const std::string name = "Schrauben Reihe " + std::to_string(row->rowIndex + 1) + ": ";
        consider(g, row->fvUtilization, name + "Abscheren");
        consider(g, row->bearingUtilizationColumn, name + "Lochleibung Stuetze");
        consider(g, row->interactionColumn, name + "Interaktion Stuetze");
        consider(g, row->bearingUtilizationBeam, name + "Lochleibung Stirnblech");
        consider(g, row->interactionBeam, name + "Interaktion Stirnblech");
    }
    return g;
}

VariantSummary summarize(const OSCBJoint::Model& m) {
    VariantSummary s;
    s.name = m.getName();
    s.mjRd = m.mjRd;
    s.sjIni = m.sjIni;
    s.governing = governingCheck(m);
    s.passes = !Checker::variantFails(&m);
    if (const EndPlate* plate = m.endPlate) {
        s.plateHeight = plate->h;
        s.plateWidth = plate->b;
        s.plateThickness = plate->t;
        s.plateMass = plate->h * plate->b * plate->t * steelDensity;
    }
    for (const BoltRow* row : m.rows) s.bolts += row->numberOfBolts();
    return s;
}

const char* const comparisonHeads[] = {"Modell",     "Mj,Rd [kNcm]", "Sj,ini [kNm/rad]", "max. Ausnutzung", "massgebend",
                                       "Nachweis",   "Stirnblech h x b x t [mm]", "Masse [kg]", "Schrauben"};
const int comparisonColumns = sizeof(comparisonHeads) / sizeof(comparisonHeads[0]);

std::string comparisonRow(const VariantSummary& s) {
    using Text::format;
    const std::string ratio = withoutResistance(s.governing.ratio) ? std::string("kein Widerstand")
                                                                   : format("%.3f", s.governing.ratio);
    return s.name + "\t" + format("%.0f", s.mjRd) + "\t" + format("%.1f", s.sjIni / kNcmPerkNm) + "\t" + ratio +
           "\t" + s.governing.check + "\t" + (s.passes ? "erfuellt" : "nicht erfuellt") + "\t" +
           format("%.0f x %.0f x %.0f", s.plateHeight * mmPerCm, s.plateWidth * mmPerCm, s.plateThickness * mmPerCm) +
           "\t" + format("%.1f", s.plateMass) + "\t" + std::to_string(s.bolts);
}
