#ifndef NODRIN_DIALOGFORCES_H
#define NODRIN_DIALOGFORCES_H

// "Einwirkungen": the joint's load cases, each with the bending moment (kNcm), axial force and shear
// force (kN) of the beam and of the column above the joint, shown as stored and taken as typed; new,
// copied, renamed, deleted, or pasted from a table.

#include <string>
#include <vector>

#include "dialogs/DialogControls.h"
#include "dialogs/PartDialog.h"
#include "model/LoadCase.h"

class Forces;
class OSCBJoint;

class DialogForces : public PartDialog {
    FXDECLARE(DialogForces)
protected:
    DialogForces() {}

public:
    enum {
        ID_CASE = PartDialog::ID_LAST,
        ID_NEWCASE,
        ID_COPYCASE,
        ID_RENAMECASE,
        ID_DELETECASE,
        ID_PASTECASES,
        ID_LAST
    };

    // The dialog of the joint that holds the forces; the set that was clicked comes first.
    DialogForces(FX::FXWindow* owner, BaseModel* model, Forces* forces);

    long onAccept(FX::FXObject*, FX::FXSelector, void*) override;
    long onCmdCase(FX::FXObject*, FX::FXSelector, void*);
    long onCmdNewCase(FX::FXObject*, FX::FXSelector, void*);
    long onCmdCopyCase(FX::FXObject*, FX::FXSelector, void*);
    long onCmdRenameCase(FX::FXObject*, FX::FXSelector, void*);
    long onCmdDeleteCase(FX::FXObject*, FX::FXSelector, void*);
    long onCmdPasteCases(FX::FXObject*, FX::FXSelector, void*);

    // Takes a table (as a spreadsheet copies it) as the list of load cases; false, with the
    // reasons shown, when it has errors, and then the list stays.
    bool pasteTable(const std::string& text);
    // Renames the load case shown; false, with the reason shown, when the name cannot be taken.
    bool renameCase(const std::string& name);

    FX::FXList* caseList = nullptr;
    // The fields of the set that was clicked.
    NumberField* msdField = nullptr;
    NumberField* nsdField = nullptr;
    NumberField* vsdField = nullptr;
    // Moment, axial and shear force of the beam, then of the column.
    NumberField* fields[6] = {};

    // The working list, written into the joint by "Ok".
    const std::vector<LoadCase>& cases() const { return list; }
    std::size_t currentCase() const { return current; }

private:
    // The fields' values into the load case shown (false when a field refused what was typed), and a
    // load case into the fields.
    bool storeCurrent();
    void showCase(std::size_t index);
    void fillList();

    OSCBJoint* joint = nullptr;  // not owned
    std::vector<LoadCase> list;
    std::size_t current = 0;
};

#endif
