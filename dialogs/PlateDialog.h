#ifndef NODRIN_PLATEDIALOG_H
#define NODRIN_PLATEDIALOG_H

// What the end plate, web plate and backing plate dialogs share: the steel grade, the thickness and
// the four linked spinners of the plate's vertical extent (height, centre, upper and lower edge),
// kept consistent while the user edits any of them, and a preview rebuilt on every change.

#include "dialogs/DialogValues.h"
#include "dialogs/PartDialog.h"

class BaseSteel;

class PlateDialog : public PartDialog {
    FXDECLARE(PlateDialog)
protected:
    PlateDialog() {}
    PlateDialog(FX::FXWindow* owner, const char* title, PartDialog::Mode mode, BaseModel* model);

public:
    // Links the extent when one of its spinners sent the change, then rebuilds the preview.
    long onChange(FX::FXObject*, FX::FXSelector, void*) override;

    DIALOG_VALUES::Extent extent() const;

    FX::FXComboBox* steelBox = nullptr;
    FX::FXSpinner* heightSpinner = nullptr;     // "Hoehe:"
    FX::FXSpinner* thicknessSpinner = nullptr;  // "Staerke:"
    FX::FXSpinner* zSpinner = nullptr;          // "z:"
    FX::FXSpinner* upperSpinner = nullptr;      // "Oberkante:"
    FX::FXSpinner* lowerSpinner = nullptr;      // "Unterkante:"

protected:
    // The parts of the plate's rows, in the order of the dialog's "Geometrie" group.
    void addSteelBox(FX::FXComposite* grid, BaseSteel const* current);
    void addHeight(FX::FXComposite* grid, int value);
    void addThickness(FX::FXComposite* grid, int value);
    // "z:", "Oberkante:" and "Unterkante:".
    void addCentreAndEdges(FX::FXComposite* grid, const DIALOG_VALUES::Extent& initial);

    // The chosen steel; the fallback when the catalogue offered none.
    BaseSteel const* steel(BaseSteel const* fallback) const;
    // Lengths of the spinners in cm.
    double height() const;
    double thickness() const;
    double posz() const;

    // Replaces the preview by the plate the controls describe; the base shows none.
    virtual void preview() {}

private:
    void setExtent(const DIALOG_VALUES::Extent& extent);
};

#endif
