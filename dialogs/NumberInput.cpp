// The checked number inputs of the dialogs: what a keystroke, Enter, leaving the field and "Ok" do
// with the typed text.

#include "dialogs/NumberInput.h"

#include <cmath>

#include <fx.h>
#include <fxkeys.h>

#include "base/NumberRange.h"

FXDEFMAP(WholeSpinner) WholeSpinnerMap[] = {
    FXMAPFUNC(FX::SEL_CHANGED, FX::FXSpinner::ID_ENTRY, WholeSpinner::onChgEntry),
    FXMAPFUNC(FX::SEL_COMMAND, FX::FXSpinner::ID_ENTRY, WholeSpinner::onCmdEntry),
    FXMAPFUNC(FX::SEL_KEYPRESS, FX::FXSpinner::ID_ENTRY, WholeSpinner::onKeyEntry),
};

FXIMPLEMENT(WholeSpinner, FX::FXSpinner, WholeSpinnerMap, ARRAYNUMBER(WholeSpinnerMap))

FXDEFMAP(NumberField) NumberFieldMap[] = {
    FXMAPFUNC(FX::SEL_COMMAND, NumberField::ID_ENTRY, NumberField::onCmdEntry),
    FXMAPFUNC(FX::SEL_KEYPRESS, NumberField::ID_ENTRY, NumberField::onKeyEntry),
};

FXIMPLEMENT(NumberField, FX::FXTextField, NumberFieldMap, ARRAYNUMBER(NumberFieldMap))

namespace {

const char* const refusedTitle = "Eingabe nicht uebernommen";

bool isEnter(void* ptr) {
    const FX::FXuint code = static_cast<FX::FXEvent*>(ptr)->code;
    return code == FX::KEY_Return || code == FX::KEY_KP_Enter;
}

void refuse(FX::FXWindow* field, const std::string& text) {
    FX::FXMessageBox::error(field->getShell(), FX::MBOX_OK, refusedTitle, "%s", text.c_str());
}

// Shows the field's value again, all of it selected, with the focus, so that the user types over it.
void showAgain(FX::FXTextField* field, const FX::FXString& text) {
    field->setText(text);
    field->setFocus();
    field->selectAll();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// WholeSpinner

WholeSpinner::WholeSpinner(FX::FXComposite* parent, int columns, FX::FXObject* target, FX::FXSelector sel,
                           const std::string& name, const std::string& unit)
    : FX::FXSpinner(parent, columns, target, sel, FX::SPIN_NORMAL | FX::FRAME_SUNKEN | FX::FRAME_THICK),
      name(name),
      unit(unit) {
    // The toolkit's integer field drops a typed comma without a word: "12,5" would become 125.
    textField->setTextStyle(textField->getTextStyle() & ~(FX::TEXTFIELD_INTEGER | FX::TEXTFIELD_REAL));
}

DIALOG_VALUES::FieldRule WholeSpinner::rule() const {
    return {static_cast<double>(range[0]), static_cast<double>(range[1]), true, name, unit};
}

void WholeSpinner::take(int value, FX::FXuint type) {
    pos = value;
    if (target) target->tryHandle(this, FXSEL(type, message), reinterpret_cast<void*>(static_cast<FX::FXival>(pos)));
}

long WholeSpinner::onChgEntry(FX::FXObject*, FX::FXSelector, void*) {
    if (!typing) {
        kept = pos;
        typing = true;
    }
    double typed = 0;
    if (DIALOG_VALUES::checkEntry(textField->getText().text(), rule(), typed) == DIALOG_VALUES::Entry::valid &&
        static_cast<int>(typed) != pos)
        take(static_cast<int>(typed), FX::SEL_CHANGED);
    return 1;
}

// Leaving the field: a valid text is taken; a refused one waits for "Ok", so that a click on
// "Abbrechen" meets no message.
long WholeSpinner::onCmdEntry(FX::FXObject*, FX::FXSelector, void*) {
    double typed = 0;
    if (DIALOG_VALUES::checkEntry(textField->getText().text(), rule(), typed) == DIALOG_VALUES::Entry::valid) {
        typing = false;
        textField->setText(FX::FXStringVal(static_cast<int>(typed)));
        take(static_cast<int>(typed), FX::SEL_COMMAND);
    }
    return 1;
}

// Enter: the user waits for an answer, and the dialog's "Ok" does not come with it.
long WholeSpinner::onKeyEntry(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
    if (isEnabled() && isEnter(ptr)) {
        commit();
        return 1;
    }
    return FX::FXSpinner::onKeyPress(sender, sel, ptr);
}

bool WholeSpinner::commit() {
    const std::string text = textField->getText().text();
    double typed = 0;
    const DIALOG_VALUES::Entry entry = DIALOG_VALUES::checkEntry(text, rule(), typed);
    if (entry == DIALOG_VALUES::Entry::valid) {
        if (static_cast<int>(typed) != pos) take(static_cast<int>(typed), FX::SEL_COMMAND);
        textField->setText(FX::FXStringVal(pos));
        typing = false;
        return true;
    }
    const int old = typing ? kept : pos;
    typing = false;
    showAgain(textField, FX::FXStringVal(old));
    // The preview may show a value taken while typing: it follows the kept one again.
    if (old != pos) take(old, FX::SEL_COMMAND);
    refuse(this, DIALOG_VALUES::entryMessage(entry, text, rule(), std::to_string(old)));
    return false;
}

// ---------------------------------------------------------------------------------------------
// NumberField

NumberField::NumberField(FX::FXComposite* parent, int columns, const DIALOG_VALUES::FieldRule& rule, double value)
    : FX::FXTextField(parent, columns, nullptr, ID_ENTRY, FX::TEXTFIELD_NORMAL | FX::JUSTIFY_RIGHT), rule(rule) {
    // The field tells itself of Enter and of leaving it.
    setTarget(this);
    setValue(value);
}

void NumberField::setValue(double newValue) {
    value = newValue;
    setText(numberText(newValue).c_str());
}

long NumberField::onCmdEntry(FX::FXObject*, FX::FXSelector, void*) {
    double typed = 0;
    if (DIALOG_VALUES::checkEntry(getText().text(), rule, typed) == DIALOG_VALUES::Entry::valid) value = typed;
    return 1;
}

long NumberField::onKeyEntry(FX::FXObject*, FX::FXSelector, void* ptr) {
    if (!isEnabled() || !isEnter(ptr)) return 0;
    commit();
    return 1;
}

bool NumberField::commit() {
    const std::string text = getText().text();
    double typed = 0;
    const DIALOG_VALUES::Entry entry = DIALOG_VALUES::checkEntry(text, rule, typed);
    if (entry == DIALOG_VALUES::Entry::valid) {
        value = typed;
        return true;
    }
    showAgain(this, numberText(value).c_str());
    refuse(this, DIALOG_VALUES::entryMessage(entry, text, rule, numberText(value)));
    return false;
}

bool commitNumberInputs(FX::FXWindow* dialog) {
    for (FX::FXWindow* child = dialog->getFirst(); child; child = child->getNext()) {
        // A disabled input shows a value the dialog sets itself.
        if (auto* spinner = dynamic_cast<WholeSpinner*>(child)) {
            if (spinner->isEnabled() && !spinner->commit()) return false;
        } else if (auto* field = dynamic_cast<NumberField*>(child)) {
            if (field->isEnabled() && !field->commit()) return false;
        } else if (!commitNumberInputs(child)) {
            return false;
        }
    }
    return true;
}
