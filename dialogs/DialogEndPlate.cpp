// "Stirnblech aendern": steel, welds and geometry of a variant's end plate.

#include "dialogs/DialogEndPlate.h"

#include "dialogs/DialogControls.h"
#include "model/EndPlate.h"
#include "model/Weld.h"

using namespace DIALOG_CONTROLS;
using namespace DIALOG_VALUES;

FXIMPLEMENT(DialogEndPlate, PlateDialog, nullptr, 0)

namespace {
const Range weldRange{0, 100};
const Range plateWidthRange{0, 5000};
}  // namespace

// The title is always the change title, and plate must not be null: it is dereferenced throughout,
// also its two welds.
DialogEndPlate::DialogEndPlate(FX::FXWindow* owner, EndPlate* plate, double viewX, PartDialog::Mode mode, BaseModel* model)
    : PlateDialog(owner, "Stirnblech aendern", mode, model), plate(plate), viewX(viewX) {
    auto* content = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    auto* columns = new FX::FXHorizontalFrame(content, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    // The part and weld groups stack on the left with geometry beside them; zero padding keeps the
    // inner frame flush with the outer.
    auto* left = new FX::FXVerticalFrame(columns, FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);

    addSteelBox(grid(group(left, "Bauteil"), 2), plate->material);

    auto* welds = grid(group(left, "Schweissnaehte"), 3);
    // No target, so weld changes do not refresh the preview; they are read by preview() and
    // onAccept.
    flangeWeldSpinner =
        spinner(welds, "Flansch:", 2, weldRange, roundedMillimetres(plate->flangeweld->thickness, weldRange), nullptr, 0);
    webWeldSpinner =
        spinner(welds, "Steg:", 2, weldRange, roundedMillimetres(plate->webweld->thickness, weldRange), nullptr, 0);

    auto* geometry = grid(group(columns, "Geometrie"), 3);
    Extent initial = storedExtent(plate->h, plate->posz);
    addHeight(geometry, initial.height);
    // Unlike the weld spinners, width has a target, so changing it refreshes the preview.
    widthSpinner = spinner(geometry, "Breite:", 0, plateWidthRange, roundedMillimetres(plate->b, plateWidthRange), this,
                           ID_CHANGE);
    addThickness(geometry, roundedMillimetres(plate->t, plateThicknessRange));
    addCentreAndEdges(geometry, initial);

    addButtons(content);
}

void DialogEndPlate::preview() {
    // The preview is a new plate built from the controls, so the stored plate stays untouched
    // until "Ok".
    auto* shown = new EndPlate(thickness(), height(), centimetres(widthSpinner->getValue()), posz(),
                               centimetres(webWeldSpinner->getValue()), centimetres(flangeWeldSpinner->getValue()),
                               steel(plate->material), "endplate1");
    // viewX is copied so the preview is drawn where the real plate stands.
    shown->viewX = viewX;
    showPreview(shown);
}

long DialogEndPlate::onAccept(FX::FXObject*, FX::FXSelector, void*) {
    // Accept writes the controls into the existing plate and its two weld objects, keeping the
    // same objects in the model.
    plate->h = height();
    plate->b = centimetres(widthSpinner->getValue());
    plate->posz = posz();
    plate->t = thickness();
    plate->webweld->thickness = centimetres(webWeldSpinner->getValue());
    plate->flangeweld->thickness = centimetres(flangeWeldSpinner->getValue());
    // The old material is the fallback, kept when the steel box has no current entry.
    plate->material = steel(plate->material);
    accept();
    return 1;
}
