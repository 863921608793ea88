// The supplementary column web plate's dialog, for a new plate and for a change.

#include "dialogs/DialogWebPlate.h"

#include "dialogs/DialogControls.h"
#include "model/Girder.h"
#include "model/WebPlate.h"
#include "model/Weld.h"

using namespace DIALOG_CONTROLS;
using namespace DIALOG_VALUES;

FXIMPLEMENT(DialogWebPlate, PlateDialog, nullptr, 0)

namespace {
// Clamps the weld thickness a stored plate brings, in whole millimetres.
const Range weldRange{0, 50};
// New-plate defaults in millimetres; the spinners show them as they are, with no conversion from
// centimetres.
const int newPlateThickness = 10;  // mm
const int newPlateWeld = 4;        // mm
}  // namespace

// In mode New the given plate is dropped, so every this->plate test below picks the defaults. The
// beam, end plate and haunch serve only the extent proposed for a new plate.
DialogWebPlate::DialogWebPlate(FX::FXWindow* owner, WebPlate* plate, const Column* column, const Beam* beam,
                               const EndPlate* endPlate, const Haunch* haunch, PartDialog::Mode mode, BaseModel* model)
    : PlateDialog(owner, mode == Mode::New ? "Neues zusaetzliches Stegblech" : "Zusaetzliches Stegblech aendern", mode,
                  model),
      plate(mode == Mode::New ? nullptr : plate),
      column(column) {
    auto* content = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    auto* columns = new FX::FXHorizontalFrame(content, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    auto* left = new FX::FXVerticalFrame(columns, FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);

    auto* part = grid(group(left, "Bauteil"), 2);
    addSteelBox(part, this->plate ? this->plate->material : nullptr);
    new FX::FXLabel(part, "Position");
    positionBox = new FX::FXComboBox(part, 12, this, ID_CHANGE,
                                     FX::COMBOBOX_STATIC | FX::FRAME_SUNKEN | FX::FRAME_THICK | FX::LAYOUT_FILL_X);
    positionBox->setNumVisible(3);
    for (const char* text : WebPlate::web_position) positionBox->appendItem(text);
    // The box lists the positions in their order.
    positionBox->setCurrentItem(this->plate ? static_cast<int>(this->plate->position) : 0);

    // Rounded to the nearest millimetre so that an unchanged value is stored back unchanged: a
    // stored 0.4 cm shows as 4 and is stored again as 0.4.
    int weld = this->plate ? roundedMillimetres(this->plate->weld->thickness, weldRange) : newPlateWeld;
    weldSpinner = spinner(grid(group(left, "Schweissnaht"), 3), "Dicke:", 3, weldRange, weld, nullptr, 0);

    auto* geometry = grid(group(columns, "Geometrie"), 3);
    // A stored plate fills the spinners from its h and posz. A new one takes the proposal built
    // from the beam's flanges, or from the haunch's flange axis where a haunch is given.
    Extent initial = this->plate ? storedExtent(this->plate->h, this->plate->posz)
                                 : newWebPlateExtent(column, beam, endPlate, haunch);
    addHeight(geometry, initial.height);
    addThickness(geometry,
                 this->plate ? roundedMillimetres(this->plate->t, plateThicknessRange) : newPlateThickness);
    addCentreAndEdges(geometry, initial);

    addButtons(content);
}

// The caller owns the result. Its faces sit at plus and minus half the column web thickness, so
// the drawing lies on the web.
WebPlate* DialogWebPlate::plateOfControls() const {
    auto* made = new WebPlate(static_cast<WebPlate::Position>(positionBox->getCurrentItem()), thickness(), posz(), height(),
                              centimetres(weldSpinner->getValue()), steel(plate ? plate->material : nullptr), column);
    made->viewFrontFace = column->webThickness() / 2;
    made->viewBackFace = -column->webThickness() / 2;
    return made;
}

// Each call builds a fresh plate; showPreview takes it over and deletes the one shown before.
void DialogWebPlate::preview() { showPreview(plateOfControls()); }

// onOk reaches this only after every number input was committed. In mode New the plate goes to
// accept for the command to take.
long DialogWebPlate::onAccept(FX::FXObject*, FX::FXSelector, void*) {
    if (!plate) {
        accept(plateOfControls());
        return 1;
    }
    plate->h = height();
    plate->posz = posz();
    plate->t = thickness();
    plate->weld->thickness = centimetres(weldSpinner->getValue());
    plate->material = steel(plate->material);
    plate->position = static_cast<WebPlate::Position>(positionBox->getCurrentItem());
    // In mode Change no part is handed over, so takeNewPart gives none.
    accept();
    return 1;
}
