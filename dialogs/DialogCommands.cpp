#include "dialogs/DialogCommands.h"

#include <memory>

#include "app/Icon.h"
#include "dialogs/DialogForces.h"
#include "dialogs/DialogProfile.h"
#include "model/Forces.h"
#include "model/Girder.h"

DialogCommands::DialogCommands(FX::FXWindow* mainWindow, FX::FXWindow* view) : mainWindow(mainWindow), view(view) {}

// The plate, bolt-row, stiffener and haunch dialogs are still to come; their commands stay disabled.
bool DialogCommands::hasDialog(Dialog dialog) const { return dialog == ProfileDialog || dialog == ForcesDialog; }

bool DialogCommands::changePart(Dialog dialog, Component* part, BaseModel* model) {
    switch (dialog) {
    case ProfileDialog: {
        auto* member = static_cast<Girder*>(part);
        std::unique_ptr<Girder> workingCopy(member->copy());
        DialogProfile profile(view, model, member, workingCopy.get());
        profile.create();
        return profile.isAccepted();
    }
    case ForcesDialog: {
        DialogForces forces(view, model, static_cast<Forces*>(part));
        forces.create();
        return forces.isAccepted();
    }
    default:
        return false;
    }
}

Component* DialogCommands::newPart(Dialog, BaseModel*) { return nullptr; }

bool DialogCommands::askNewJoint(NewJoint&) { return false; }

bool DialogCommands::askNewModel(std::string&, EndPlate*&) { return false; }

bool DialogCommands::askModelName(std::string& name) {
    FX::FXInputDialog dialog(mainWindow, "Neuer Modellname", "", Icon::getIcon("application"));
    dialog.setText(name.c_str());
    if (!dialog.execute(FX::PLACEMENT_OWNER)) return false;
    name = dialog.getText().text();
    return true;
}
