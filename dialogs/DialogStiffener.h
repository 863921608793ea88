#ifndef NODRIN_DIALOGSTIFFENER_H
#define NODRIN_DIALOGSTIFFENER_H

// "Neue Steife" / "Steife aendern": a pair of horizontal column stiffeners, sized and placed freely
// or like the beam's flange.

#include "dialogs/PartDialog.h"

class HStiffener;
class Beam;
class Column;
class BaseSteel;

class DialogStiffener : public PartDialog {
    FXDECLARE(DialogStiffener)
protected:
    DialogStiffener() {}

public:
    enum { ID_SIZE = PartDialog::ID_LAST, ID_POSITION, ID_POSITIONFLANGE, ID_LAST };

    // stiffener: none in mode New.
    DialogStiffener(FX::FXWindow* owner, HStiffener* stiffener, const Beam* beam, const Column* column, PartDialog::Mode mode,
                    BaseModel* model);

    // Enables the spinners after the radio buttons; the dialog itself stays as it is.
    void enable() override;

    long onChange(FX::FXObject*, FX::FXSelector, void*) override;
    long onAccept(FX::FXObject*, FX::FXSelector, void*) override;
    long onSize(FX::FXObject*, FX::FXSelector, void*);
    long onPosition(FX::FXObject*, FX::FXSelector, void*);
    long onPositionFlange(FX::FXObject*, FX::FXSelector, void*);

    FX::FXComboBox* steelBox = nullptr;
    FX::FXRadioButton* sizeFreeButton = nullptr;
    FX::FXRadioButton* sizeFlangeButton = nullptr;
    FX::FXSpinner* thicknessSpinner = nullptr;
    FX::FXSpinner* widthSpinner = nullptr;
    FX::FXRadioButton* positionFreeButton = nullptr;
    FX::FXRadioButton* positionFlangeButton = nullptr;
    FX::FXSpinner* zSpinner = nullptr;
    FX::FXRadioButton* upperFlangeButton = nullptr;
    FX::FXRadioButton* lowerFlangeButton = nullptr;
    FX::FXSpinner* weldSpinner = nullptr;

private:
    // A stiffener of the controls' values, placed for drawing.
    HStiffener* stiffenerOfControls(BaseSteel const* steel) const;

    HStiffener* stiffener = nullptr;  // not owned; none in mode New
    const Beam* beam = nullptr;
    const Column* column = nullptr;
};

#endif
