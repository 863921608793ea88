// The common part of the plate dialogs: steel, thickness and the linked vertical extent.

#include "dialogs/PlateDialog.h"

#include "dialogs/DialogControls.h"
#include "files/BaseSteel.h"
#include "files/Config.h"

using namespace DIALOG_CONTROLS;
using namespace DIALOG_VALUES;

// A spinner reports every keystroke as a change and a finished entry (Enter, arrows) as a command;
// the preview follows both.
FXDEFMAP(PlateDialog) PlateDialogMap[] = {
    FXMAPFUNC(FX::SEL_CHANGED, PartDialog::ID_CHANGE, PlateDialog::onChange),
};

FXIMPLEMENT(PlateDialog, PartDialog, PlateDialogMap, ARRAYNUMBER(PlateDialogMap))

PlateDialog::PlateDialog(FX::FXWindow* owner, const char* title, PartDialog::Mode mode, BaseModel* model)
    : PartDialog(owner, title, mode, model) {}

void PlateDialog::addSteelBox(FX::FXComposite* grid, BaseSteel const* current) {
    new FX::FXLabel(grid, "Stahlguete");
    // The combo box offers the entries of Config::basesteel_map as they are when this row is
    // built, and steel() later reads the choice back through chosen().
    steelBox = catalogueBox(grid, 3, Config::basesteel_map, current, nullptr, 0);
}

void PlateDialog::addHeight(FX::FXComposite* grid, int value) {
    heightSpinner = spinner(grid, "Hoehe:", 4, extentHeightRange, value, this, ID_CHANGE);
}

void PlateDialog::addThickness(FX::FXComposite* grid, int value) {
    // Like the extent spinners, it sends ID_CHANGE to this dialog, but onChange classifies it as
    // other, so a thickness edit only rebuilds the preview.
    thicknessSpinner = spinner(grid, "Staerke:", 0, plateThicknessRange, value, this, ID_CHANGE);
}

// addHeight and this method must both have run before extent(), setExtent() or an extent spinner's
// message, because those dereference all four spinners without checking.
void PlateDialog::addCentreAndEdges(FX::FXComposite* grid, const Extent& initial) {
    zSpinner = spinner(grid, "z:", 0, extentZRange, initial.z, this, ID_CHANGE);
    upperSpinner = spinner(grid, "Oberkante:", 0, extentEdgeRange, initial.upper, this, ID_CHANGE);
    lowerSpinner = spinner(grid, "Unterkante:", 0, extentEdgeRange, initial.lower, this, ID_CHANGE);
}

Extent PlateDialog::extent() const {
    return {heightSpinner->getValue(), zSpinner->getValue(), upperSpinner->getValue(), lowerSpinner->getValue()};
}

// Set without notice, so that the spinners do not report the change back.
void PlateDialog::setExtent(const Extent& e) {
    heightSpinner->setValue(e.height);
    zSpinner->setValue(e.z);
    upperSpinner->setValue(e.upper);
    lowerSpinner->setValue(e.lower);
}

long PlateDialog::onChange(FX::FXObject* sender, FX::FXSelector sel, void*) {
    ExtentControl changed = ExtentControl::other;
    if (sender == heightSpinner) changed = ExtentControl::height;
    if (sender == zSpinner) changed = ExtentControl::z;
    if (sender == upperSpinner) changed = ExtentControl::upper;
    if (sender == lowerSpinner) changed = ExtentControl::lower;
    if (changed != ExtentControl::other) {
        // Reads all four values, lets linkExtent adjust e around the changed one, and then writes
        // every spinner back so that they agree.
        Extent e = extent();
        // The flag is true only for SEL_CHANGED messages and false for any other message type.
        linkExtent(e, changed, FXSELTYPE(sel) == FX::SEL_CHANGED);
        setExtent(e);
    }
    preview();
    // Returning 1 tells FOX that the message was handled.
    return 1;
}

BaseSteel const* PlateDialog::steel(BaseSteel const* fallback) const { return chosen(steelBox, fallback); }

double PlateDialog::height() const { return centimetres(heightSpinner->getValue()); }
double PlateDialog::thickness() const { return centimetres(thicknessSpinner->getValue()); }
// Only height, thickness and z are offered in cm here, and the edges are read through extent().
double PlateDialog::posz() const { return centimetres(zSpinner->getValue()); }
