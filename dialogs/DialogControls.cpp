// The controls the part dialogs are built of (see DialogControls.h).

#include "dialogs/DialogControls.h"

namespace DIALOG_CONTROLS {

FX::FXGroupBox* group(FX::FXComposite* parent, const char* title) {
    return new FX::FXGroupBox(parent, title,
                              FX::GROUPBOX_TITLE_LEFT | FX::FRAME_GROOVE | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
}

FX::FXMatrix* grid(FX::FXComposite* parent, int columns) {
    return new FX::FXMatrix(parent, columns, FX::MATRIX_BY_COLUMNS | FX::LAYOUT_FILL_X);
}

void spacer(FX::FXComposite* grid) { new FX::FXFrame(grid, FX::FRAME_NONE, 0, 0, 0, 0, 8, 0, 0, 0); }

FX::FXSpinner* spinner(FX::FXComposite* grid, const char* label, int columns, DIALOG_VALUES::Range range, int value,
                       FX::FXObject* target, FX::FXSelector id, const char* unit) {
    new FX::FXLabel(grid, label, nullptr, FX::LABEL_NORMAL | FX::LAYOUT_CENTER_Y);
    // The spinners whose width is left open get room for five digits and a sign.
    auto* box = new FX::FXSpinner(grid, columns > 0 ? columns : 6, target, id,
                                  FX::SPIN_NORMAL | FX::FRAME_SUNKEN | FX::FRAME_THICK);
    box->setRange(range.min, range.max);
    box->setValue(value);
    new FX::FXLabel(grid, unit, nullptr, FX::LABEL_NORMAL | FX::LAYOUT_CENTER_Y);
    return box;
}

void enableIf(FX::FXWindow* control, bool enabled) {
    if (enabled)
        control->enable();
    else
        control->disable();
}

void checkEither(bool first, FX::FXRadioButton* firstButton, FX::FXRadioButton* secondButton) {
    firstButton->setCheck(first);
    secondButton->setCheck(!first);
}

}  // namespace DIALOG_CONTROLS
