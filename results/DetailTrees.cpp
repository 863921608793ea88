// The detail trees of the joint's parts: what the result tree shows when a part is selected in the
// model tree. Lengths are kept in cm and shown in mm.

#include <string>

#include "files/BaseSteel.h"
#include "files/Bolt.h"
#include "files/BoltSteel.h"
#include "model/BackingPlate.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/Profile.h"
#include "model/WebPlate.h"
#include "model/Weld.h"
#include "results/Outline.h"
#include "model/Constants.h"

using Outline::format;
using Outline::group;
using Outline::line;
using Outline::marked;
using Outline::ratioText;

namespace {


// A part read from a file always has its catalogue records; a missing one shows as an empty name
// rather than taking the program down.
const char* steelName(BaseSteel const* steel) { return steel ? steel->name.c_str() : ""; }

// "Allgemeines:" with the steel grade, the opening group of every plate and stiffener.
void steelGroup(BaseSteel const* steel) {
    FX::FXTreeItem* general = group(nullptr, "Allgemeines:");
    line(general, format("Stahlguete: %s", steelName(steel)));
}

// The smallest effective length of a row on one side. A row without a single-row T-stub of its own on
// that side (its lever m was never set) has none: it would show the reset value.
std::string smallestLengthText(double leff, double m) {
    if (m <= 0) return "leff(min): -";
    return format("leff(min): %3.0f mm", leff * mmPerCm);
}

// A ratio line of a bolt row: red when the proof fails, plain otherwise.
void ratioLine(FX::FXTreeItem* parent, const std::string& text, double ratio) {
    if (ratio > 1)
        marked(parent, text, Outline::red, false);
    else
        line(parent, text);
}

// The lines the two kinds of bolt row share; the position group differs and is passed in.
template <typename Position>
void boltRowTree(const BoltRow& row, Position position) {
    Outline::begin();
    FX::FXTreeItem* general = group(nullptr, "Allgemeines:");
    line(general, row.bolt ? row.bolt->name : std::string());
    line(general, format("Stahlguete: %s", row.material ? row.material->name.c_str() : ""));
    line(general, format("Schraubenanzahl: %d", row.numberOfBolts()));
    line(general, format("Reihe: %d", row.rowIndex));
    line(general, format("Lochspiel: %3.1f mm", row.holediff * mmPerCm));
    if (row.bendingmoment)
        line(general, "Momentenuebertragung: ja");
    else
        marked(general, "Momentenuebertragung: nein", Outline::red, false);
    line(general, format("Hebelsarm: %3.0f mm", row.leverArm * mmPerCm));
    if (row.columnProofOk && row.beamProofOk)
        marked(general, "Nachweise erfuellt: ja", Outline::black, true);
    else
        marked(general, "Nachweise erfuellt: nein", Outline::red, true);

    position(group(nullptr, "Position:"));

    FX::FXTreeItem* resistance = group(nullptr, "Widerstand:");
    line(resistance, format("Zug (Schraube und Durchstanzen): %3.1f kN", row.ftRdSum()));
    line(resistance, format("Zug (T-Stummel): %3.1f kN", row.ftRdBeforeCut));
    // What the row keeps once the compression zone and the web panel have limited the row forces.
    line(resistance, format("Zug (nach Begrenzung): %3.1f kN", row.ftRdTStub));
    line(resistance, format("Abscheren: %3.1f kN", row.fvRdSum()));
    line(resistance, format("Lochleibung (Stuetze): %3.1f kN", row.fbRdColumn));
    line(resistance, format("Lochleibung (Stirnblech): %3.1f kN", row.fbRdBeam));

    FX::FXTreeItem* actions = group(nullptr, "Einwirkungen:");
    line(actions, format("Zug: %3.1f kN", row.ftEd));
    line(actions, format("Abscheren: %3.1f kN", row.fvEd));

    FX::FXTreeItem* proofs = group(nullptr, "Nachweise:");
    ratioLine(proofs, format("FtEd/FtRd = %3.3f <= 1.0", row.ftUtilization), row.ftUtilization);
    const double fvRd = row.fvRdSum();
    ratioLine(proofs, ratioText("Abscheren: FvEd/FvRd", row.fvUtilization, "FvRd", fvRd), row.fvUtilization);
    ratioLine(proofs,
              ratioText(row.columnSideName + " Lochleibung: FvEd/FbRd", row.bearingUtilizationColumn, "FbRd",
                        row.fbRdColumn),
              row.bearingUtilizationColumn);
    ratioLine(proofs,
              ratioText(row.beamSideName + " Lochleibung: FvEd/FbRd", row.bearingUtilizationBeam, "FbRd",
                        row.fbRdBeam),
              row.bearingUtilizationBeam);
    // The interaction divides the shear by the smaller of the shear and the bearing resistance.
    auto interactionLine = [&](const std::string& side, double ratio, double fbRd) {
        const bool shearGoverns = fvRd <= fbRd;
        ratioLine(proofs,
                  ratioText(side + " Interaktion: FvEd/FvRd+FtEd/(1.4*FtRd)", ratio, shearGoverns ? "FvRd" : "FbRd",
                            shearGoverns ? fvRd : fbRd),
                  ratio);
    };
    interactionLine(row.columnSideName, row.interactionColumn, row.fbRdColumn);
    interactionLine(row.beamSideName, row.interactionBeam, row.fbRdBeam);
}

}  // namespace

