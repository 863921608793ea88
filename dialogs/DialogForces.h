#ifndef NODRIN_DIALOGFORCES_H
#define NODRIN_DIALOGFORCES_H

// "Einwirkungen": the joint's load cases, each with the bending moment, axial force and shear force
// of the beam and of the column above the joint in whole kNcm and kN; new, copied, renamed, deleted,
// or pasted from a table.

#include <string>
#include <vector>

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

    // The dialog of the joint that holds the forces; the spinners of the set that was clicked are
    // msdSpinner, nsdSpinner and vsdSpinner.
    DialogForces(FX::FXWindow* owner, BaseModel* model, Forces* forces);

    long onAccept(FX::FXObject*, FX::FXSelector, void*) override;
    long onCmdCase(FX::FXObject*, FX::FXSelector, void*);
    long onCmdNewCase(FX::FXObject*, FX::FXSelector, void*);
    long onCmdCopyCase(FX::FXObject*, FX::FXSelector, void*);
    long onCmdRenameCase(FX::FXObject*, FX::FXSelector, void*);
    long onCmdDeleteCase(FX::FXObject*, FX::FXSelector, void*);
    long onCmdPasteCases(FX::FXObject*, FX::FXSelector, void*);

    // The whole number a spinner shows for a stored value: towards zero, within the range.
    static int wholeValue(double value, int lowest, int highest);

    // Takes a table (as a spreadsheet copies it) as the list of load cases; false, with the
    // reasons shown, when it has errors, and then the list stays.
    bool pasteTable(const std::string& text);
    // Renames the load case shown; false, with the reason shown, when the name cannot be taken.
    bool renameCase(const std::string& name);

    FX::FXList* caseList = nullptr;
    FX::FXSpinner* msdSpinner = nullptr;
    FX::FXSpinner* nsdSpinner = nullptr;
    FX::FXSpinner* vsdSpinner = nullptr;
    // Moment, axial and shear force of the beam, then of the column.
    FX::FXSpinner* spinners[6] = {};

    // The working list, written into the joint by "Ok".
    const std::vector<LoadCase>& cases() const { return list; }
    std::size_t currentCase() const { return current; }

private:
    // The spinners' values into the load case shown, and a load case into the spinners.
    void storeCurrent();
    void showCase(std::size_t index);
    void fillList();

    OSCBJoint* joint = nullptr;  // not owned
    std::vector<LoadCase> list;
    std::size_t current = 0;
};

#endif
