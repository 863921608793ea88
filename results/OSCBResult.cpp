// The design check of a variant of the one-sided joint, as the result tree shows it when the
// variant's "Ergebnis" item is selected.

#include <algorithm>

#include "base/Constants.h"
#include "base/Text.h"
#include "calc/GirderProof.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Forces.h"
#include "model/OSCBJoint.h"
#include "model/Weld.h"
#include "results/OutlineText.h"

using Level = Outline::Level;
using Text::format;

namespace {

// A proof's ratio: plain while it holds, red and bold once it fails.
void ratioLine(Outline& out, Level at, const std::string& text, double ratio) {
    OutlineLine& line = out.line(at, text);
    line.verdict = verdictOf(ratio);
    line.bold = failed(*line.verdict);
}

// The line of a proof that passes or fails as a whole: black, or red and bold.
void proofLine(Outline& out, Level at, const std::string& text, bool ok, const FX::FXTreeItem* link) {
    OutlineLine& line = out.line(at, text);
    line.verdict = ok ? Verdict::passes : Verdict::fails;
    line.bold = !ok;
    line.link = link;
}

// A compression force is positive; a negative one is shown as tension of the opposite value.
// (0.0 - f rather than -f, so that no force shows as "-0".)
std::string compressionOrTension(double fc) {
    return fc > 0 ? format("Druck: %3.0f kN", fc) : format("Zug: %3.0f kN", 0.0 - fc);
}

void memberProof(Outline& out, Level at, GirderProof const* proof, const char* title = "Querschnittsnachweis:") {
    const Level section = out.group(at, title);
    if (!proof) return;
    const Level resistance = out.group(section, "Widerstand:");
    out.line(resistance, format("Mrd: %3.0f kNcm", proof->mRd));
    out.line(resistance, format("Nrd: %3.0f kN", proof->nRd));
    out.line(resistance, format("Vrd: %3.0f kN", proof->vRd));
    const Level actions = out.group(section, "Einwirkungen:");
    if (proof->forces) {
        // The section is proven at the face of the other member, with the moment there.
        out.line(actions, format("Msd (Anschnitt): %3.0f kNcm", proof->forces->msdCut));
        out.line(actions, format("Nsd: %3.0f kN", proof->forces->nsd));
        out.line(actions, format("Vsd: %3.0f kN", proof->forces->vsd));
    }
    const Level check = out.group(section, "Nachweis:");
    out.line(check, format("Rho: %3.3f", proof->rho));
    // Without a resistance the line names the one that is missing.
    const bool noMoment = proof->mRd <= 0;
    ratioLine(out, check,
              OutlineText::ratio("Msd/Mrd+Nsd/Nrd", proof->utilization, noMoment ? "Mrd" : "Nrd",
                                 noMoment ? proof->mRd : proof->nRd),
              proof->utilization);
}

// The M-N proof's text. Without a resistance it names the one it lacks: the moment resistance when
// a moment met none, else that of the axial force.
std::string momentProofText(const OSCBJoint::Model& m) {
    const char* symbols = m.withAxialForce ? "Msd/Mrd+Nsd/Nrd" : "Msd/Mrd";
    Forces const* forces = m.beamForces();
    if (m.mjRd <= 0 && forces && forces->msd != 0)
        return OutlineText::ratio(symbols, m.mnUtilization, "Mrd", m.mjRd);
    return OutlineText::ratio(symbols, m.mnUtilization, "Nrd", forces && forces->nsd > 0 ? m.ntRd : m.ncRd);
}

// The joint's classes with the numbers they compare, its rotation capacity.
void classificationLines(Outline& out, Level at, const OSCBJoint::Model& m) {
    const JointClassification& c = m.classification;
    const Level classes = out.group(at, "Klassifizierung:");
    const double sjIni = m.sjIni / kNcmPerkNm;
    switch (c.stiffness) {
    case JointClassification::Stiffness::unknown:
        out.line(classes, "Klassifizierung: Traegerlaenge fehlt");
        break;
    case JointClassification::Stiffness::rigid:
        out.line(classes, format("Steifigkeit: starr (Sj,ini = %3.0f >= %g E Ib / Lb = %3.0f kNm/rad)", sjIni, c.kb,
                                 c.rigidLimit / kNcmPerkNm));
        break;
    case JointClassification::Stiffness::pinned:
        out.line(classes, format("Steifigkeit: gelenkig (Sj,ini = %3.0f <= 0.5 E Ib / Lb = %3.0f kNm/rad)", sjIni,
                                 c.pinnedLimit / kNcmPerkNm));
        break;
    case JointClassification::Stiffness::semiRigid:
        // An unbraced frame whose Kb / Kc stays below 0.1, or is not known, has no rigid joints.
        if (c.kb > 8 && sjIni >= c.rigidLimit / kNcmPerkNm)
            out.line(classes,
                     c.kbOverKc < 0
                         ? format("Steifigkeit: verformbar (Sj,ini = %3.0f kNm/rad; starr nur mit Kb/Kc >= 0.1, "
                                  "Stuetzenhoehe fehlt)",
                                  sjIni)
                         : format("Steifigkeit: verformbar (Sj,ini = %3.0f kNm/rad; Kb/Kc = %3.3f < 0.1)", sjIni,
                                  c.kbOverKc));
        else
            out.line(classes, format("Steifigkeit: verformbar (0.5 E Ib / Lb = %3.0f < Sj,ini = %3.0f < %g E Ib / Lb = "
                                     "%3.0f kNm/rad)",
                                     c.pinnedLimit / kNcmPerkNm, sjIni, c.kb, c.rigidLimit / kNcmPerkNm));
        break;
    }
    const double mjRd = m.mjRd / kNcmPerkNm, mplRd = c.fullStrengthLimit / kNcmPerkNm;
    switch (c.strength) {
    case JointClassification::Strength::fullStrength:
        out.line(classes, format("Tragfaehigkeit: volltragfaehig (Mj,Rd = %3.1f >= Mpl,Rd = %3.1f kNm)", mjRd, mplRd));
        break;
    case JointClassification::Strength::partialStrength:
        out.line(classes,
                 format("Tragfaehigkeit: teiltragfaehig (0.25 Mpl,Rd = %3.1f <= Mj,Rd = %3.1f < Mpl,Rd = %3.1f kNm)",
                        c.pinnedStrengthLimit / kNcmPerkNm, mjRd, mplRd));
        break;
    case JointClassification::Strength::pinned:
        out.line(classes, format("Tragfaehigkeit: gelenkig (Mj,Rd = %3.1f < 0.25 Mpl,Rd = %3.1f kNm)", mjRd,
                                 c.pinnedStrengthLimit / kNcmPerkNm));
        break;
    }
    if (c.rotationCapacity)
        out.line(classes, format("Rotationskapazitaet fuer plastische Berechnung: ausreichend (%s, t = %3.0f mm <= "
                                 "0.36 d sqrt(fub/fy) = %3.1f mm)",
                                 c.governing.c_str(), c.thickness * mmPerCm, c.thicknessLimit * mmPerCm));
    else
        out.line(classes, format("Rotationskapazitaet fuer plastische Berechnung: nicht nachgewiesen (%s, t = %3.0f mm, "
                                 "0.36 d sqrt(fub/fy) = %3.1f mm)",
                                 c.governing.c_str(), c.thickness * mmPerCm, c.thicknessLimit * mmPerCm));
}

void boltLines(Outline& out, Level at, const BoltRow* row) {
    auto failedLine = [&](const char* text) { proofLine(out, at, text, false, row); };
    if (!row->columnProofOk) {
        if (row->ftUtilization > 1) failedLine("Zugwiderstand nicht ausreichend");
        if (row->fvUtilization > 1) failedLine("Abscherwiderstand nicht ausreichend");
        if (row->bearingUtilizationColumn > 1) failedLine("Abscherwiderstand stuetzenseitig nicht ausreichend");
        if (row->interactionColumn > 1) failedLine("Interaktionswiderstand stuetzenseitig nicht ausreichend");
    }
    if (!row->beamProofOk) {
        if (row->bearingUtilizationBeam > 1) failedLine("Abscherwiderstand traegerseitig nicht ausreichend");
        if (row->interactionBeam > 1) failedLine("Interaktionswiderstand traegerseitig nicht ausreichend");
    }
}

}  // namespace

