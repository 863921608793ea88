// The forces dialog: its spinners and what "Ok" writes into the forces set.

#include "dialogs/DialogForces.h"

#include <cmath>

#include "model/Forces.h"

FXIMPLEMENT(DialogForces, PartDialog, nullptr, 0)

namespace {
const int forceLimit = 1000000;  // kN and kNcm
}

DialogForces::DialogForces(FX::FXWindow* owner, BaseModel* model, Forces* forces)
    : PartDialog(owner, "Einwirkungen", Mode::Change, model), forces(forces) {
    auto* content = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    auto* group = new FX::FXGroupBox(content, "Einwirkungen", FX::GROUPBOX_TITLE_LEFT | FX::FRAME_GROOVE);
    auto* grid = new FX::FXMatrix(group, 3, FX::MATRIX_BY_COLUMNS);
    auto spinner = [&](const char* label, const char* unit, int lowest, double value) {
        new FX::FXLabel(grid, label);
        auto* box = new FX::FXSpinner(grid, 7, nullptr, 0, FX::SPIN_NORMAL | FX::FRAME_SUNKEN | FX::FRAME_THICK);
        box->setRange(lowest, forceLimit);
        box->setValue(wholeValue(value, lowest, forceLimit));
        new FX::FXLabel(grid, unit);
        return box;
    };
    msdSpinner = spinner("Msd", "kNcm", -forceLimit, forces->msd);
    nsdSpinner = spinner("Nsd", "kN", -forceLimit, forces->nsd);
    // A shear force is entered as its magnitude.
    vsdSpinner = spinner("Vsd", "kN", 0, forces->vsd);
    addButtons(content);
}

int DialogForces::wholeValue(double value, int lowest, int highest) {
    if (!(value > lowest)) return lowest;  // also for a value that is not a number
    if (value > highest) return highest;
    return static_cast<int>(std::trunc(value));
}

long DialogForces::onAccept(FX::FXObject*, FX::FXSelector, void*) {
    forces->msd = msdSpinner->getValue();
    forces->nsd = nsdSpinner->getValue();
    forces->vsd = vsdSpinner->getValue();
    // The values at the cut follow; the joint's recalculation derives the column below from them.
    forces->nsdCut = forces->nsd;
    forces->vsdCut = forces->vsd;
    forces->recalc();
    accept();
    return 1;
}
