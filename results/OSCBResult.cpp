// The design check of a variant of the one-sided joint, as the result tree shows it when the
// variant's "Ergebnis" item is selected.

#include <algorithm>
#include <utility>

#include "base/Constants.h"
#include "base/Text.h"
#include "calc/Clause.h"
#include "calc/GirderProof.h"
#include "calc/Utilization.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Forces.h"
#include "model/OSCBJoint.h"
#include "model/Weld.h"
#include "results/OutlineText.h"
#include "results/VariantSummary.h"

using Level = Outline::Level;
using Text::format;

namespace {

// A line that shows a result of the calculation, with the clause behind it.
OutlineLine& valueLine(Outline& out, Level at, std::string text, const char* clause) {
    OutlineLine& line = out.line(at, std::move(text));
    line.clause = clause;
    return line;
}

// A check's text with the load case it was made for, where the joint has several.
std::string ofLoadCase(std::string text, const std::string& loadCase) {
    if (!loadCase.empty()) text += " (" + loadCase + ")";
    return text;
}

// The line of a check: its ratio, red and bold once it fails, and its clause.
void checkLine(Outline& out, Level at, const Check* check, const std::string& loadCase) {
    if (!check) return;
    OutlineLine& line = out.line(
        at, ofLoadCase(OutlineText::ratio(check->symbols, check->ratio, check->resistanceSymbol, check->resistance),
                       loadCase));
    line.verdict = check->verdict;
    line.bold = failed(check->verdict);
    line.clause = check->clause;
    line.check = check;
}

// The line of a check that the outline states in words: black, or red and bold; it leads to the part.
void verdictLine(Outline& out, Level at, const std::string& text, const Check& check, const std::string& loadCase) {
    OutlineLine& line = out.line(at, ofLoadCase(text, loadCase));
    line.verdict = check.verdict;
    line.bold = failed(check.verdict);
    line.clause = check.clause;
    line.link = check.part;
    line.check = &check;
}

// The opening line: the check that governs the variant with its ratio, red once it fails; it leads
// to that check's line (or, where the check has none, to its part). A weld may fail by its thickness with its stresses within the ratio.
void governingLine(Outline& out, const Check& governing, const std::string& loadCase) {
    std::string ratio = withoutResistance(governing.ratio) ? std::string("kein Widerstand")
                                                           : format("%.3f", governing.ratio);
    std::string name = checkName(governing);
    const bool weld = governing.id == CheckId::webWeld || governing.id == CheckId::flangeWeld;
    if (weld && failed(governing.verdict) && verdictOf(governing.ratio) == Verdict::passes)
        name += ": Schweissnahtdicke nicht ausreichend";
    // Under several load cases the line names the load case it is of.
    if (!loadCase.empty()) name += ", " + loadCase;
    OutlineLine& line = out.line(Outline::top, "Maximale Ausnutzung " + ratio + " (" + name + ")");
    line.verdict = governing.verdict;
    line.bold = true;
    line.clause = governing.clause;
    line.leadsTo = &governing;
    // Should the check have no line of its own, the line leads to its part instead.
    line.link = governing.part;
}

// A compression force is positive; a negative one is shown as tension of the opposite value.
// (0.0 - f rather than -f, so that no force shows as "-0".)
std::string compressionOrTension(double fc) {
    return fc > 0 ? format("Druck: %3.0f kN", fc) : format("Zug: %3.0f kN", 0.0 - fc);
}

void memberProof(Outline& out, Level at, GirderProof const* proof, const Check* check, const std::string& loadCase,
                 const char* title = "Querschnittsnachweis:") {
    const Level section = out.group(at, title);
    if (!proof) return;
    const Level resistance = out.group(section, "Widerstand:");
    valueLine(out, resistance, format("Mrd: %3.0f kNcm", proof->mRd), Clause::memberMoment);
    valueLine(out, resistance, format("Nrd: %3.0f kN", proof->nRd), Clause::memberAxial);
    valueLine(out, resistance, format("Vrd: %3.0f kN", proof->vRd), Clause::memberShear);
    const Level actions = out.group(section, "Einwirkungen:");
    if (proof->forces) {
        // The section is proven at the face of the other member, with the moment there.
        out.line(actions, format("Msd (Anschnitt): %3.0f kNcm", proof->forces->msdCut));
        out.line(actions, format("Nsd: %3.0f kN", proof->forces->nsd));
        out.line(actions, format("Vsd: %3.0f kN", proof->forces->vsd));
    }
    const Level proven = out.group(section, "Nachweis:");
    valueLine(out, proven, format("Rho: %3.3f", proof->rho), Clause::memberShearReduction);
    checkLine(out, proven, check, loadCase);
}

// The joint's classes with the numbers they compare, its rotation capacity.
void classificationLines(Outline& out, Level at, const OSCBJoint::Model& m) {
    const JointClassification& c = m.classification;
    const Level classes = out.group(at, "Klassifizierung:");
    auto stiffnessLine = [&](const std::string& text) { valueLine(out, classes, text, Clause::stiffnessClass); };
    auto strengthLine = [&](const std::string& text) { valueLine(out, classes, text, Clause::strengthClass); };
    const double sjIni = m.sjIni / kNcmPerkNm;
    switch (c.stiffness) {
    case JointClassification::Stiffness::unknown:
        stiffnessLine("Klassifizierung: Traegerlaenge fehlt");
        break;
    case JointClassification::Stiffness::rigid:
        stiffnessLine(format("Steifigkeit: starr (Sj,ini = %3.0f >= %g E Ib / Lb = %3.0f kNm/rad)", sjIni, c.kb,
                             c.rigidLimit / kNcmPerkNm));
        break;
    case JointClassification::Stiffness::pinned:
        stiffnessLine(format("Steifigkeit: gelenkig (Sj,ini = %3.0f <= 0.5 E Ib / Lb = %3.0f kNm/rad)", sjIni,
                             c.pinnedLimit / kNcmPerkNm));
        break;
    case JointClassification::Stiffness::semiRigid:
        // An unbraced frame whose Kb / Kc stays below 0.1, or is not known, has no rigid joints.
        if (c.kb > 8 && sjIni >= c.rigidLimit / kNcmPerkNm)
            stiffnessLine(c.kbOverKc < 0
                              ? format("Steifigkeit: verformbar (Sj,ini = %3.0f kNm/rad; starr nur mit Kb/Kc >= 0.1, "
                                       "Stuetzenhoehe fehlt)",
                                       sjIni)
                              : format("Steifigkeit: verformbar (Sj,ini = %3.0f kNm/rad; Kb/Kc = %3.3f < 0.1)", sjIni,
                                       c.kbOverKc));
        else
            stiffnessLine(format("Steifigkeit: verformbar (0.5 E Ib / Lb = %3.0f < Sj,ini = %3.0f < %g E Ib / Lb = "
                                 "%3.0f kNm/rad)",
                                 c.pinnedLimit / kNcmPerkNm, sjIni, c.kb, c.rigidLimit / kNcmPerkNm));
        break;
    }
    const double mjRd = m.mjRd / kNcmPerkNm, mplRd = c.fullStrengthLimit / kNcmPerkNm;
    switch (c.strength) {
    case JointClassification::Strength::fullStrength:
        strengthLine(format("Tragfaehigkeit: volltragfaehig (Mj,Rd = %3.1f >= Mpl,Rd = %3.1f kNm)", mjRd, mplRd));
        break;
    case JointClassification::Strength::partialStrength:
        strengthLine(format("Tragfaehigkeit: teiltragfaehig (0.25 Mpl,Rd = %3.1f <= Mj,Rd = %3.1f < Mpl,Rd = %3.1f kNm)",
                            c.pinnedStrengthLimit / kNcmPerkNm, mjRd, mplRd));
        break;
    case JointClassification::Strength::pinned:
        strengthLine(format("Tragfaehigkeit: gelenkig (Mj,Rd = %3.1f < 0.25 Mpl,Rd = %3.1f kNm)", mjRd,
                            c.pinnedStrengthLimit / kNcmPerkNm));
        break;
    }
    if (c.rotationCapacity)
        valueLine(out, classes,
                  format("Rotationskapazitaet fuer plastische Berechnung: ausreichend (%s, t = %3.0f mm <= "
                         "0.36 d sqrt(fub/fy) = %3.1f mm)",
                         c.governing.c_str(), c.thickness * mmPerCm, c.thicknessLimit * mmPerCm),
                  Clause::rotationCapacity);
    else
        valueLine(out, classes,
                  format("Rotationskapazitaet fuer plastische Berechnung: nicht nachgewiesen (%s, t = %3.0f mm, "
                         "0.36 d sqrt(fub/fy) = %3.1f mm)",
                         c.governing.c_str(), c.thickness * mmPerCm, c.thicknessLimit * mmPerCm),
                  Clause::rotationCapacity);
}

// The words for a row's failed bolt check.
const char* boltFailure(CheckId id) {
    switch (id) {
    case CheckId::boltTension: return "Zugwiderstand nicht ausreichend";
    case CheckId::boltShear: return "Abscherwiderstand nicht ausreichend";
    case CheckId::boltBearingColumn: return "Abscherwiderstand stuetzenseitig nicht ausreichend";
    case CheckId::boltInteractionColumn: return "Interaktionswiderstand stuetzenseitig nicht ausreichend";
    case CheckId::boltBearingBeam: return "Abscherwiderstand traegerseitig nicht ausreichend";
    case CheckId::boltInteractionBeam: return "Interaktionswiderstand traegerseitig nicht ausreichend";
    default: return nullptr;
    }
}

}  // namespace