void Girder::createTree(FX::FXTreeItem* parent) const {
    FX::FXTreeItem* general = group(parent, "Allgemeines:");
    if (section) {
        FX::FXTreeItem* profileItem = group(general, format("Profil: %s", section->name.c_str()), false);
        line(profileItem, format("Flaeche: %3.1f cm2", section->area));
        line(profileItem, format("Schubflaeche: %3.1f cm2", section->shearArea));
        line(profileItem, format("Iy: %3.1f cm4", section->iy));
        line(profileItem, format("Wy elastisch: %3.1f cm3", section->wyElastic));
        line(profileItem, format("Wy plastisch: %3.1f cm3", section->wyPlastic));
        line(profileItem, format("h: %3.1f mm", section->height() * mmPerCm));
        line(profileItem, format("b: %3.1f mm", section->flangeWidth() * mmPerCm));
        line(profileItem, format("tf: %3.1f mm", section->flangeThickness() * mmPerCm));
        line(profileItem, format("tw: %3.1f mm", section->webThickness() * mmPerCm));
        line(profileItem, format("r1: %3.1f mm", section->r1() * mmPerCm));
        line(profileItem, format("r2: %3.1f mm", section->r2() * mmPerCm));
    }
    line(general, format("Stahlguete: %s", steelName(material)));

    FX::FXTreeItem* method = group(parent, "Nachweisverfahren:");
    line(method, typeofproof == elastic ? "elastisch" : "plastisch");
}

void Beam::createTree() const {
    Outline::begin();
    Girder::createTree(nullptr);
}

void Column::createTree() const {
    Outline::begin();
    Girder::createTree(nullptr);
}

void EndPlate::createTree() const {
    Outline::begin();
    steelGroup(material);
    FX::FXTreeItem* size = group(nullptr, "Lage und Groesse:");
    line(size, format("z: %3.0f mm", posz * mmPerCm));
    line(size, format("Breite: %3.0f mm", b * mmPerCm));
    line(size, format("Hoehe: %3.0f mm", h * mmPerCm));
    line(size, format("Staerke: %3.0f mm", t * mmPerCm));
}

void WebPlate::createTree() const {
    Outline::begin();
    steelGroup(material);
    FX::FXTreeItem* size = group(nullptr, "Lage und Groesse:");
    line(size, format("z: %3.0f mm", posz * mmPerCm));
    line(size, format("Hoehe: %3.0f mm", h * mmPerCm));
    line(size, format("Staerke: %1.0f mm", t * mmPerCm));
    const char* where = position >= front && position <= bothSides ? web_position[position] : "undefiniert";
    line(size, std::string("Position: ") + where);
    line(size, format("Schweissnaht: %3.0f mm", (weld ? weld->thickness : 0.0) * mmPerCm));
}

void BackingPlate::createTree() const {
    Outline::begin();
    steelGroup(material);
    FX::FXTreeItem* size = group(nullptr, "Lage und Groesse:");
    line(size, format("z: %3.0f mm", posz * mmPerCm));
    line(size, format("Staerke: %3.0f mm", t * mmPerCm));
    line(size, format("Hoehe: %3.0f mm", h * mmPerCm));
}

