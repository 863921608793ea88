#ifndef NODRIN_DIALOGENDPLATE_H
#define NODRIN_DIALOGENDPLATE_H

// "Stirnblech aendern": steel, welds and geometry of a variant's end plate.

#include "dialogs/PlateDialog.h"

class EndPlate;

class DialogEndPlate : public PlateDialog {
    FXDECLARE(DialogEndPlate)
protected:
    DialogEndPlate() {}

public:
    // viewX: where the plate is drawn (its face toward the column); the end plate is only changed.
    DialogEndPlate(FX::FXWindow* owner, EndPlate* plate, double viewX, PartDialog::Mode mode, BaseModel* model);

    long onAccept(FX::FXObject*, FX::FXSelector, void*) override;

    FX::FXSpinner* flangeWeldSpinner = nullptr;  // "Flansch:"
    FX::FXSpinner* webWeldSpinner = nullptr;     // "Steg:"
    FX::FXSpinner* widthSpinner = nullptr;       // "Breite:"

protected:
    void preview() override;

private:
    EndPlate* plate = nullptr;  // not owned
    double viewX = 0;
};

#endif
