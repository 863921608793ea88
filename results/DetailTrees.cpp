// The detail trees of the joint's parts and of the model tree's grouping items: what the result
// tree shows when an item is selected in the model tree. Lengths are kept in cm and shown in mm.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/Constants.h"
#include "base/Text.h"
#include "calc/TStub.h"
#include "files/BaseSteel.h"
#include "files/Bolt.h"
#include "files/BoltSteel.h"
#include "files/Profile.h"
#include "model/BackingPlate.h"
#include "model/BaseModel.h"
#include "model/BoltRow.h"
#include "model/BoltRowRootItem.h"
#include "model/EndPlate.h"
#include "model/ErrorItem.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/Joint.h"
#include "model/OSCBJoint.h"
#include "model/RootItem.h"
#include "model/TStubItem.h"
#include "model/TStubRootItem.h"
#include "model/WebPlate.h"
#include "model/Weld.h"
#include "model/WeldRootItem.h"
#include "results/OutlineText.h"

using Level = Outline::Level;
using Text::format;

namespace {

// A part read from a file always has its catalogue records; a missing one shows as an empty name
// rather than taking the program down.
const char* steelName(BaseSteel const* steel) { return steel ? steel->name.c_str() : ""; }

// "Allgemeines:" with the steel grade, the opening group of every plate and stiffener.
void steelGroup(Outline& out, BaseSteel const* steel) {
    // The group is opened at the top level on a fresh outline, so it becomes the first group of
    // every plate and stiffener tree that calls this before adding its own groups.
    const Level general = out.group(Outline::top, "Allgemeines:");
    out.line(general, format("Stahlguete: %s", steelName(steel)));
}

// A line that leads to a model-tree item when clicked.
void linkLine(Outline& out, Level at, const std::string& text, const FX::FXTreeItem* link) {
    // out.line returns the line it has just added, so the link is set on that line only; the other
    // lines of the outline keep no link.
    out.line(at, text).link = link;
}

// The smallest effective length of a row on one side. A row without a single-row T-stub of its own on
// that side (its lever m was never set) has none: it would show the reset value.
std::string smallestLengthText(double leff, double m) {
    // A lever of zero or below means the side's single-row T-stub never set it; otherwise leff is
    // converted from cm, so 2.5 cm shows "leff(min):  25 mm".
    if (m <= 0) return "leff(min): -";
    return format("leff(min): %3.0f mm", leff * mmPerCm);
}

// A ratio line of a bolt row: red when the proof fails, plain otherwise.
void ratioLine(Outline& out, Level at, const std::string& text, double ratio) {
    // The colour comes from verdictOf applied to the same ratio the text shows, so text and colour
    // cannot disagree.
    out.line(at, text).verdict = verdictOf(ratio);
}

// The lines the two kinds of bolt row share; the position group differs and is passed in.
template <typename Position>
Outline boltRowTree(const BoltRow& row, Position position) {
    Outline out;
    const Level general = out.group(Outline::top, "Allgemeines:");
    // A row without a bolt or material record shows an empty name, in the same way steelName
    // treats plates.
    out.line(general, row.bolt ? row.bolt->name : std::string());
    out.line(general, format("Stahlguete: %s", row.material ? row.material->name.c_str() : ""));
    out.line(general, format("Schraubenanzahl: %d", row.numberOfBolts()));
    out.line(general, format("Reihe: %d", row.number()));
    // The clearance is kept in cm and shown with one decimal, so 0.2 cm reads "Lochspiel: 2.0 mm".
    out.line(general, format("Lochspiel: %3.1f mm", row.holediff * mmPerCm));
    // A row that transfers no moment is highlighted so that it stands out; such a row also gets no
    // stiffness group in TwoBoltRow::details.
    if (row.bendingmoment)
        out.line(general, "Momentenuebertragung: ja");
    else
        out.line(general, "Momentenuebertragung: nein").highlighted = true;
    out.line(general, format("Hebelsarm: %3.0f mm", row.leverArm * mmPerCm));
    // The row passes only when both its column-side and its beam-side proofs hold; the line is
    // bold and coloured whichever way it goes.
    const bool ok = row.columnProofOk && row.beamProofOk;
    OutlineLine& verdict = out.line(general, ok ? "Nachweise erfuellt: ja" : "Nachweise erfuellt: nein");
    verdict.verdict = ok ? Verdict::passes : Verdict::fails;
    verdict.bold = true;

    // The position group is opened between the general and the resistance groups, so both kinds of
    // row keep the same group order; the callback fills it with its own coordinates.
    position(out, out.group(Outline::top, "Position:"));

    const Level resistance = out.group(Outline::top, "Widerstand:");
    // Resistances and actions are already in kN and are printed with one decimal, with no unit
    // conversion.
    out.line(resistance, format("Zug (Schraube und Durchstanzen): %3.1f kN", row.ftRdSum()));
    out.line(resistance, format("Zug (T-Stummel): %3.1f kN", row.ftRdBeforeCut));
    // What the row keeps once the compression zone and the web panel have limited the row forces.
    out.line(resistance, format("Zug (nach Begrenzung): %3.1f kN", row.ftRdTStub));
    out.line(resistance, format("Abscheren: %3.1f kN", row.fvRdSum()));
    out.line(resistance, format("Lochleibung (Stuetze): %3.1f kN", row.fbRdColumn));
    out.line(resistance, format("Lochleibung (Stirnblech): %3.1f kN", row.fbRdBeam));

    const Level actions = out.group(Outline::top, "Einwirkungen:");
    out.line(actions, format("Zug: %3.1f kN", row.ftEd));
    out.line(actions, format("Abscheren: %3.1f kN", row.fvEd));

    const Level proofs = out.group(Outline::top, "Nachweise:");
    ratioLine(out, proofs, OutlineText::ratio("FtEd/FtRd", row.ftUtilization, "FtRd", row.ftRdTStub), row.ftUtilization);
    // The shear resistance is taken once here and used by the shear line and by both interaction
    // lines.
    const double fvRd = row.fvRdSum();
    ratioLine(out, proofs, OutlineText::ratio("Abscheren: FvEd/FvRd", row.fvUtilization, "FvRd", fvRd),
              row.fvUtilization);
    ratioLine(out, proofs,
              OutlineText::ratio(row.columnSideName + " Lochleibung: FvEd/FbRd", row.bearingUtilizationColumn,
                                 "FbRd", row.fbRdColumn),
              row.bearingUtilizationColumn);
    ratioLine(out, proofs,
              OutlineText::ratio(row.beamSideName + " Lochleibung: FvEd/FbRd", row.bearingUtilizationBeam, "FbRd",
                                 row.fbRdBeam),
              row.bearingUtilizationBeam);
    // The interaction divides the shear by the smaller of the shear and the bearing resistance.
    auto interactionLine = [&](const std::string& side, double ratio, double fbRd) {
        // With fvRd 100 kN and fbRd 80 kN, bearing governs and the line names FbRd with 80. When
        // the two are equal, the shear resistance is named.
        const bool shearGoverns = fvRd <= fbRd;
        ratioLine(out, proofs,
                  OutlineText::ratio(side + " Interaktion: FvEd/FvRd+FtEd/(1.4*FtRd)", ratio,
                                     shearGoverns ? "FvRd" : "FbRd", shearGoverns ? fvRd : fbRd),
                  ratio);
    };
    // Column side first, then beam side, in the same order as the bearing lines above.
    interactionLine(row.columnSideName, row.interactionColumn, row.fbRdColumn);
    interactionLine(row.beamSideName, row.interactionBeam, row.fbRdBeam);
    return out;
}

}  // namespace

