// A variant's summary for the comparison of the variants, and the check that governs it.

#include "results/VariantSummary.h"

#include "base/Constants.h"
#include "base/Text.h"
#include "calc/GirderProof.h"
#include "calc/Utilization.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Check.h"

// Gives a name only for the six bolt checks; every other id gets an empty string.
std::string boltCheckName(CheckId id) {
    switch (id) {
    case CheckId::boltTension: return "Zug";
    case CheckId::boltShear: return "Abscheren";
    case CheckId::boltBearingColumn: return "Lochleibung Stuetze";
    case CheckId::boltInteractionColumn: return "Interaktion Stuetze";
    case CheckId::boltBearingBeam: return "Lochleibung Stirnblech";
    case CheckId::boltInteractionBeam: return "Interaktion Stirnblech";
    default: return std::string();
    }
}

std::string checkName(const Check& check) {
    std::string row;
    // The row prefix is set only when the check's part is a BoltRow, and only the bolt cases below
    // use it.
    if (auto const* boltRow = dynamic_cast<const BoltRow*>(check.part))
        row = "Schrauben " + boltRow->shortName() + ": ";
    switch (check.id) {
    case CheckId::jointMoment: return "Anschluss Biegung";
    case CheckId::beamSection: return "Querschnitt Traeger";
    case CheckId::upperColumnSection: return "Querschnitt Stuetze oben";
    case CheckId::lowerColumnSection: return "Querschnitt Stuetze unten";
    case CheckId::webPanelShear: return "Stuetzensteg Schub";
    case CheckId::columnWebCompression: return "Stuetzensteg Druck";
    case CheckId::compressionStiffener: return "Drucksteife";
    case CheckId::beamFlangeCompression: return "Traegerflansch Druck";
    case CheckId::haunchCompression: return "Voute";
    case CheckId::webWeld: return "Stegnaht";
    case CheckId::flangeWeld: return "Flanschnaht";
    case CheckId::boltTension:
    case CheckId::boltShear:
    case CheckId::boltBearingColumn:
    case CheckId::boltInteractionColumn:
    case CheckId::boltBearingBeam:
    // Example: "Schrauben " + shortName() + ": Abscheren".
    case CheckId::boltInteractionBeam: return row + boltCheckName(check.id);
    }
    return std::string();
}

GoverningCheck governingCheck(const OSCBJoint::Model& m) {
    GoverningCheck g;
    // Under several load cases: the governing one's check, whichever load case the variant shows.
    if (m.loadCaseResults.size() > 1 && m.governingLoadCase < m.loadCaseResults.size()) {
        const LoadCaseResult& r = m.loadCaseResults[m.governingLoadCase];
        if (r.hasChecks) g = {r.governing.ratio, checkName(r.governing) + " (" + r.name + ")"};
        return g;
    }
    // With one load case or none, the variant's own governing check is used, without a load-case
    // name.
    if (const Check* c = m.governingCheck()) g = {c->ratio, checkName(*c)};
    return g;
}

VariantSummary summarize(const OSCBJoint::Model& m) {
    VariantSummary s;
    s.name = m.getName();
    s.mjRd = m.mjRd;
    s.sjIni = m.sjIni;
    s.governing = governingCheck(m);
    // passes is false when the model's verdict or any load case's verdict failed.
    s.passes = !failed(m.verdict());
    for (const LoadCaseResult& r : m.loadCaseResults)
        if (failed(r.verdict)) s.passes = false;
    // Without an end plate, the plate fields and the mass stay 0.
    if (const EndPlate* plate = m.endPlate) {
        s.plateHeight = plate->h;
        s.plateWidth = plate->b;
        s.plateThickness = plate->t;
        // h, b and t are in cm, so the volume is in cm³. Example: 30 x 20 x 2 cm gives 1200 cm³
        // before steelDensity.
        s.plateMass = plate->h * plate->b * plate->t * steelDensity;
    }
    // Bolts are summed over all rows.
    for (const BoltRow* row : m.rows) s.bolts += row->numberOfBolts();
    return s;
}

// Nine heads, in the order of the tab-separated cells that comparisonRow writes.
const char* const comparisonHeads[] = {"Modell",     "Mj,Rd [kNcm]", "Sj,ini [kNm/rad]", "max. Ausnutzung", "massgebend",
                                       "Nachweis",   "Stirnblech h x b x t [mm]", "Masse [kg]", "Schrauben"};
const int comparisonColumns = sizeof(comparisonHeads) / sizeof(comparisonHeads[0]);

std::string comparisonRow(const VariantSummary& s) {
    using Text::format;
    // A ratio withoutResistance accepts is shown as text; any other ratio gets three decimals.
    const std::string ratio = withoutResistance(s.governing.ratio) ? std::string("kein Widerstand")
                                                                   : format("%.3f", s.governing.ratio);
    // Mj,Rd stays in kNcm with no decimals, and Sj,ini is converted to kNm/rad with one decimal.
    // The plate goes from cm to mm: 30 x 20 x 2 cm gives "300 x 200 x 20".
    return s.name + "\t" + format("%.0f", s.mjRd) + "\t" + format("%.1f", s.sjIni / kNcmPerkNm) + "\t" + ratio +
           "\t" + s.governing.check + "\t" + (s.passes ? "erfuellt" : "nicht erfuellt") + "\t" +
           format("%.0f x %.0f x %.0f", s.plateHeight * mmPerCm, s.plateWidth * mmPerCm, s.plateThickness * mmPerCm) +
           "\t" + format("%.1f", s.plateMass) + "\t" + std::to_string(s.bolts);
}
