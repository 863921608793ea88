#ifndef NODRIN_DIALOGFORCES_H
#define NODRIN_DIALOGFORCES_H

// "Einwirkungen": the bending moment (kNcm), axial force and shear force (kN) of the beam or of the
// column above the joint, each shown as stored and taken as typed.

#include "dialogs/DialogControls.h"
#include "dialogs/PartDialog.h"

class Forces;

class DialogForces : public PartDialog {
    FXDECLARE(DialogForces)
protected:
    DialogForces() {}

public:
    DialogForces(FX::FXWindow* owner, BaseModel* model, Forces* forces);

    long onAccept(FX::FXObject*, FX::FXSelector, void*) override;

    NumberField* msdField = nullptr;
    NumberField* nsdField = nullptr;
    NumberField* vsdField = nullptr;

private:
    Forces* forces = nullptr;  // not owned
};

#endif
