#ifndef NODRIN_DIALOGCOMMANDS_H
#define NODRIN_DIALOGCOMMANDS_H

// The dialogs behind the parts' editing commands: which dialog a command opens, with which context,
// and what it hands back. The part dialogs are owned by the 3D view, the others by the main window.

#include "model/Editing.h"

class DialogCommands : public Editing {
public:
    DialogCommands(FX::FXWindow* mainWindow, FX::FXWindow* view);

    FX::FXWindow* menuOwner() const override { return mainWindow; }
    bool hasDialog(Dialog dialog) const override;
    bool changePart(Dialog dialog, Component* part, BaseModel* model) override;
    Component* newPart(Dialog dialog, BaseModel* model) override;
    bool askNewJoint(NewJoint& choices) override;
    bool askNewModel(std::string& name, EndPlate*& endPlate, const NameCheck& check) override;
    bool askModelName(std::string& name) override;

private:
    FX::FXWindow* mainWindow;
    FX::FXWindow* view;
};

#endif
