// The summary line of a variant: its checks with their ratios, the governing one, and the
// variant's resistance, stiffness and classification.

#include "results/ReportSummary.h"

#include "calc/GirderProof.h"
#include "calc/Utilization.h"
#include "model/BoltRow.h"
#include "model/Forces.h"
#include "model/JointError.h"
#include "results/Checker.h"
#include "base/Text.h"

namespace ReportSummary {

namespace {

const char* const boltClause = "3.6.1, Tab. 3.4";
const char* const memberClause = "EN 1993-1-1, 6.2.1 (7)";
const char* const weldClause = "4.5.3";

}  // namespace

std::string Line::ratioText() const {
    if (!hasRatio) return "-";
    if (withoutResistance(ratio)) return "kein Widerstand";
    return Text::format("%.3f", ratio);
}

std::vector<Check> checks(const OSCBJoint::Model& m) {
    std::vector<Check> out;
    if (m.withAxialForce)
        out.push_back({"Moment und Normalkraft M{j,Ed}/M{j,Rd} + N{j,Ed}/N{j,Rd}", m.mnUtilization, "6.2.7.1 (3)"});
    else
        out.push_back({"Moment M{j,Ed}/M{j,Rd}", m.mnUtilization, "6.2.7.1 (1)"});
    // A row's tension is proven through the moment: in the moment resistance every tension row
    // carries its whole resistance, so its own tension ratio is 1 by construction and says nothing.
    for (BoltRow const* row : m.rows) {
        const std::string r = "Reihe " + std::to_string(row->rowIndex) + ": ";
        out.push_back({r + "Abscheren F{v,Ed}/F{v,Rd}", row->fvUtilization, boltClause});
        out.push_back({r + "Lochleibung Stuetze F{v,Ed}/F{b,Rd}", row->bearingUtilizationColumn, boltClause});
        out.push_back({r + "Lochleibung Stirnblech F{v,Ed}/F{b,Rd}", row->bearingUtilizationBeam, boltClause});
        out.push_back({r + "Zug und Abscheren, Stuetze", row->interactionColumn, boltClause});
        out.push_back({r + "Zug und Abscheren, Stirnblech", row->interactionBeam, boltClause});
    }
    if (m.columnProof) out.push_back({"Querschnitt Stuetze oben", m.columnProof->utilization, memberClause});
    if (m.lowerColumnProof) out.push_back({"Querschnitt Stuetze unten", m.lowerColumnProof->utilization, memberClause});
    out.push_back({"Stuetzenstegfeld auf Schub V{wp,Ed}/V{wp,Rd}", m.vwpUtilization, "6.2.6.1"});
    if (m.columnWebCompressionChecked)
        out.push_back({"Stuetzensteg auf Druck F{c,wc,Ed}/F{c,wc,Rd}", m.fcwcUtilization, "6.2.6.2"});
    if (m.compressionZoneStiffened)
        out.push_back({"Drucksteife F{c,Ed}/N{cs,Rd}", m.fcStiffenerUtilization, "EN 1993-1-5, 9.1"});
    if (m.beamProof) out.push_back({"Querschnitt Traeger", m.beamProof->utilization, memberClause});
    out.push_back({"Traegerflansch und -steg auf Druck F{c,Ed}/F{c,fb,Rd}", m.fcfbUtilization, "6.2.6.7"});
    if (m.counted.haunch) out.push_back({"Voute auf Druck", m.haunchUtilization, "6.2.6.7"});
    return out;
}

Line of(const OSCBJoint::Model& m) {
    Line line;
    line.fails = Checker::variantFails(&m);
    line.mjRd = m.mjRd;
    line.sjIni = m.sjIni;
    // The stiffness class is known only with the beam's span.
    const JointClassification& c = m.classification;
    line.classification = JointClassification::strengthText(c.strength);
    if (c.stiffness != JointClassification::Stiffness::unknown)
        line.classification = std::string(JointClassification::stiffnessText(c.stiffness)) + ", " + line.classification;
    for (const Check& c : checks(m)) {
        if (line.hasRatio && !(c.ratio > line.ratio)) continue;
        line.check = c.name;
        line.ratio = c.ratio;
        line.clause = c.clause;
        line.hasRatio = true;
    }
    if (!line.fails || (line.hasRatio && line.ratio > 1)) return line;

    // It fails, but no ratio says why: a weld, or an error finding.
    line.hasRatio = false;
    line.clause.clear();
    if (!m.webWeldOk) {
        line.check = "Stegnaht: Schweissnahtdicke nicht ausreichend";
        line.clause = weldClause;
    } else if (!m.flangeWeldOk) {
        line.check = "Flanschnaht: Schweissnahtdicke nicht ausreichend";
        line.clause = weldClause;
    } else {
        line.check = "Fehler";
        for (const JointError& e : m.errors())
            if (e.isError) {
                line.check = "Fehler: " + e.title + ": " + e.text;
                break;
            }
    }
    return line;
}

}  // namespace ReportSummary
