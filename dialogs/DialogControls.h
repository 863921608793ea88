#ifndef NODRIN_DIALOGCONTROLS_H
#define NODRIN_DIALOGCONTROLS_H

// The controls the part dialogs are built of: a titled group, a box of catalogue records, a whole-
// number spinner in a row of a grid, the fields of a set of forces, and a pair of radio buttons of
// which one is checked.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fx.h>

#include "dialogs/DialogValues.h"
#include "dialogs/CatalogueBox.h"
#include "dialogs/NumberInput.h"

namespace DIALOG_CONTROLS {

FX::FXGroupBox* group(FX::FXComposite* parent, const char* title);

// A grid of the given number of columns, filled row by row.
FX::FXMatrix* grid(FX::FXComposite* parent, int columns);

// An empty cell of a grid.
void spacer(FX::FXComposite* grid);

// A labelled spinner with its unit after it, in three cells of a grid; columns 0 keeps the
// toolkit's width. A target of none makes a spinner whose value is only read on "Ok". What is typed
// into it is checked against the range (NumberInput.h).
FX::FXSpinner* spinner(FX::FXComposite* grid, const char* label, int columns, DIALOG_VALUES::Range range, int value,
                       FX::FXObject* target, FX::FXSelector id, const char* unit = "mm");

// A non-editable box listing the catalogue's records by series and size, standing at the given one
// (at the first entry when the record is not among them), with type-ahead (CatalogueBox).
template <class Record>
FX::FXComboBox* catalogueBox(FX::FXComposite* parent, int rows, const std::map<std::string, Record*>& records,
                             const void* current, FX::FXObject* target, FX::FXSelector id,
                             FX::FXuint layout = FX::LAYOUT_FILL_X) {
    std::vector<std::pair<std::string, void*>> entries;
    for (const auto& record : records) entries.emplace_back(record.first, record.second);
    return new CatalogueBox(parent, rows, entries, current, target, id, layout);
}

// The record of the box's current entry; the given one when the catalogue offered none.
template <class Record>
Record const* chosen(FX::FXComboBox* box, Record const* fallback) {
    if (box->getCurrentItem() < 0) return fallback;
    return static_cast<Record const*>(box->getItemData(box->getCurrentItem()));
}

// The fields of a set of forces, each in two cells of a grid (its label saying unit and sign, the
// field): Msd in kNcm, the unit of moments everywhere on screen, Nsd and Vsd in kN. A shear force may
// be given a lowest value of 0 (entered as its magnitude).
struct ForceFields {
    NumberField* msd = nullptr;
    NumberField* nsd = nullptr;
    NumberField* vsd = nullptr;
};
// beam: the forces of the beam, whose moment's sign means tension at the top; the column's moment
// shows its unit only.
ForceFields forceFields(FX::FXComposite* grid, bool beam, double msd, double nsd, double vsd, double lowestVsd);

// Enables or disables the control.
void enableIf(FX::FXWindow* control, bool enabled);

// Checks the first of two radio buttons and unchecks the second, or the other way round.
void checkEither(bool first, FX::FXRadioButton* firstButton, FX::FXRadioButton* secondButton);

}  // namespace DIALOG_CONTROLS

#endif