Outline Girder::details() const {
    Outline out;
    const Level general = out.group(Outline::top, "Allgemeines:");
    // Without a section record, the general group holds only the steel grade.
    if (section) {
        const Level profileItem = out.group(general, format("Profil: %s", section->name.c_str()), false);
        out.line(profileItem, format("Flaeche: %3.1f cm2", section->area));
        out.line(profileItem, format("Schubflaeche: %3.1f cm2", section->shearArea));
        out.line(profileItem, format("Iy: %3.1f cm4", section->iy));
        out.line(profileItem, format("Wy elastisch: %3.1f cm3", section->wyElastic));
        out.line(profileItem, format("Wy plastisch: %3.1f cm3", section->wyPlastic));
        // The dimensions come from the section's methods in cm and are shown in mm. The areas, Iy
        // and the moduli stay in their cm units.
        out.line(profileItem, format("h: %3.1f mm", section->height() * mmPerCm));
        out.line(profileItem, format("b: %3.1f mm", section->flangeWidth() * mmPerCm));
        out.line(profileItem, format("tf: %3.1f mm", section->flangeThickness() * mmPerCm));
        out.line(profileItem, format("tw: %3.1f mm", section->webThickness() * mmPerCm));
        out.line(profileItem, format("r1: %3.1f mm", section->r1() * mmPerCm));
        out.line(profileItem, format("r2: %3.1f mm", section->r2() * mmPerCm));
    }
    out.line(general, format("Stahlguete: %s", steelName(material)));

    const Level method = out.group(Outline::top, "Nachweisverfahren:");
    // Any proof type other than elastic is shown as plastic.
    out.line(method, typeofproof == TypeOfProof::elastic ? "elastisch" : "plastisch");
    return out;
}

