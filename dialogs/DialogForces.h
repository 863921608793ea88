#ifndef NODRIN_DIALOGFORCES_H
#define NODRIN_DIALOGFORCES_H

// "Einwirkungen": the bending moment, axial force and shear force of the beam or of the column
// above the joint, in whole kNcm and kN.

#include "dialogs/PartDialog.h"

class Forces;

class DialogForces : public PartDialog {
    FXDECLARE(DialogForces)
protected:
    DialogForces() {}

public:
    DialogForces(FX::FXWindow* owner, BaseModel* model, Forces* forces);

    long onAccept(FX::FXObject*, FX::FXSelector, void*) override;

    // The whole number a spinner shows for a stored value: towards zero, within the range.
    static int wholeValue(double value, int lowest, int highest);

    FX::FXSpinner* msdSpinner = nullptr;
    FX::FXSpinner* nsdSpinner = nullptr;
    FX::FXSpinner* vsdSpinner = nullptr;

private:
    Forces* forces = nullptr;  // not owned
};

#endif
