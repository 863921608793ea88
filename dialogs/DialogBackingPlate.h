#ifndef NODRIN_DIALOGBACKINGPLATE_H
#define NODRIN_DIALOGBACKINGPLATE_H

// "Neues Unterlagsblech" / "Unterlagsblech aendern": the plate under the nuts on the inner face of
// the column flange.

#include "dialogs/PlateDialog.h"

class BackingPlate;
class Column;

class DialogBackingPlate : public PlateDialog {
    FXDECLARE(DialogBackingPlate)
protected:
    DialogBackingPlate() {}

public:
    // plate: none in mode New.
    DialogBackingPlate(FX::FXWindow* owner, BackingPlate* plate, const Column* column, PartDialog::Mode mode, BaseModel* model);

    long onAccept(FX::FXObject*, FX::FXSelector, void*) override;

protected:
    void preview() override;

private:
    BackingPlate* plateOfControls() const;

    BackingPlate* plate = nullptr;  // not owned; none in mode New
    const Column* column = nullptr;
};

#endif