Outline EndPlate::details() const {
    Outline out;
    steelGroup(out, material);
    const Level size = out.group(Outline::top, "Lage und Groesse:");
    // Positions and sizes are stored in cm and printed whole in mm, so a z of 1.5 cm shows "z:  15
    // mm".
    out.line(size, format("z: %3.0f mm", posz * mmPerCm));
    out.line(size, format("Breite: %3.0f mm", b * mmPerCm));
    out.line(size, format("Hoehe: %3.0f mm", h * mmPerCm));
    out.line(size, format("Staerke: %3.0f mm", t * mmPerCm));
    return out;
}

Outline WebPlate::details() const {
    Outline out;
    steelGroup(out, material);
    const Level size = out.group(Outline::top, "Lage und Groesse:");
    out.line(size, format("z: %3.0f mm", posz * mmPerCm));
    out.line(size, format("Hoehe: %3.0f mm", h * mmPerCm));
    // The thickness uses %1.0f rather than %3.0f, so it is printed without leading padding.
    out.line(size, format("Staerke: %1.0f mm", t * mmPerCm));
    out.line(size, std::string("Position: ") + positionText(position));
    // A plate without a weld shows a 0 mm seam rather than reading through a null weld.
    out.line(size, format("Schweissnaht: %3.0f mm", (weld ? weld->thickness : 0.0) * mmPerCm));
    return out;
}

Outline BackingPlate::details() const {
    Outline out;
    steelGroup(out, material);
    const Level size = out.group(Outline::top, "Lage und Groesse:");
    out.line(size, format("z: %3.0f mm", posz * mmPerCm));
    out.line(size, format("Staerke: %3.0f mm", t * mmPerCm));
    out.line(size, format("Hoehe: %3.0f mm", h * mmPerCm));
    return out;
}

Outline HStiffener::details() const {
    Outline out;
    steelGroup(out, material);
    const Level size = out.group(Outline::top, "Lage und Groesse:");
    out.line(size, format("z: %3.0f mm", posz * mmPerCm));
    out.line(size, format("Breite: %3.0f mm", b * mmPerCm));
    out.line(size, format("Staerke: %3.0f mm", t * mmPerCm));
    // A stiffener without a weld shows 0 mm, as the web plate does.
    out.line(size, format("Schweissnaht: %3.0f mm", (weld ? weld->thickness : 0.0) * mmPerCm));
    return out;
}

