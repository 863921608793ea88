// The design check of a variant of the one-sided joint, as the result tree shows it when the
// variant's "Ergebnis" item is selected.

#include <algorithm>

#include "calc/GirderProof.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Forces.h"
#include "model/Weld.h"
#include "model/OSCBJoint.h"
#include "results/Outline.h"
#include "model/Constants.h"

using Outline::format;
using Outline::group;
using Outline::line;
using Outline::marked;
using Outline::ratioText;

namespace {


// A proof's ratio: plain while it holds, red and bold once it exceeds 1.
void ratioLine(FX::FXTreeItem* parent, const std::string& text, double ratio) {
    if (ratio > 1)
        marked(parent, text, Outline::red, true);
    else
        line(parent, text);
}

// A compression force is positive; a negative one is shown as tension of the opposite value.
// (0.0 - f rather than -f, so that no force shows as "-0".)
std::string compressionOrTension(double fc) {
    return fc > 0 ? format("Druck: %3.0f kN", fc) : format("Zug: %3.0f kN", 0.0 - fc);
}

void memberProof(FX::FXTreeItem* parent, GirderProof const* proof, const char* title = "Querschnittsnachweis:") {
    FX::FXTreeItem* section = group(parent, title);
    if (!proof) return;
    FX::FXTreeItem* resistance = group(section, "Widerstand:");
    line(resistance, format("Mrd: %3.0f kNcm", proof->mRd));
    line(resistance, format("Nrd: %3.0f kN", proof->nRd));
    line(resistance, format("Vrd: %3.0f kN", proof->vRd));
    FX::FXTreeItem* actions = group(section, "Einwirkungen:");
    if (proof->forces) {
        // The section is proven at the face of the other member, with the moment there.
        line(actions, format("Msd (Anschnitt): %3.0f kNcm", proof->forces->msdCut));
        line(actions, format("Nsd: %3.0f kN", proof->forces->nsd));
        line(actions, format("Vsd: %3.0f kN", proof->forces->vsd));
    }
    FX::FXTreeItem* check = group(section, "Nachweis:");
    line(check, format("Rho: %3.3f", proof->rho));
    // Without a resistance the line names the one that is missing.
    const bool noMoment = proof->mRd <= 0;
    ratioLine(check,
              ratioText("Msd/Mrd+Nsd/Nrd", proof->utilization, noMoment ? "Mrd" : "Nrd",
                        noMoment ? proof->mRd : proof->nRd),
              proof->utilization);
}

// The M-N proof's text. Without a resistance it names the one it lacks: the moment resistance when
// a moment met none, else that of the axial force.
std::string momentProofText(const OSCBJoint::Model& m) {
    const char* symbols = m.withAxialForce ? "Msd/Mrd+Nsd/Nrd" : "Msd/Mrd";
    Forces const* forces = m.beamForces();
    if (m.mjRd <= 0 && forces && forces->msd != 0) return ratioText(symbols, m.mnUtilization, "Mrd", m.mjRd);
    return ratioText(symbols, m.mnUtilization, "Nrd", forces && forces->nsd > 0 ? m.ntRd : m.ncRd);
}

// The joint's classes with the numbers they compare, its rotation capacity.
void classificationLines(FX::FXTreeItem* parent, const OSCBJoint::Model& m) {
    const JointClassification& c = m.classification;
    FX::FXTreeItem* classes = group(parent, "Klassifizierung:");
    const double sjIni = m.sjIni / kNcmPerkNm;
    switch (c.stiffness) {
    case JointClassification::Stiffness::unknown:
        line(classes, "Klassifizierung: Traegerlaenge fehlt");
        break;
    case JointClassification::Stiffness::rigid:
        line(classes, format("Steifigkeit: starr (Sj,ini = %3.0f >= %g E Ib / Lb = %3.0f kNm/rad)", sjIni, c.kb,
                             c.rigidLimit / kNcmPerkNm));
        break;
    case JointClassification::Stiffness::pinned:
        line(classes, format("Steifigkeit: gelenkig (Sj,ini = %3.0f <= 0.5 E Ib / Lb = %3.0f kNm/rad)", sjIni,
                             c.pinnedLimit / kNcmPerkNm));
        break;
    case JointClassification::Stiffness::semiRigid:
        // An unbraced frame whose Kb / Kc stays below 0.1, or is not known, has no rigid joints.
        if (c.kb > 8 && sjIni >= c.rigidLimit / kNcmPerkNm)
            line(classes, c.kbOverKc < 0
                              ? format("Steifigkeit: verformbar (Sj,ini = %3.0f kNm/rad; starr nur mit Kb/Kc >= 0.1, "
                                       "Stuetzenhoehe fehlt)",
                                       sjIni)
                              : format("Steifigkeit: verformbar (Sj,ini = %3.0f kNm/rad; Kb/Kc = %3.3f < 0.1)", sjIni,
                                       c.kbOverKc));
        else
            line(classes, format("Steifigkeit: verformbar (0.5 E Ib / Lb = %3.0f < Sj,ini = %3.0f < %g E Ib / Lb = "
                                 "%3.0f kNm/rad)",
                                 c.pinnedLimit / kNcmPerkNm, sjIni, c.kb, c.rigidLimit / kNcmPerkNm));
        break;
    }
    const double mjRd = m.mjRd / kNcmPerkNm, mplRd = c.fullStrengthLimit / kNcmPerkNm;
    switch (c.strength) {
    case JointClassification::Strength::fullStrength:
        line(classes, format("Tragfaehigkeit: volltragfaehig (Mj,Rd = %3.1f >= Mpl,Rd = %3.1f kNm)", mjRd, mplRd));
        break;
    case JointClassification::Strength::partialStrength:
        line(classes, format("Tragfaehigkeit: teiltragfaehig (0.25 Mpl,Rd = %3.1f <= Mj,Rd = %3.1f < Mpl,Rd = %3.1f kNm)",
                             c.pinnedStrengthLimit / kNcmPerkNm, mjRd, mplRd));
        break;
    case JointClassification::Strength::pinned:
        line(classes, format("Tragfaehigkeit: gelenkig (Mj,Rd = %3.1f < 0.25 Mpl,Rd = %3.1f kNm)", mjRd,
                             c.pinnedStrengthLimit / kNcmPerkNm));
        break;
    }
    if (c.rotationCapacity)
        line(classes, format("Rotationskapazitaet fuer plastische Berechnung: ausreichend (%s, t = %3.0f mm <= "
                             "0.36 d sqrt(fub/fy) = %3.1f mm)",
                             c.governing.c_str(), c.thickness * mmPerCm, c.thicknessLimit * mmPerCm));
    else
        line(classes, format("Rotationskapazitaet fuer plastische Berechnung: nicht nachgewiesen (%s, t = %3.0f mm, "
                             "0.36 d sqrt(fub/fy) = %3.1f mm)",
                             c.governing.c_str(), c.thickness * mmPerCm, c.thicknessLimit * mmPerCm));
}

void boltLines(FX::FXTreeItem* parent, const BoltRow* row) {
    auto failed = [parent, row](const char* text) { marked(parent, text, Outline::red, true, row); };
    if (!row->columnProofOk) {
        if (row->ftUtilization > 1) failed("Zugwiderstand nicht ausreichend");
        if (row->fvUtilization > 1) failed("Abscherwiderstand nicht ausreichend");
        if (row->bearingUtilizationColumn > 1) failed("Abscherwiderstand stuetzenseitig nicht ausreichend");
        if (row->interactionColumn > 1) failed("Interaktionswiderstand stuetzenseitig nicht ausreichend");
    }
    if (!row->beamProofOk) {
        if (row->bearingUtilizationBeam > 1) failed("Abscherwiderstand traegerseitig nicht ausreichend");
        if (row->interactionBeam > 1) failed("Interaktionswiderstand traegerseitig nicht ausreichend");
    }
}

}  // namespace

