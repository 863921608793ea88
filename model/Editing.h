#ifndef NODRIN_EDITING_H
#define NODRIN_EDITING_H

// The user interface the parts' context menus and editing commands need: the window that owns their
// menus and the dialogs they open. The main window installs it; without it (the headless checker,
// tests without a display) no menu opens and no dialog runs.

#include <functional>
#include <string>

namespace FX {
class FXWindow;
}
class Component;
class BaseModel;
class EndPlate;
struct NewJoint;

class Editing {
public:
    // The part dialogs, one per kind of part.
    enum Dialog {
        ProfileDialog,
        ForcesDialog,
        EndPlateDialog,
        WebPlateDialog,
        BackingPlateDialog,
        BoltRowDialog,
        StiffenerDialog,
        HaunchDialog
    };

    virtual ~Editing();

    virtual FX::FXWindow* menuOwner() const = 0;
    // A dialog that is not built yet leaves its commands shown but disabled.
    virtual bool hasDialog(Dialog dialog) const = 0;
    // Runs the dialog on the part of the variant (the member's and the forces' dialogs get the
    // active variant, or none); true when "Ok" wrote the new values into the part.
    virtual bool changePart(Dialog dialog, Component* part, BaseModel* model) = 0;
    // Runs the dialog to make a new part for the variant; the new part, owned by the caller, or none.
    virtual Component* newPart(Dialog dialog, BaseModel* model) = 0;
    // The new-joint wizard: true when it was finished, with its choices.
    virtual bool askNewJoint(NewJoint& choices) = 0;
    // Why a variant's name (as it is stored) cannot be taken, or nothing when it can.
    using NameCheck = std::function<std::string(const std::string&)>;
    // "Neues Modell", proposing the name: true when accepted, with the name and a new end plate
    // owned by the caller. A name the check refuses is not accepted: the dialog says why and stays.
    virtual bool askNewModel(std::string& name, EndPlate*& endPlate, const NameCheck& check) = 0;
    // "Neuer Modellname": name holds the current name; true when accepted, with the text typed.
    virtual bool askModelName(std::string& name) = 0;
};

extern Editing* editing;

#endif