Outline Haunch::details() const {
    Outline out;
    steelGroup(out, material);
    const Level size = out.group(Outline::top, "Groesse:");
    out.line(size, format("Breite (Achsmass): %3.0f mm", w * mmPerCm));
    out.line(size, format("Hoehe (Achsmass): %3.0f mm", h * mmPerCm));
    // The haunch's plate sizes use %1.0f, so they are not padded like the axis dimensions above.
    out.line(size, format("Stegdicke: %1.0f mm", tw * mmPerCm));
    out.line(size, format("Flanschdicke: %1.0f mm", tf * mmPerCm));
    out.line(size, format("Flanschbreite: %1.0f mm", b * mmPerCm));
    return out;
}

Outline Forces::details() const {
    Outline out;
    const Level node = out.group(Outline::top, "Am Knoten:");
    // Moments are in kNcm and forces in kN, printed whole. The cut group repeats the three values
    // from separate fields.
    out.line(node, format("Msd: %3.0f kNcm", msd));
    out.line(node, format("Nsd: %3.0f kN", nsd));
    out.line(node, format("Vsd: %3.0f kN", vsd));
    const Level cut = out.group(Outline::top, "Am Anschnitt des Stegblechs:");
    out.line(cut, format("Msd: %3.0f kNcm", msdCut));
    out.line(cut, format("Nsd: %3.0f kN", nsdCut));
    out.line(cut, format("Vsd: %3.0f kN", vsdCut));
    return out;
}

Outline Weld::details() const {
    Outline out;
    const Level general = out.group(Outline::top, "Allgemeines");
    // The thickness is shown in whole millimetres, cut off rather than rounded.
    out.line(general, format("Dicke: %d mm", static_cast<int>(thickness * mmPerCm)));
    // A nonzero mode reads as two-sided.
    out.line(general, mode ? "beidseitig" : "einseitig");
    // The base materials are named only when both steel records are there; otherwise the line is
    // left out.
    if (steel1 && steel2)
        out.line(general,
                 format("Stahlguete der Grundwerkstoffe: %s und %s", steel1->name.c_str(), steel2->name.c_str()));
    OutlineLine& verdict = out.line(general, proofOk ? "Nachweis erfuellt: ja" : "Nachweis erfuellt: nein");
    verdict.verdict = proofOk ? Verdict::passes : Verdict::fails;
    verdict.bold = true;

    const Level stresses = out.group(Outline::top, "Spannungen");
    // Stresses keep two decimals, in kN/cm2.
    out.line(stresses, format("Sigma: %3.2f kN/cm2", sigma));
    out.line(stresses, format("Tau: %3.2f kN/cm2", tau));
    return out;
}

Outline TwoBoltRow::details() const {
    // The callback captures this to read the row's single y and its z into the position group.
    Outline out = boltRowTree(*this, [this](Outline& o, Level position) {
        o.line(position, format("y: %3.0f mm", posy1 * mmPerCm));
        o.line(position, format("z: %3.0f mm", posz * mmPerCm));
    });
    // Stiffnesses are only added for rows that transfer moment; any other row's tree ends with its
    // proofs.
    if (!bendingmoment) return out;

    // Stiffness of the row; a row without a column-side T-stub of its own has no column-side m.
    const Level stiffness = out.group(Outline::top, "Steifigkeiten:");
    if (mColumn > 0) {
        const Level column = out.group(stiffness, "Stuetze:");
        out.line(column, format("m: %3.0f mm", mColumn * mmPerCm));
        out.line(column, smallestLengthText(leffColumn, mColumn));
        out.line(column, format("k4: %3.1f mm", k4() * mmPerCm));
    }
    // The beam side is always shown. If mBeam is unset, its leff line shows "-" through
    // smallestLengthText.
    const Level beam = out.group(stiffness, "Traeger:");
    out.line(beam, format("m: %3.0f mm", mBeam * mmPerCm));
    out.line(beam, smallestLengthText(leffBeam, mBeam));
    out.line(beam, format("k5: %3.1f mm", k5() * mmPerCm));
    // k10 sits directly under the stiffness group, after both side groups.
    out.line(stiffness, format("k10: %3.1f mm", k10() * mmPerCm));
    return out;
}