void OSCBJoint::OSCBResult::createTree() const {
    Outline::begin();
    if (!variant) return;
    const OSCBJoint::Model& m = *variant;

    // The joint's resistances and actions and the moment proof.
    FX::FXTreeItem* joint = group(nullptr, "Stirnblechanschluss (T-Stummel-Modell):");
    line(joint, format("Hebelsarm: %3.1f cm", m.z));
    marked(joint, m.fullStrength ? "volltragfaehig" : "teiltragfaehig", Outline::black, true);
    FX::FXTreeItem* resistance = group(joint, "Widerstand:");
    line(resistance, format("Reine Biegung: %3.0f kNcm", m.mjRd));
    if (m.cutBy != Joint::CutBy::none)
        line(resistance, format("Zugkraefte der Reihen begrenzt durch: %s", Joint::cutByText(m.cutBy)));
    line(resistance, format("Reiner Zug: %3.1f kN", m.ntRd));
    line(resistance, format("Reiner Druck: %3.1f kN", m.ncRd));
    line(resistance, format("Reiner Schub: %3.1f kN", m.vjRd));
    FX::FXTreeItem* actions = group(joint, "Einwirkungen (am Stirnblech):");
    if (Forces const* beamForces = m.beamForces()) {
        line(actions, format("Biegung: %3.0f kNcm", beamForces->msdCut));
        line(actions, beamForces->nsdCut > 0 ? format("Zug: %3.1f kN", beamForces->nsdCut)
                                             : format("Druck: %3.1f kN", beamForces->nsdCut));
        line(actions, format("Schub: %3.1f kN", beamForces->vsdCut));
    }
    classificationLines(joint, m);
    FX::FXTreeItem* proofs = group(joint, "Nachweise:");
    // The moment proof takes the moment at the node, not the one at the end plate shown above.
    if (Forces const* beamForces = m.beamForces())
        line(proofs, format("Msd (Knoten): %3.0f kNcm", beamForces->msd));
    ratioLine(proofs, momentProofText(m), m.mnUtilization);

    // The end plate's welds.
    FX::FXTreeItem* welds = group(nullptr, "Stirnblechschweissnaehte:");
    const Weld* webweld = m.endPlate ? m.endPlate->webweld : nullptr;
    const Weld* flangeweld = m.endPlate ? m.endPlate->flangeweld : nullptr;
    if (m.webWeldOk)
        marked(welds, "Stegnaht: Alle Nachweise erfuellt", Outline::black, false, webweld);
    else
        marked(welds, "Stegnaht: Schweissnahtdicke nicht ausreichend", Outline::red, true, webweld);
    if (m.flangeWeldOk)
        marked(welds, "Flanschnaht: Alle Nachweise erfuellt", Outline::black, false, flangeweld);
    else
        marked(welds, "Flanschnaht: Schweissnahtdicke nicht ausreichend", Outline::red, true, flangeweld);

    // The bolts: one line when all pass, else every failed proof of every row.
    FX::FXTreeItem* bolts = group(nullptr, "Schrauben:");
    if (m.boltsOk)
        line(bolts, "Alle Nachweise erfuellt");
    else
        for (const BoltRow* row : m.rows) boltLines(bolts, row);

    // The column: cross-section, web panel in shear and web in compression.
    FX::FXTreeItem* column = group(nullptr, "Stuetze:");
    memberProof(column, m.columnProof, "Querschnittsnachweis Stuetze oben:");
    memberProof(column, m.lowerColumnProof, "Querschnittsnachweis Stuetze unten:");
    FX::FXTreeItem* web = group(column, "Stegblech:");
    FX::FXTreeItem* webResistance = group(web, "Widerstand:");
    line(webResistance, format("Schub: %3.0f kN", m.vwpRd));
    if (m.columnWebCompressionChecked) line(webResistance, format("Beulen: %3.0f kN", m.fcwcRd));
    FX::FXTreeItem* webActions = group(web, "Einwirkungen:");
    line(webActions, format("Schub: %3.0f kN", m.vwpEd));
    line(webActions, compressionOrTension(m.fcEd));
    FX::FXTreeItem* webProofs = group(web, "Nachweise:");
    ratioLine(webProofs, ratioText("VwpEd/VwpRd", m.vwpUtilization, "VwpRd", m.vwpRd), m.vwpUtilization);
    if (m.columnWebCompressionChecked)
        ratioLine(webProofs, ratioText("FcwcEd/FcwcRd", m.fcwcUtilization, "FcwcRd", m.fcwcRd), m.fcwcUtilization);
    else
        line(webProofs, "Stegblechbeulen nicht massgebend");
    if (m.compressionZoneStiffened) {
        line(webResistance, format("Drucksteife: %3.0f kN", m.fcStiffenerRd));
        ratioLine(webProofs, ratioText("FcEd/NcsRd", m.fcStiffenerUtilization, "NcsRd", m.fcStiffenerRd),
                  m.fcStiffenerUtilization);
    }

    // The beam: cross-section, web and lower flange in compression, and the haunch.
    FX::FXTreeItem* beam = group(nullptr, "Traeger:");
    memberProof(beam, m.beamProof);
    FX::FXTreeItem* flange = group(beam, "Stegblech und unterer Flansch:");
    FX::FXTreeItem* flangeResistance = group(flange, "Widerstand:");
    line(flangeResistance, format("Druck: %3.0f kN", m.fcfbRd));
    if (m.counted.haunch) line(flangeResistance, format("Druck (Vouteneinleitung): %3.0f kN", m.fcHaunchRd));
    FX::FXTreeItem* flangeActions = group(flange, "Einwirkungen:");
    line(flangeActions, compressionOrTension(m.fcEd));
    if (m.counted.haunch) line(flangeActions, format("Druck (Voute): %3.0f kN", m.fcHaunchEd));
    FX::FXTreeItem* flangeProofs = group(flange, "Nachweise:");
    ratioLine(flangeProofs, ratioText("FcEd/FcfbRd", m.fcfbUtilization, "FcfbRd", m.fcfbRd), m.fcfbUtilization);
    if (m.counted.haunch)
        ratioLine(flangeProofs,
                  ratioText("Druck (Voute)/Widerstand Druck (Voute)", m.haunchUtilization,
                            "Widerstand Druck (Voute)", m.fcHaunchRd),
                  m.haunchUtilization);

    // The stiffness exists only where a row transmits moment.
    const bool momentRows =
        std::any_of(m.rows.begin(), m.rows.end(), [](const BoltRow* row) { return row->bendingmoment; });
    if (!momentRows) return;
    FX::FXTreeItem* stiffness = group(nullptr, "Steifigkeiten:");
    FX::FXTreeItem* coefficients = group(stiffness, "Koeffizienten:");
    line(coefficients, format("k1: %3.3f mm", m.k1 * mmPerCm));
    line(coefficients, m.k2 >= rigidStiffness ? std::string("k2: unendlich") : format("k2: %3.3f mm", m.k2 * mmPerCm));
    if (m.rows.size() == 1) {
        line(coefficients, format("k3: %3.3f mm", m.k3 * mmPerCm));
        line(coefficients, format("k4: %3.3f mm", m.k4 * mmPerCm));
        line(coefficients, format("k5: %3.3f mm", m.k5 * mmPerCm));
        line(coefficients, format("k10: %3.3f mm", m.k10 * mmPerCm));
    } else {
        line(coefficients, format("keq: %3.3f mm", m.keq * mmPerCm));
    }
    FX::FXTreeItem* rotation = group(stiffness, "Rotationssteifigkeit:");
    line(rotation, format("Sjini: %3.1f kNm", m.sjIni / kNcmPerkNm));
    line(rotation, format("Sj (bei Mj,Rd): %3.1f kNm", m.sj / kNcmPerkNm));
    line(rotation, format("Sj (Tragwerksberechnung): %3.1f kNm", m.classification.sjFrame / kNcmPerkNm));
}
