// The controls the part dialogs are built of (see DialogControls.h).

#include "dialogs/DialogControls.h"

#include "base/NumberRange.h"

namespace DIALOG_CONTROLS {

// Title at the left, groove frame, and the box grows both ways to fill its parent.
FX::FXGroupBox* group(FX::FXComposite* parent, const char* title) {
    return new FX::FXGroupBox(parent, title,
                              FX::GROUPBOX_TITLE_LEFT | FX::FRAME_GROOVE | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
}

FX::FXMatrix* grid(FX::FXComposite* parent, int columns) {
    return new FX::FXMatrix(parent, columns, FX::MATRIX_BY_COLUMNS | FX::LAYOUT_FILL_X);
}

// An empty frame whose only extent is 8 pixels of left padding, filling one cell.
void spacer(FX::FXComposite* grid) { new FX::FXFrame(grid, FX::FRAME_NONE, 0, 0, 0, 0, 8, 0, 0, 0); }

FX::FXSpinner* spinner(FX::FXComposite* grid, const char* label, int columns, DIALOG_VALUES::Range range, int value,
                       FX::FXObject* target, FX::FXSelector id, const char* unit) {
    new FX::FXLabel(grid, label, nullptr, FX::LABEL_NORMAL | FX::LAYOUT_CENTER_Y);
    // A message names the field as its label does, without the colon.
    std::string name = label;
    // e.g. the label "z:" names the field "z" in messages; a label without a colon is kept as it
    // is.
    if (!name.empty() && name.back() == ':') name.pop_back();
    // The spinners whose width is left open get room for five digits and a sign.
    auto* box = new WholeSpinner(grid, columns > 0 ? columns : 6, target, id, name, unit);
    // The range is set before the value, so the value is taken within the range that applies.
    box->setRange(range.min, range.max);
    box->setValue(value);
    // The unit fills the third cell, so each spinner takes one whole row of a three-column grid.
    new FX::FXLabel(grid, unit, nullptr, FX::LABEL_NORMAL | FX::LAYOUT_CENTER_Y);
    return box;
}

ForceFields forceFields(FX::FXComposite* grid, bool beam, double msd, double nsd, double vsd, double lowestVsd) {
    // Room for seven digits with sign and decimals.
    const int columns = 12;
    auto field = [&](const char* label, const char* name, const char* unit, const NumberRange& range, double low,
                     double value) {
        new FX::FXLabel(grid, label, nullptr, FX::LABEL_NORMAL | FX::LAYOUT_CENTER_Y);
        // Each field's upper bound is its range's high; the lower bound is passed separately so
        // Vsd alone can differ.
        return new NumberField(grid, columns, {low, range.high, false, name, unit}, value);
    };
    ForceFields fields;
    fields.msd = field(beam ? "Msd [kNcm], positiv: Zug oben" : "Msd [kNcm]", "Msd", "kNcm", NumberRange::moment,
                       NumberRange::moment.low, msd);
    fields.nsd = field("Nsd [kN], positiv: Zug", "Nsd", "kN", NumberRange::force, NumberRange::force.low, nsd);
    // Vsd's lowest value comes from the caller, e.g. 0 when only its magnitude is entered.
    fields.vsd = field("Vsd [kN]", "Vsd", "kN", NumberRange::force, lowestVsd, vsd);
    return fields;
}

void enableIf(FX::FXWindow* control, bool enabled) {
    if (enabled)
        control->enable();
    else
        control->disable();
}

void checkEither(bool first, FX::FXRadioButton* firstButton, FX::FXRadioButton* secondButton) {
    // Both buttons are set, so exactly one is checked afterwards.
    firstButton->setCheck(first);
    secondButton->setCheck(!first);
}

}  // namespace DIALOG_CONTROLS