Outline OSCBJoint::OSCBResult::details() const {
    Outline out;
    if (!variant) return out;
    const OSCBJoint::Model& m = *variant;
    // Under several load cases every check names the one whose results are shown.
    const std::string named = m.loadCaseLabel();
    if (!named.empty()) {
        const LoadCaseResult& governing = m.loadCaseResults[m.governingLoadCase];
        out.line(Outline::top, m.shownLoadCase == m.governingLoadCase
                                   ? format("Lastfall: %s (massgebend unter %d Lastfaellen)", named.c_str(),
                                            static_cast<int>(m.loadCaseResults.size()))
                                   : format("Lastfall: %s (massgebend: %s)", named.c_str(), governing.name.c_str()))
            .bold = true;
    }
    if (const Check* governing = m.governingCheck()) governingLine(out, *governing, named);

    // The joint's resistances and actions and the moment proof.
    const Level joint = out.group(Outline::top, "Stirnblechanschluss (T-Stummel-Modell):");
    valueLine(out, joint, format("Hebelsarm: %3.1f cm", m.z), Clause::leverArm);
    valueLine(out, joint, m.fullStrength ? "volltragfaehig" : "teiltragfaehig", Clause::strengthClass).bold = true;
    const Level resistance = out.group(joint, "Widerstand:");
    valueLine(out, resistance, format("Reine Biegung: %3.0f kNcm", m.mjRd), Clause::momentResistance);
    if (m.cutBy != Joint::CutBy::none)
        valueLine(out, resistance, format("Zugkraefte der Reihen begrenzt durch: %s", Joint::cutByText(m.cutBy)),
                  Clause::rowForceCut);
    valueLine(out, resistance, format("Reiner Zug: %3.1f kN", m.ntRd), Clause::tensionResistance);
    valueLine(out, resistance, format("Reiner Druck: %3.1f kN", m.ncRd), Clause::compressionResistance);
    valueLine(out, resistance, format("Reiner Schub: %3.1f kN", m.vjRd), Clause::shearResistance);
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
    if (Forces const* beamForces = m.beamForces())
        valueLine(out, proofs, format("Msd (Knoten): %3.0f kNcm", beamForces->msd), Clause::momentProof);
    checkLine(out, proofs, m.check(CheckId::jointMoment), named);

    // The end plate's welds.
    const Level welds = out.group(Outline::top, "Stirnblechschweissnaehte:");
    out.last().clause = Clause::weld;
    if (const Check* web = m.check(CheckId::webWeld))
        verdictLine(out, welds,
                    failed(web->verdict) ? "Stegnaht: Schweissnahtdicke nicht ausreichend"
                                         : "Stegnaht: Alle Nachweise erfuellt",
                    *web, named);
    if (const Check* flange = m.check(CheckId::flangeWeld))
        verdictLine(out, welds,
                    failed(flange->verdict) ? "Flanschnaht: Schweissnahtdicke nicht ausreichend"
                                            : "Flanschnaht: Alle Nachweise erfuellt",
                    *flange, named);

    // The bolts: one line when all pass, else every failed check of every row.
    const Level bolts = out.group(Outline::top, "Schrauben:");
    out.last().clause = Clause::bolts;
    bool boltFailed = false;
    for (const Check& c : m.checks()) {
        const char* words = boltFailure(c.id);
        if (!words || !failed(c.verdict)) continue;
        auto const* row = dynamic_cast<const BoltRow*>(c.part);
        verdictLine(out, bolts, row ? row->shortName() + ": " + words : std::string(words), c, named);
        boltFailed = true;
    }
    if (!boltFailed) valueLine(out, bolts, "Alle Nachweise erfuellt", Clause::bolts);
    // With all passed, the bolt check with the highest ratio, where the tension a row carries by
    // construction says nothing.
    const Check* highest = nullptr;
    for (const Check& c : m.checks())
        if (!boltFailed && boltFailure(c.id) && c.id != CheckId::boltTension && (!highest || c.ratio > highest->ratio))
            highest = &c;
    if (auto const* row = highest ? dynamic_cast<const BoltRow*>(highest->part) : nullptr) {
        OutlineLine& line = out.line(bolts, row->shortName() + ": " + boltCheckName(highest->id) + " " +
                                                OutlineText::ratio(highest->symbols, highest->ratio,
                                                                   highest->resistanceSymbol, highest->resistance));
        line.verdict = highest->verdict;
        line.clause = highest->clause;
        line.check = highest;
    }

    // The column: both cross-sections, web panel in shear and web in compression.
    const Level column = out.group(Outline::top, "Stuetze:");
    memberProof(out, column, m.columnProof, m.check(CheckId::upperColumnSection), named,
                "Querschnittsnachweis Stuetze oben:");
    memberProof(out, column, m.lowerColumnProof, m.check(CheckId::lowerColumnSection), named,
                "Querschnittsnachweis Stuetze unten:");
    const Level web = out.group(column, "Stegblech:");
    const Level webResistance = out.group(web, "Widerstand:");
    valueLine(out, webResistance, format("Schub: %3.0f kN", m.vwpRd), Clause::webPanelShear);
    if (m.columnWebCompressionChecked)
        valueLine(out, webResistance, format("Beulen: %3.0f kN", m.fcwcRd), Clause::columnWebCompression);
    const Level webActions = out.group(web, "Einwirkungen:");
    valueLine(out, webActions, format("Schub: %3.0f kN", m.vwpEd), Clause::webPanelAction);
    out.line(webActions, compressionOrTension(m.fcEd));
    const Level webProofs = out.group(web, "Nachweise:");
    checkLine(out, webProofs, m.check(CheckId::webPanelShear), named);
    if (m.columnWebCompressionChecked)
        checkLine(out, webProofs, m.check(CheckId::columnWebCompression), named);
    else
        valueLine(out, webProofs, "Stegblechbeulen nicht massgebend", Clause::columnWebCompression);
    if (m.compressionZoneStiffened) {
        valueLine(out, webResistance, format("Drucksteife: %3.0f kN", m.fcStiffenerRd), Clause::compressionStiffener);
        checkLine(out, webProofs, m.check(CheckId::compressionStiffener), named);
    }

    // The beam: cross-section, web and lower flange in compression, and the haunch.
    const Level beam = out.group(Outline::top, "Traeger:");
    memberProof(out, beam, m.beamProof, m.check(CheckId::beamSection), named);
    const Level flange = out.group(beam, "Stegblech und unterer Flansch:");
    const Level flangeResistance = out.group(flange, "Widerstand:");
    valueLine(out, flangeResistance, format("Druck: %3.0f kN", m.fcfbRd), Clause::beamFlangeCompression);
    if (m.counted.haunch)
        valueLine(out, flangeResistance, format("Druck (Vouteneinleitung): %3.0f kN", m.fcHaunchRd),
                  Clause::beamFlangeCompression);
    const Level flangeActions = out.group(flange, "Einwirkungen:");
    out.line(flangeActions, compressionOrTension(m.fcEd));
    if (m.counted.haunch) out.line(flangeActions, format("Druck (Voute): %3.0f kN", m.fcHaunchEd));
    const Level flangeProofs = out.group(flange, "Nachweise:");
    checkLine(out, flangeProofs, m.check(CheckId::beamFlangeCompression), named);
    if (m.counted.haunch) checkLine(out, flangeProofs, m.check(CheckId::haunchCompression), named);

    // The stiffness exists only where a row transmits moment.
    const bool momentRows =
        std::any_of(m.rows.begin(), m.rows.end(), [](const BoltRow* row) { return row->bendingmoment; });
    if (!momentRows) return out;
    const Level stiffness = out.group(Outline::top, "Steifigkeiten:");
    const Level coefficients = out.group(stiffness, "Koeffizienten:");
    auto coefficient = [&](const std::string& text) { valueLine(out, coefficients, text, Clause::stiffnessCoefficient); };
    coefficient(format("k1: %3.3f mm", m.k1 * mmPerCm));
    coefficient(m.k2 >= rigidStiffness ? std::string("k2: unendlich") : format("k2: %3.3f mm", m.k2 * mmPerCm));
    if (m.rows.size() == 1) {
        coefficient(format("k3: %3.3f mm", m.k3 * mmPerCm));
        coefficient(format("k4: %3.3f mm", m.k4 * mmPerCm));
        coefficient(format("k5: %3.3f mm", m.k5 * mmPerCm));
        coefficient(format("k10: %3.3f mm", m.k10 * mmPerCm));
    } else {
        valueLine(out, coefficients, format("keq: %3.3f mm", m.keq * mmPerCm), Clause::equivalentStiffness);
    }
    const Level rotation = out.group(stiffness, "Rotationssteifigkeit:");
    valueLine(out, rotation, format("Sjini: %3.1f kNm", m.sjIni / kNcmPerkNm), Clause::initialStiffness);
    valueLine(out, rotation, format("Sj (bei Mj,Rd): %3.1f kNm", m.sj / kNcmPerkNm), Clause::secantStiffness);
    valueLine(out, rotation, format("Sj (Tragwerksberechnung): %3.1f kNm", m.classification.sjFrame / kNcmPerkNm),
              Clause::frameStiffness);
    return out;
}
