#ifndef NODRIN_DIALOGPROFILE_H
#define NODRIN_DIALOGPROFILE_H

// "Bauteil aendern": the profile, steel grade and type of proof of the column or the beam.

#include "dialogs/PartDialog.h"

class Girder;

class DialogProfile : public PartDialog {
    FXDECLARE(DialogProfile)
protected:
    DialogProfile() {}

public:
    enum { ID_RADIO = PartDialog::ID_LAST, ID_LAST };

    // The working copy only serves the preview; the caller makes and deletes it.
    DialogProfile(FX::FXWindow* owner, BaseModel* model, Girder* member, Girder* workingCopy);

    long onChange(FX::FXObject*, FX::FXSelector, void*) override;
    long onAccept(FX::FXObject*, FX::FXSelector, void*) override;
    long onRadio(FX::FXObject*, FX::FXSelector, void*);

    FX::FXComboBox* profileBox = nullptr;
    FX::FXComboBox* steelBox = nullptr;
    FX::FXRadioButton* elasticButton = nullptr;
    FX::FXRadioButton* plasticButton = nullptr;
    FX::FXSpinner* lengthSpinner = nullptr;      // the beam's span or the column's storey height (mm)
    FX::FXCheckButton* bracedButton = nullptr;  // the beam's frame is braced

private:
    Girder* member = nullptr;       // not owned
    Girder* workingCopy = nullptr;  // not owned
};

#endif