Outline FourBoltRow::details() const {
    // A four-bolt row shows two y distances and gets no stiffness group, even when it carries
    // moment.
    return boltRowTree(*this, [this](Outline& o, Level position) {
        o.line(position, format("y1: %3.0f mm", posy1 * mmPerCm));
        o.line(position, format("y2: %3.0f mm", posy2 * mmPerCm));
        o.line(position, format("z: %3.0f mm", posz * mmPerCm));
    });
}

Outline TStubItem::details() const {
    Outline out;
    // Without a T-stub the detail tree stays empty.
    if (!stub) return out;

    const Level rowsGroup = out.group(Outline::top, "Schraubenreihen:");
    // Each row is passed as the link itself, so a BoltRow is a model-tree item and clicking the
    // line selects that row.
    for (BoltRow* row : stub->rows) linkLine(out, rowsGroup, row->shortName(), row);

    // The governing mode is the smallest one; a shared minimum is shown as mode 3.
    const double ftRd1 = stub->ftRd1, ftRd2 = stub->ftRd2, ftRd3 = stub->ftRd3;
    // With 120, 150 and 180 kN only mode 1 is highlighted. With 200, 150 and 150 kN neither mode 1
    // nor mode 2 is strictly smallest, so mode 3 is highlighted.
    const bool mode1 = ftRd1 < ftRd2 && ftRd1 < ftRd3;
    const bool mode2 = ftRd2 < ftRd1 && ftRd2 < ftRd3;
    const bool mode3 = !mode1 && !mode2;
    const Level loads = out.group(Outline::top, "Traglasten:");
    out.line(loads, format("Mode 1: %3.2f kN", ftRd1)).highlighted = mode1;
    out.line(loads, format("Mode 2: %3.2f kN", ftRd2)).highlighted = mode2;
    out.line(loads, format("Mode 3: %3.2f kN", ftRd3)).highlighted = mode3;
    // The web resistance line appears only when that value is positive.
    if (stub->ftRdWeb > 0) out.line(loads, format("Tragfaehigkeit des Stegs: %3.2f kN", stub->ftRdWeb));
    // The effective resistance is the stub's result line and is set bold whatever its value.
    out.line(loads, format("eff. Tragfaehigkeit des T-Stummels: %3.2f kN", stub->ftRd)).bold = true;

    const Level yieldLines = out.group(Outline::top, "Fliesslinien:");
    out.line(yieldLines, format("zirkulaere Fliesslinienlaenge: %3.2f mm", stub->circularLength() * mmPerCm));
    out.line(yieldLines, format("nicht zirkulaere Fliesslinienlaenge: %3.2f mm", stub->effectiveLength2() * mmPerCm));

    const Level geometry = out.group(Outline::top, "Geometrie:");
    // The lever shown is shownLever(), not the field m that the JSON reports.
    out.line(geometry, format("m: %3.2f mm", stub->shownLever() * mmPerCm));
    out.line(geometry, format("e: %3.2f mm", stub->e * mmPerCm));
    out.line(geometry, format("e1: %3.2f mm", stub->e1 * mmPerCm));
    return out;
}

