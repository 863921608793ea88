// The tree item of one T-stub and its detail tree: lengths, modes and resistances.

#include "results/TStubItem.h"

#include "calc/TStub.h"
#include "model/BoltRow.h"
#include "results/Outline.h"
#include "model/Constants.h"

using Outline::format;
using Outline::group;
using Outline::line;
using Outline::marked;

// Registers TStubItem as a Component with no message map (nullptr, 0).
FXIMPLEMENT(TStubItem, Component, nullptr, 0)

TStubItem::TStubItem(TStub* tstub) : Component("T-Stummel"), stub(tstub) {}

void TStubItem::createTree() const {
    Outline::begin();
    // Outline::begin is called before this check, so an item without a stub adds nothing after it.
    if (!stub) return;

    FX::FXTreeItem* rowsGroup = group(nullptr, "Schraubenreihen:");
    for (BoltRow* row : stub->rows)
        marked(rowsGroup, format("Reihe %d", row->rowIndex), Outline::black, false, row);

    // The governing mode is the smallest one; a shared minimum is shown as mode 3.
    const double ftRd1 = stub->ftRd1, ftRd2 = stub->ftRd2, ftRd3 = stub->ftRd3;
    // Modes 1 and 2 govern only when they are strictly below both others, so any tie leaves both
    // flags false and marks mode 3. Example: 80, 95, 110 marks mode 1 alone; 90, 90, 110 marks
    // mode 3.
    const bool mode1 = ftRd1 < ftRd2 && ftRd1 < ftRd3;
    const bool mode2 = ftRd2 < ftRd1 && ftRd2 < ftRd3;
    const bool mode3 = !mode1 && !mode2;
    FX::FXTreeItem* loads = group(nullptr, "Traglasten:");
    // The governing mode's line is marked red; the other modes are plain lines.
    auto modeLine = [loads](const std::string& text, bool governing) {
        if (governing)
            marked(loads, text, Outline::red, false);
        else
            line(loads, text);
    };
    modeLine(format("Mode 1: %3.2f kN", ftRd1), mode1);
    modeLine(format("Mode 2: %3.2f kN", ftRd2), mode2);
    modeLine(format("Mode 3: %3.2f kN", ftRd3), mode3);
    // The web line appears only for a positive web resistance.
    if (stub->ftRdWeb > 0) line(loads, format("Tragfaehigkeit des Stegs: %3.2f kN", stub->ftRdWeb));
    marked(loads, format("eff. Tragfaehigkeit des T-Stummels: %3.2f kN", stub->ftRd), Outline::black, true);

    FX::FXTreeItem* yieldLines = group(nullptr, "Fliesslinien:");
    // Lengths are held in cm and shown in mm.
    line(yieldLines, format("zirkulaere Fliesslinienlaenge: %3.2f mm", stub->circularLength() * mmPerCm));
    line(yieldLines, format("nicht zirkulaere Fliesslinienlaenge: %3.2f mm", stub->effectiveLength2() * mmPerCm));

    FX::FXTreeItem* geometry = group(nullptr, "Geometrie:");
    line(geometry, format("m: %3.2f mm", stub->shownLever() * mmPerCm));
    line(geometry, format("e: %3.2f mm", stub->e * mmPerCm));
    line(geometry, format("e1: %3.2f mm", stub->e1 * mmPerCm));
}
