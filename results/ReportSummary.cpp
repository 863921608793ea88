// The summary line of a variant: its governing check with ratio and clause, and the variant's
// resistance, stiffness and classification.

#include "results/ReportSummary.h"

#include "base/Text.h"
#include "calc/Utilization.h"
#include "model/BoltRow.h"
#include "model/Check.h"
#include "model/JointError.h"

namespace ReportSummary {

std::string Line::ratioText() const {
    if (!hasRatio) return "-";
    if (withoutResistance(ratio)) return "kein Widerstand";
    return Text::format("%.3f", ratio);
}

std::string checkName(const ::Check& check, const OSCBJoint::Model& m) {
    std::string row;
    if (auto const* boltRow = dynamic_cast<const BoltRow*>(check.part))
        row = boltRow->shortName() + ": ";
    switch (check.id) {
    case CheckId::jointMoment:
        return m.withAxialForce ? "Moment und Normalkraft M{j,Ed}/M{j,Rd} + N{j,Ed}/N{j,Rd}" : "Moment M{j,Ed}/M{j,Rd}";
    case CheckId::beamSection: return "Querschnitt Traeger";
    case CheckId::upperColumnSection: return "Querschnitt Stuetze oben";
    case CheckId::lowerColumnSection: return "Querschnitt Stuetze unten";
    case CheckId::webPanelShear: return "Stuetzenstegfeld auf Schub V{wp,Ed}/V{wp,Rd}";
    case CheckId::columnWebCompression: return "Stuetzensteg auf Druck F{c,wc,Ed}/F{c,wc,Rd}";
    case CheckId::compressionStiffener: return "Drucksteife F{c,Ed}/N{cs,Rd}";
    case CheckId::beamFlangeCompression: return "Traegerflansch und -steg auf Druck F{c,Ed}/F{c,fb,Rd}";
    case CheckId::haunchCompression: return "Voute auf Druck";
    case CheckId::webWeld: return "Stegnaht";
    case CheckId::flangeWeld: return "Flanschnaht";
    case CheckId::boltTension: return row + "Zug F{t,Ed}/F{t,Rd}";
    case CheckId::boltShear: return row + "Abscheren F{v,Ed}/F{v,Rd}";
    case CheckId::boltBearingColumn: return row + "Lochleibung Stuetze F{v,Ed}/F{b,Rd}";
    case CheckId::boltInteractionColumn: return row + "Zug und Abscheren, Stuetze";
    case CheckId::boltBearingBeam: return row + "Lochleibung Stirnblech F{v,Ed}/F{b,Rd}";
    case CheckId::boltInteractionBeam: return row + "Zug und Abscheren, Stirnblech";
    }
    return std::string();
}

Line of(const OSCBJoint::Model& m) {
    Line line;
    line.fails = failed(m.verdict());
    line.mjRd = m.mjRd;
    line.sjIni = m.sjIni;
    // The stiffness class is known only with the beam's span.
    const JointClassification& c = m.classification;
    line.classification = JointClassification::strengthText(c.strength);
    if (c.stiffness != JointClassification::Stiffness::unknown)
        line.classification = std::string(JointClassification::stiffnessText(c.stiffness)) + ", " + line.classification;

    const ::Check* governing = m.governingCheck();
    if (governing) {
        line.check = checkName(*governing, m);
        // Under several load cases the check is that of the governing one, which it names.
        const std::string loadCase = m.loadCaseLabel();
        if (!loadCase.empty()) line.check += " (" + loadCase + ")";
        line.ratio = governing->ratio;
        line.clause = governing->clause;
        line.hasRatio = true;
        // A weld's proof may fail with a ratio of its stresses at most 1: the ratio would not say why.
        const bool weld = governing->id == CheckId::webWeld || governing->id == CheckId::flangeWeld;
        if (weld && failed(governing->verdict) && !(governing->ratio > 1) && !withoutResistance(governing->ratio)) {
            line.hasRatio = false;
            line.check += ": Schweissnahtdicke nicht ausreichend";
        }
    }
    if (!line.fails || (governing && failed(governing->verdict))) return line;

    // It fails through an error finding alone.
    line.hasRatio = false;
    line.clause.clear();
    line.check = "Fehler";
    for (const JointError& e : m.errors())
        if (e.isError) {
            line.check = "Fehler: " + e.reading();
            break;
        }
    return line;
}

}  // namespace ReportSummary
