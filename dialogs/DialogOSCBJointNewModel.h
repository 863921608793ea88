#ifndef NODRIN_DIALOGOSCBJOINTNEWMODEL_H
#define NODRIN_DIALOGOSCBJOINTNEWMODEL_H

// "Neues Modell": the name of a new model variant and its end plate (whole millimetres).

#include <string>

#include <fx.h>

#include "model/Editing.h"

class EndPlate;

class DialogOSCBJointNewModel : public FX::FXDialogBox {
    FXDECLARE(DialogOSCBJointNewModel)
protected:
    DialogOSCBJointNewModel() {}

public:
    // The name field starts with the proposed name; "Ok" takes no name the check refuses.
    DialogOSCBJointNewModel(FX::FXWindow* owner, const std::string& proposed, Editing::NameCheck check);
    ~DialogOSCBJointNewModel() override;

    long onAccept(FX::FXObject*, FX::FXSelector, void*);
    // "Ok" needs a steel grade for the plate.
    long onUpdAccept(FX::FXObject*, FX::FXSelector, void*);

    // Filled by "Ok": the variant's name and its end plate, handed over to the caller.
    const std::string& name() const { return modelName; }
    EndPlate* takeEndPlate();

    FX::FXTextField* nameField = nullptr;
    FX::FXSpinner* thickness = nullptr;
    FX::FXSpinner* height = nullptr;
    FX::FXSpinner* width = nullptr;
    FX::FXSpinner* position = nullptr;
    FX::FXSpinner* webWeld = nullptr;
    FX::FXSpinner* flangeWeld = nullptr;
    FX::FXComboBox* steel = nullptr;

private:
    std::string modelName;
    Editing::NameCheck nameCheck;
    EndPlate* endPlate = nullptr;  // owned until taken
};

#endif
