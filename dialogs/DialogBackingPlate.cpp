// The backing plate's dialog, for a new plate and for a change.

#include "dialogs/DialogBackingPlate.h"

#include "dialogs/DialogControls.h"
#include "model/BackingPlate.h"

using namespace DIALOG_CONTROLS;
using namespace DIALOG_VALUES;

FXIMPLEMENT(DialogBackingPlate, PlateDialog, nullptr, 0)

namespace {
// A new plate: 100 mm high, 10 mm thick, centred on the beam axis.
const Extent newPlateExtent{100, 0, 50, -50};
const int newPlateThickness = 10;  // mm
}  // namespace

// In mode New the plate passed in is ignored, so plate stays null; onAccept and every steel
// fallback use that null to tell a new plate from a change.
DialogBackingPlate::DialogBackingPlate(FX::FXWindow* owner, BackingPlate* plate, const Column* column, PartDialog::Mode mode,
                                       BaseModel* model)
    : PlateDialog(owner, mode == Mode::New ? "Neues Unterlagsblech" : "Unterlagsblech aendern", mode, model),
      plate(mode == Mode::New ? nullptr : plate),
      column(column) {
    auto* content = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    auto* columns = new FX::FXHorizontalFrame(content, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);

    // A new plate has no material, so the steel box gets none to stand at.
    addSteelBox(grid(group(columns, "Bauteil"), 2), this->plate ? this->plate->material : nullptr);

    auto* geometry = grid(group(columns, "Geometrie"), 3);
    // A stored plate shows its own height and position as converted by storedExtent; a new one
    // starts from newPlateExtent.
    Extent initial = this->plate ? storedExtent(this->plate->h, this->plate->posz) : newPlateExtent;
    addHeight(geometry, initial.height);
    addThickness(geometry,
                 this->plate ? roundedMillimetres(this->plate->t, plateThicknessRange) : newPlateThickness);
    addCentreAndEdges(geometry, initial);

    addButtons(content);
}

BackingPlate* DialogBackingPlate::plateOfControls() const {
    // Each call allocates a fresh plate from the controls and hands it to showPreview or accept;
    // the plate being changed is not touched.
    auto* made = new BackingPlate(thickness(), height(), posz(), steel(plate ? plate->material : nullptr));
    made->column = column;
    return made;
}

void DialogBackingPlate::preview() { showPreview(plateOfControls()); }

long DialogBackingPlate::onAccept(FX::FXObject*, FX::FXSelector, void*) {
    // New: hand over a plate built from the controls. Change: write the controls into the existing
    // plate, so the same object stays in the model.
    if (!plate) {
        accept(plateOfControls());
        return 1;
    }
    plate->h = height();
    plate->posz = posz();
    plate->t = thickness();
    // The old material is the fallback, so it is kept when the steel box has no current entry.
    plate->material = steel(plate->material);
    accept();
    return 1;
}