void HStiffener::createTree() const {
    Outline::begin();
    steelGroup(material);
    FX::FXTreeItem* size = group(nullptr, "Lage und Groesse:");
    line(size, format("z: %3.0f mm", posz * mmPerCm));
    line(size, format("Breite: %3.0f mm", b * mmPerCm));
    line(size, format("Staerke: %3.0f mm", t * mmPerCm));
    line(size, format("Schweissnaht: %3.0f mm", (weld ? weld->thickness : 0.0) * mmPerCm));
}

void Haunch::createTree() const {
    Outline::begin();
    steelGroup(material);
    FX::FXTreeItem* size = group(nullptr, "Groesse:");
    line(size, format("Breite (Achsmass): %3.0f mm", w * mmPerCm));
    line(size, format("Hoehe (Achsmass): %3.0f mm", h * mmPerCm));
    line(size, format("Stegdicke: %1.0f mm", tw * mmPerCm));
    line(size, format("Flanschdicke: %1.0f mm", tf * mmPerCm));
    line(size, format("Flanschbreite: %1.0f mm", b * mmPerCm));
}

void Forces::createTree() const {
    Outline::begin();
    FX::FXTreeItem* node = group(nullptr, "Am Knoten:");
    line(node, format("Msd: %3.0f kNcm", msd));
    line(node, format("Nsd: %3.0f kN", nsd));
    line(node, format("Vsd: %3.0f kN", vsd));
    FX::FXTreeItem* cut = group(nullptr, "Am Anschnitt des Stegblechs:");
    line(cut, format("Msd: %3.0f kNcm", msdCut));
    line(cut, format("Nsd: %3.0f kN", nsdCut));
    line(cut, format("Vsd: %3.0f kN", vsdCut));
}

void Weld::createTree() const {
    Outline::begin();
    FX::FXTreeItem* general = group(nullptr, "Allgemeines");
    // The thickness is shown in whole millimetres, cut off rather than rounded.
    line(general, format("Dicke: %d mm", static_cast<int>(thickness * mmPerCm)));
    line(general, mode ? "beidseitig" : "einseitig");
    if (steel1 && steel2)
        line(general,
             format("Stahlguete der Grundwerkstoffe: %s und %s", steel1->name.c_str(), steel2->name.c_str()));
    if (proofOk)
        marked(general, "Nachweis erfuellt: ja", Outline::black, true);
    else
        marked(general, "Nachweis erfuellt: nein", Outline::red, true);

    FX::FXTreeItem* stresses = group(nullptr, "Spannungen");
    line(stresses, format("Sigma: %3.2f kN/cm2", sigma));
    line(stresses, format("Tau: %3.2f kN/cm2", tau));
}

void TwoBoltRow::createTree() const {
    boltRowTree(*this, [this](FX::FXTreeItem* position) {
        line(position, format("y: %3.0f mm", posy1 * mmPerCm));
        line(position, format("z: %3.0f mm", posz * mmPerCm));
    });
    if (!bendingmoment) return;

    // Stiffness of the row; a row without a column-side T-stub of its own has no column-side m.
    FX::FXTreeItem* stiffness = group(nullptr, "Steifigkeiten:");
    if (mColumn > 0) {
        FX::FXTreeItem* column = group(stiffness, "Stuetze:");
        line(column, format("m: %3.0f mm", mColumn * mmPerCm));
        line(column, smallestLengthText(leffColumn, mColumn));
        line(column, format("k4: %3.1f mm", k4() * mmPerCm));
    }
    FX::FXTreeItem* beam = group(stiffness, "Traeger:");
    line(beam, format("m: %3.0f mm", mBeam * mmPerCm));
    line(beam, smallestLengthText(leffBeam, mBeam));
    line(beam, format("k5: %3.1f mm", k5() * mmPerCm));
    line(stiffness, format("k10: %3.1f mm", k10() * mmPerCm));
}

void FourBoltRow::createTree() const {
    boltRowTree(*this, [this](FX::FXTreeItem* position) {
        line(position, format("y1: %3.0f mm", posy1 * mmPerCm));
        line(position, format("y2: %3.0f mm", posy2 * mmPerCm));
        line(position, format("z: %3.0f mm", posz * mmPerCm));
    });
}
