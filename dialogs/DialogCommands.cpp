// Opens the dialog each editing command asks for and hands back what the user accepted.

#include "dialogs/DialogCommands.h"

#include <memory>

#include "app/Icon.h"
#include "base/Text.h"
#include "dialogs/DialogBackingPlate.h"
#include "dialogs/DialogBoltRow.h"
#include "dialogs/DialogEndPlate.h"
#include "dialogs/DialogForces.h"
#include "dialogs/DialogHaunch.h"
#include "dialogs/DialogNewWizard.h"
#include "dialogs/DialogOSCBJointNewModel.h"
#include "dialogs/DialogProfile.h"
#include "dialogs/DialogStiffener.h"
#include "dialogs/DialogWebPlate.h"
#include "model/BackingPlate.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/LoadCaseCsv.h"
#include "model/OSCBJoint.h"
#include "model/WebPlate.h"
#include "model/Workspace.h"

// The part dialogs are opened on view, the joint and model dialogs on mainWindow.
DialogCommands::DialogCommands(FX::FXWindow* mainWindow, FX::FXWindow* view) : mainWindow(mainWindow), view(view) {}

// Every command has a dialog here, whichever is asked.
bool DialogCommands::hasDialog(Dialog) const { return true; }

namespace {

const char* const importTitle = "Lastfaelle importieren";

// Runs a part dialog; true when "Ok" closed it.
template <class Dialog>
bool accepted(Dialog& dialog) {
    // isAccepted is read right after create(); nothing else in this file runs the dialog.
    dialog.create();
    return dialog.isAccepted();
}

// Runs a part dialog in mode New; the part it made, or none.
template <class Dialog>
Component* made(Dialog& dialog) {
    dialog.create();
    // takeNewPart hands over the part the dialog made on "Ok"; a refused dialog gives null and no
    // part is made.
    return dialog.isAccepted() ? dialog.takeNewPart() : nullptr;
}

}  // namespace