Outline TStubRootItem::details() const {
    Outline out;
    const Level all = out.group(Outline::top, "T-Stummel");
    // The heading is added before the null check, so a missing list shows the heading alone.
    if (!tstubs) return out;
    for (TStub* stub : *tstubs) {
        // Each T-stub leads to its own item, and holds its rows open.
        const Level stubLevel = out.group(all, TStubItem::label(stub->rows));
        // last() is the group line just opened, so the link is set on the T-stub's heading rather
        // than on one of its rows.
        out.last().link = stub->treeItem;
        for (BoltRow* row : stub->rows) linkLine(out, stubLevel, row->shortName(), row);
    }
    return out;
}

Outline BoltRowRootItem::details() const {
    Outline out;
    const Level all = out.group(Outline::top, "Schraubenreihen");
    // As above, a missing list leaves only the heading.
    if (!rows) return out;
    // After a calculation the list runs from the top, as the rows' numbers do.
    for (BoltRow* row : *rows) linkLine(out, all, row->shortName(), row);
    return out;
}

Outline WeldRootItem::details() const {
    Outline out;
    const Level all = out.group(Outline::top, "Schweissnaehte");
    // Each weld is listed by its name and links to its own item.
    for (Weld* weld : welds) linkLine(out, all, weld->name(), weld);
    return out;
}

Outline ErrorItem::details() const {
    Outline out;
    // Errors first, then warnings; each line leads to the part at fault. Findings that read alike
    // are one line with their number, and under it the parts they concern where these differ.
    for (bool errors : {true, false}) {
        // Both headings are always written, errors before warnings, because the loop runs over
        // true and then false.
        const Level heading = out.group(Outline::top, errors ? "Fehler:" : "Warnungen:");
        // Findings keep the order in which each text first appears. Each holds the item of every
        // record with that reading, including repeated items.
        std::vector<std::pair<std::string, std::vector<const FX::FXTreeItem*>>> findings;
        // Without a variant, both headings show "Keine".
        if (variant) {
            for (const JointError& record : variant->errors()) {
                if (record.isError != errors) continue;
                const std::string text = record.reading();
                // Texts are compared in full, so records with the same reading merge however far
                // apart they lie in the list.
                auto same = std::find_if(findings.begin(), findings.end(), [&](const auto& f) { return f.first == text; });
                if (same == findings.end())
                    findings.push_back({text, {record.item}});
                else
                    same->second.push_back(record.item);
            }
        }
        for (const auto& [text, items] : findings) {
            // A text with a single record is a plain linked line, with no count.
            if (items.size() == 1) {
                linkLine(out, heading, text, items.front());
                continue;
            }
            // Repeated items are dropped while the first-seen order is kept, but the heading still
            // counts every record. Records on items A, A and B give "(3-mal)" with A and B under
            // it. Records on A, A and A give the heading alone, linked to A.
            std::vector<const FX::FXTreeItem*> parts;
            for (const FX::FXTreeItem* item : items)
                if (std::find(parts.begin(), parts.end(), item) == parts.end()) parts.push_back(item);
            const Level alike = out.group(heading, format("%s (%d-mal)", text.c_str(), static_cast<int>(items.size())));
            out.last().link = items.front();
            if (parts.size() > 1)
                for (const FX::FXTreeItem* part : parts) linkLine(out, alike, part ? part->getText().text() : "", part);
        }
        // An empty list for one kind shows "Keine" under its heading.
        if (findings.empty()) out.line(heading, "Keine");
    }
    return out;
}

Outline RootItem::details() const {
    Outline out;
    const Level general = out.group(Outline::top, "Allgemeines:");
    // Without a joint, the general group stays empty.
    if (joint) out.line(general, format("beta (Uebertragungsparameter): %3.1f", joint->beta()));
    return out;
}

Outline OSCBJoint::Model::details() const {
    Outline out;
    const Level general = out.group(Outline::top, "Allgemeines:");
    // Any distribution other than elastic is described as plastic.
    out.line(general, distribution == BoltForceDistribution::elastic ? "elastische Verteilung der Schraubenkraefte"
                                                          : "plastische Verteilung der Schraubenkraefte");
    return out;
}
