#ifndef NODRIN_DIALOGCONTROLS_H
#define NODRIN_DIALOGCONTROLS_H

// The controls the part dialogs are built of: a titled group, a box of catalogue records, a whole-
// number spinner in a row of a grid, and a pair of radio buttons of which one is checked.

#include <map>
#include <string>

#include <fx.h>

#include "dialogs/DialogValues.h"

namespace DIALOG_CONTROLS {

FX::FXGroupBox* group(FX::FXComposite* parent, const char* title);

// A grid of the given number of columns, filled row by row.
FX::FXMatrix* grid(FX::FXComposite* parent, int columns);

// An empty cell of a grid.
void spacer(FX::FXComposite* grid);

// A labelled spinner with its unit after it, in three cells of a grid; columns 0 keeps the
// toolkit's width. A target of none makes a spinner whose value is only read on "Ok".
FX::FXSpinner* spinner(FX::FXComposite* grid, const char* label, int columns, DIALOG_VALUES::Range range, int value,
                       FX::FXObject* target, FX::FXSelector id, const char* unit = "mm");

// A non-editable box listing the catalogue's records in order of names, standing at the given one
// (at the first entry when the record is not among them).
template <class Record>
FX::FXComboBox* catalogueBox(FX::FXComposite* parent, int rows, const std::map<std::string, Record*>& records,
                             const void* current, FX::FXObject* target, FX::FXSelector id) {
    auto* box = new FX::FXComboBox(parent, 12, target, id,
                                   FX::COMBOBOX_STATIC | FX::FRAME_SUNKEN | FX::FRAME_THICK | FX::LAYOUT_FILL_X);
    box->setNumVisible(rows);
    for (const auto& record : records) {
        int index = box->appendItem(record.first.c_str(), record.second);
        if (record.second == current) box->setCurrentItem(index);
    }
    return box;
}

// The record of the box's current entry; the given one when the catalogue offered none.
template <class Record>
Record const* chosen(FX::FXComboBox* box, Record const* fallback) {
    if (box->getCurrentItem() < 0) return fallback;
    return static_cast<Record const*>(box->getItemData(box->getCurrentItem()));
}

// Enables or disables the control.
void enableIf(FX::FXWindow* control, bool enabled);

// Checks the first of two radio buttons and unchecks the second, or the other way round.
void checkEither(bool first, FX::FXRadioButton* firstButton, FX::FXRadioButton* secondButton);

}  // namespace DIALOG_CONTROLS

#endif
