#ifndef NODRIN_DIALOGWEBPLATE_H
#define NODRIN_DIALOGWEBPLATE_H

// "Neues zusaetzliches Stegblech" / "Zusaetzliches Stegblech aendern": the supplementary plate of
// the column web, in front of it, behind it or on both sides.

#include "dialogs/PlateDialog.h"

class WebPlate;
class Column;
class Beam;
class EndPlate;
class Haunch;

class DialogWebPlate : public PlateDialog {
    FXDECLARE(DialogWebPlate)
protected:
    DialogWebPlate() {}

public:
    // plate: none in mode New; beam, end plate and haunch (which may be none) only serve the extent
    // proposed for a new plate.
    DialogWebPlate(FX::FXWindow* owner, WebPlate* plate, const Column* column, const Beam* beam,
                   const EndPlate* endPlate, const Haunch* haunch, PartDialog::Mode mode, BaseModel* model);

    long onAccept(FX::FXObject*, FX::FXSelector, void*) override;

    FX::FXComboBox* positionBox = nullptr;  // "Position"
    FX::FXSpinner* weldSpinner = nullptr;   // "Dicke:"

protected:
    void preview() override;

private:
    // A plate of the controls' values, placed on the column web's faces for drawing.
    WebPlate* plateOfControls() const;

    WebPlate* plate = nullptr;  // not owned; none in mode New
    const Column* column = nullptr;
};

#endif
