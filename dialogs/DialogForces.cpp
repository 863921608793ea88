// The forces dialog: its fields and what "Ok" writes into the forces set.

#include "dialogs/DialogForces.h"

#include "base/NumberRange.h"
#include "model/Forces.h"
#include "model/OSCBJoint.h"
#include "model/RootItem.h"

FXIMPLEMENT(DialogForces, PartDialog, nullptr, 0)

DialogForces::DialogForces(FX::FXWindow* owner, BaseModel* model, Forces* forces)
    : PartDialog(owner, "Einwirkungen", Mode::Change, model), forces(forces) {
    auto* content = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    auto* group = new FX::FXGroupBox(content, "Einwirkungen", FX::GROUPBOX_TITLE_LEFT | FX::FRAME_GROOVE);
    auto* grid = new FX::FXMatrix(group, 2, FX::MATRIX_BY_COLUMNS);
    auto* joint = dynamic_cast<OSCBJoint*>(RootItem::jointOf(forces));
    const bool beam = joint && joint->beamForces == forces;
    // A shear force is entered as its magnitude.
    DIALOG_CONTROLS::ForceFields fields = DIALOG_CONTROLS::forceFields(grid, beam, forces->msd, forces->nsd, forces->vsd, 0);
    msdField = fields.msd;
    nsdField = fields.nsd;
    vsdField = fields.vsd;
    addButtons(content);
}

long DialogForces::onAccept(FX::FXObject*, FX::FXSelector, void*) {
    forces->msd = msdField->getValue();
    forces->nsd = nsdField->getValue();
    forces->vsd = vsdField->getValue();
    // The values at the cut follow; the joint's recalculation derives the column below from them.
    forces->nsdCut = forces->nsd;
    forces->vsdCut = forces->vsd;
    forces->recalc();
    accept();
    return 1;
}