// The profile and forces dialogs need no variant and are handled first; every other dialog falls
// through to the second switch.
bool DialogCommands::changePart(Dialog dialog, Component* part, BaseModel* model) {
    switch (dialog) {
    case ProfileDialog: {
        auto* member = static_cast<Girder*>(part);
        // The profile dialog edits a working copy next to the member; unique_ptr deletes the copy
        // when the case ends, accepted or not.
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
        break;
    }
    // The parts of a variant: their members are the variant's.
    auto* variant = dynamic_cast<OSCBJoint::Model*>(model);
    switch (dialog) {
    case EndPlateDialog: {
        auto* plate = static_cast<EndPlate*>(part);
        DialogEndPlate endPlate(view, plate, plate->viewX, PartDialog::Mode::Change, model);
        return accepted(endPlate);
    }
    case BoltRowDialog: {
        // No model is passed, so the bolt row dialog takes the row's own.
        DialogBoltRow row(view, static_cast<BoltRow*>(part), PartDialog::Mode::Change, nullptr);
        return accepted(row);
    }
    case WebPlateDialog: {
        if (!variant) return false;
        // In Change only the column is passed; the beam, end plate and haunch are given for a new
        // web plate only.
        DialogWebPlate plate(view, static_cast<WebPlate*>(part), variant->column, nullptr, nullptr, nullptr,
                             PartDialog::Mode::Change, model);
        return accepted(plate);
    }
    case BackingPlateDialog: {
        if (!variant) return false;
        DialogBackingPlate plate(view, static_cast<BackingPlate*>(part), variant->column, PartDialog::Mode::Change, model);
        return accepted(plate);
    }
    case StiffenerDialog: {
        if (!variant) return false;
        DialogStiffener stiffener(view, static_cast<HStiffener*>(part), variant->beam, variant->column,
                                  PartDialog::Mode::Change, model);
        return accepted(stiffener);
    }
    case HaunchDialog: {
        if (!variant) return false;
        DialogHaunch haunch(view, static_cast<Haunch*>(part), variant->beam, PartDialog::Mode::Change, model);
        return accepted(haunch);
    }
    default:
        return false;
    }
}

Component* DialogCommands::newPart(Dialog dialog, BaseModel* model) {
    // New parts are only made in a one-sided joint variant; any other model gives null.
    auto* variant = dynamic_cast<OSCBJoint::Model*>(model);
    if (!variant) return nullptr;
    switch (dialog) {
    case BoltRowDialog: {
        // The last row is the template for the new one; with no rows there is none and the
        // dialog's defaults apply.
        BoltRow* last = variant->rows.empty() ? nullptr : variant->rows.back();
        DialogBoltRow row(view, last, PartDialog::Mode::New, model);
        return made(row);
    }
    case StiffenerDialog: {
        DialogStiffener stiffener(view, nullptr, variant->beam, variant->column, PartDialog::Mode::New, model);
        return made(stiffener);
    }
    case HaunchDialog: {
        DialogHaunch haunch(view, nullptr, variant->beam, PartDialog::Mode::New, model);
        return made(haunch);
    }
    case WebPlateDialog: {
        DialogWebPlate plate(view, nullptr, variant->column, variant->beam, variant->endPlate, variant->haunch,
                             PartDialog::Mode::New, model);
        return made(plate);
    }
    case BackingPlateDialog: {
        DialogBackingPlate plate(view, nullptr, variant->column, PartDialog::Mode::New, model);
        return made(plate);
    }
    default:
        return nullptr;
    }
}

bool DialogCommands::askNewJoint(NewJoint& choices) {
    DialogNewWizard wizard(mainWindow);
    if (!wizard.execute(FX::PLACEMENT_SCREEN)) return false;
    // Only the one-sided joint can be made.
    if (!wizard.complete()) return false;
    choices = wizard.choices();
    return true;
}

bool DialogCommands::askNewModel(std::string& name, EndPlate*& endPlate, const NameCheck& check) {
    DialogOSCBJointNewModel dialog(mainWindow, name, check);
    if (!dialog.execute(FX::PLACEMENT_OWNER)) return false;
    name = dialog.name();
    // The caller gets the end plate; with none the result is false even after "Ok", though name
    // was already written.
    endPlate = dialog.takeEndPlate();
    return endPlate != nullptr;
}

bool DialogCommands::askModelName(std::string& name) {
    FX::FXInputDialog dialog(mainWindow, "Neuer Modellname", "", Icon::getIcon("application"));
    dialog.setText(name.c_str());
    if (!dialog.execute(FX::PLACEMENT_OWNER)) return false;
    // name is only overwritten when the dialog was closed with "Ok".
    name = dialog.getText().text();
    return true;
}

bool DialogCommands::importLoadCases(Joint* joint) {
    auto* oscb = dynamic_cast<OSCBJoint*>(joint);
    // Load cases are only imported into a one-sided joint; other joints return false without a
    // file dialog.
    if (!oscb) return false;
    FX::FXFileDialog dialog(mainWindow, "Lastfaelle importieren");
    dialog.setPatternList("Tabellen (*.csv,*.txt)\nAlle Dateien (*)");
    if (!dialog.execute(FX::PLACEMENT_OWNER)) return false;
    const std::string path = dialog.getFilename().text();
    // The file is read before any question; a failed table gives a warning with its message and
    // leaves the joint unchanged.
    const LoadCaseCsv::Table table = LoadCaseCsv::readFile(path);
    if (!table.ok()) {
        if (workspace) workspace->warning(importTitle, "Nichts importiert:\n" + LoadCaseCsv::message(table));
        return false;
    }
    // "Den Lastfall" for one, "Die 3 Lastfaelle" for more.
    auto loadCases = [](std::size_t n, const char* one, const char* many) {
        return n == 1 ? std::string(one) + " Lastfall" : std::string(many) + " " + std::to_string(n) + " Lastfaelle";
    };
    const std::string replace = loadCases(oscb->loadCaseCount(), "Den", "Die") + " der Verbindung durch " +
                                loadCases(table.cases.size(), "den", "die") + " aus '" + path + "' ersetzen?";
    // Without a workspace nothing is asked and nothing replaced; answering No also leaves the
    // joint as it was.
    if (!workspace || !workspace->question(importTitle, replace)) return false;
    oscb->setLoadCases(table.cases);
    // The whole set is replaced, then changed() is called with the active model.
    oscb->changed(workspace->activeModel());
    return true;
}
