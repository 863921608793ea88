#ifndef NODRIN_NUMBERINPUT_H
#define NODRIN_NUMBERINPUT_H

// The number inputs of the dialogs (WholeSpinner, NumberField): typed text is taken only when it is
// a value the field takes. A decimal comma counts as a decimal point ("12,5" is 12.5); a value outside
// the field's range, a fraction where only whole numbers go, or text that is no number is refused
// with a message naming the range, and the field keeps the value it had.

#include <string>

#include <fx.h>

#include "dialogs/DialogValues.h"

// A whole-number spinner (millimetres, degrees) that checks what is typed into it. While the user
// types, every keystroke that makes a value the field takes reports it as a change (the preview
// follows); Enter takes the text or refuses it; leaving the field takes a valid text and leaves a
// refused one for "Ok" (commitNumberInputs) to refuse. NumberField does the same without arrows.
class WholeSpinner : public FX::FXSpinner {
    FXDECLARE(WholeSpinner)
protected:
    WholeSpinner() {}

public:
    // name and unit as a message calls the field ("Hoehe", "mm").
    WholeSpinner(FX::FXComposite* parent, int columns, FX::FXObject* target, FX::FXSelector sel,
                 const std::string& name, const std::string& unit);

    long onChgEntry(FX::FXObject*, FX::FXSelector, void*);
    long onCmdEntry(FX::FXObject*, FX::FXSelector, void*);
    long onKeyEntry(FX::FXObject*, FX::FXSelector, void*);

    // Takes the text the field shows, or refuses it: tells the user, shows the kept value again
    // and gives the field the focus. False when refused.
    bool commit();

private:
    DIALOG_VALUES::FieldRule rule() const;
    // Sets the value and tells the target, as a change or as a command.
    void take(int value, FX::FXuint type);

    std::string name;
    std::string unit;
    int kept = 0;         // the value before the user began typing
    bool typing = false;  // keystrokes since the last value taken
};

// A field for a real number (forces, moments) with its range.
class NumberField : public FX::FXTextField {
    FXDECLARE(NumberField)
protected:
    NumberField() {}

public:
    enum { ID_ENTRY = FX::FXTextField::ID_LAST, ID_LAST };

    NumberField(FX::FXComposite* parent, int columns, const DIALOG_VALUES::FieldRule& rule, double value);

    double getValue() const { return value; }
    void setValue(double newValue);

    long onCmdEntry(FX::FXObject*, FX::FXSelector, void*);
    long onKeyEntry(FX::FXObject*, FX::FXSelector, void*);

    // As WholeSpinner::commit.
    bool commit();

private:
    DIALOG_VALUES::FieldRule rule;
    double value = 0;
};

// Takes what every number input below the window shows; at the first one refused, false (the
// user was told and that field has the focus). A dialog's "Ok" asks this before it reads its fields.
bool commitNumberInputs(FX::FXWindow* dialog);

#endif