Outline OSCBJoint::OSCBResult::details() const {
    Outline out;
    if (!variant) return out;
    const OSCBJoint::Model& m = *variant;

    // The joint's resistances and actions and the moment proof.
    const Level joint = out.group(Outline::top, "Stirnblechanschluss (T-Stummel-Modell):");
    out.line(joint, format("Hebelsarm: %3.1f cm", m.z));
    out.line(joint, m.fullStrength ? "volltragfaehig" : "teiltragfaehig").bold = true;
    const Level resistance = out.group(joint, "Widerstand:");
    out.line(resistance, format("Reine Biegung: %3.0f kNcm", m.mjRd));
    if (m.cutBy != Joint::CutBy::none)
        out.line(resistance, format("Zugkraefte der Reihen begrenzt durch: %s", Joint::cutByText(m.cutBy)));
    out.line(resistance, format("Reiner Zug: %3.1f kN", m.ntRd));
    out.line(resistance, format("Reiner Druck: %3.1f kN", m.ncRd));
    out.line(resistance, format("Reiner Schub: %3.1f kN", m.vjRd));
    const Level actions = out.group(joint, "Einwirkungen (am Stirnblech):");
    if (Forces const* beamForces = m.beamForces()) {
        out.line(actions, format("Biegung: %3.0f kNcm", beamForces->msdCut));
        out.line(actions, beamForces->nsdCut > 0 ? format("Zug: %3.1f kN", beamForces->nsdCut)
                                                 : format("Druck: %3.1f kN", beamForces->nsdCut));
        out.line(actions, format("Schub: %3.1f kN", beamForces->vsdCut));
    }
    classificationLines(out, joint, m);
    const Level proofs = out.group(joint, "Nachweise:");
    // The moment proof takes the moment at the node, not the one at the end plate shown above.
    if (Forces const* beamForces = m.beamForces()) out.line(proofs, format("Msd (Knoten): %3.0f kNcm", beamForces->msd));
    ratioLine(out, proofs, momentProofText(m), m.mnUtilization);

    // The end plate's welds.
    const Level welds = out.group(Outline::top, "Stirnblechschweissnaehte:");
    const Weld* webweld = m.endPlate ? m.endPlate->webweld : nullptr;
    const Weld* flangeweld = m.endPlate ? m.endPlate->flangeweld : nullptr;
    proofLine(out, welds,
              m.webWeldOk ? "Stegnaht: Alle Nachweise erfuellt" : "Stegnaht: Schweissnahtdicke nicht ausreichend",
              m.webWeldOk, webweld);
    proofLine(out, welds,
              m.flangeWeldOk ? "Flanschnaht: Alle Nachweise erfuellt"
                             : "Flanschnaht: Schweissnahtdicke nicht ausreichend",
              m.flangeWeldOk, flangeweld);

    // The bolts: one line when all pass, else every failed proof of every row.
    const Level bolts = out.group(Outline::top, "Schrauben:");
    if (m.boltsOk)
        out.line(bolts, "Alle Nachweise erfuellt");
    else
        for (const BoltRow* row : m.rows) boltLines(out, bolts, row);

    // The column: cross-section, web panel in shear and web in compression.
    const Level column = out.group(Outline::top, "Stuetze:");
    memberProof(out, column, m.columnProof, "Querschnittsnachweis Stuetze oben:");
    memberProof(out, column, m.lowerColumnProof, "Querschnittsnachweis Stuetze unten:");
    const Level web = out.group(column, "Stegblech:");
    const Level webResistance = out.group(web, "Widerstand:");
    out.line(webResistance, format("Schub: %3.0f kN", m.vwpRd));
    if (m.columnWebCompressionChecked) out.line(webResistance, format("Beulen: %3.0f kN", m.fcwcRd));
    const Level webActions = out.group(web, "Einwirkungen:");
    out.line(webActions, format("Schub: %3.0f kN", m.vwpEd));
    out.line(webActions, compressionOrTension(m.fcEd));
    const Level webProofs = out.group(web, "Nachweise:");
    ratioLine(out, webProofs, OutlineText::ratio("VwpEd/VwpRd", m.vwpUtilization, "VwpRd", m.vwpRd),
              m.vwpUtilization);
    if (m.columnWebCompressionChecked)
        ratioLine(out, webProofs, OutlineText::ratio("FcwcEd/FcwcRd", m.fcwcUtilization, "FcwcRd", m.fcwcRd),
                  m.fcwcUtilization);
    else
        out.line(webProofs, "Stegblechbeulen nicht massgebend");
    if (m.compressionZoneStiffened) {
        out.line(webResistance, format("Drucksteife: %3.0f kN", m.fcStiffenerRd));
        ratioLine(out, webProofs, OutlineText::ratio("FcEd/NcsRd", m.fcStiffenerUtilization, "NcsRd", m.fcStiffenerRd),
                  m.fcStiffenerUtilization);
    }

    // The beam: cross-section, web and lower flange in compression, and the haunch.
    const Level beam = out.group(Outline::top, "Traeger:");
    memberProof(out, beam, m.beamProof);
    const Level flange = out.group(beam, "Stegblech und unterer Flansch:");
    const Level flangeResistance = out.group(flange, "Widerstand:");
    out.line(flangeResistance, format("Druck: %3.0f kN", m.fcfbRd));
    if (m.counted.haunch) out.line(flangeResistance, format("Druck (Vouteneinleitung): %3.0f kN", m.fcHaunchRd));
    const Level flangeActions = out.group(flange, "Einwirkungen:");
    out.line(flangeActions, compressionOrTension(m.fcEd));
    if (m.counted.haunch) out.line(flangeActions, format("Druck (Voute): %3.0f kN", m.fcHaunchEd));
    const Level flangeProofs = out.group(flange, "Nachweise:");
    ratioLine(out, flangeProofs, OutlineText::ratio("FcEd/FcfbRd", m.fcfbUtilization, "FcfbRd", m.fcfbRd),
              m.fcfbUtilization);
    if (m.counted.haunch)
        ratioLine(out, flangeProofs,
                  OutlineText::ratio("Druck (Voute)/Widerstand Druck (Voute)", m.haunchUtilization,
                                     "Widerstand Druck (Voute)", m.fcHaunchRd),
                  m.haunchUtilization);

    // The stiffness exists only where a row transmits moment.
    const bool momentRows =
        std::any_of(m.rows.begin(), m.rows.end(), [](const BoltRow* row) { return row->bendingmoment; });
    if (!momentRows) return out;
    const Level stiffness = out.group(Outline::top, "Steifigkeiten:");
    const Level coefficients = out.group(stiffness, "Koeffizienten:");
    out.line(coefficients, format("k1: %3.3f mm", m.k1 * mmPerCm));
    out.line(coefficients,
             m.k2 >= rigidStiffness ? std::string("k2: unendlich") : format("k2: %3.3f mm", m.k2 * mmPerCm));
    if (m.rows.size() == 1) {
        out.line(coefficients, format("k3: %3.3f mm", m.k3 * mmPerCm));
        out.line(coefficients, format("k4: %3.3f mm", m.k4 * mmPerCm));
        out.line(coefficients, format("k5: %3.3f mm", m.k5 * mmPerCm));
        out.line(coefficients, format("k10: %3.3f mm", m.k10 * mmPerCm));
    } else {
        out.line(coefficients, format("keq: %3.3f mm", m.keq * mmPerCm));
    }
    const Level rotation = out.group(stiffness, "Rotationssteifigkeit:");
    out.line(rotation, format("Sjini: %3.1f kNm", m.sjIni / kNcmPerkNm));
    out.line(rotation, format("Sj (bei Mj,Rd): %3.1f kNm", m.sj / kNcmPerkNm));
    out.line(rotation, format("Sj (Tragwerksberechnung): %3.1f kNm", m.classification.sjFrame / kNcmPerkNm));
    return out;
}
