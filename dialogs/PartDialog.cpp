// The protocol every part dialog follows: modal loop on the 3D view, preview, accepted flag.

#include "dialogs/PartDialog.h"

#include "app/Icon.h"
#include "dialogs/DialogValues.h"
#include "dialogs/NumberInput.h"
#include "model/BaseModel.h"
#include "model/BackingPlate.h"
#include "model/BoltRow.h"
#include "model/Component.h"
#include "model/EndPlate.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/WebPlate.h"
#include "view3d/GLGroup.h"
#include "view3d/PartDrawing.h"
#include "view3d/SceneBuilder.h"

FXDEFMAP(PartDialog) PartDialogMap[] = {
    FXMAPFUNC(FX::SEL_COMMAND, PartDialog::ID_CHANGE, PartDialog::onChange),
    FXMAPFUNC(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT, PartDialog::onOk),
    FXMAPFUNC(FX::SEL_COMMAND, FX::FXDialogBox::ID_CANCEL, PartDialog::onClose),
    FXMAPFUNC(FX::SEL_CLOSE, 0, PartDialog::onClose),
};

FXIMPLEMENT(PartDialog, FX::FXDialogBox, PartDialogMap, ARRAYNUMBER(PartDialogMap))

namespace {

// The part's drawing in the variant's scene; a bolt row gets its clamping limits from the variant.
GLGroup* drawPart(BaseModel& model, Component* part) {
    if (auto* member = dynamic_cast<Girder*>(part)) return drawGL(*member);
    if (auto* plate = dynamic_cast<EndPlate*>(part)) return drawGL(*plate);
    if (auto* plate = dynamic_cast<WebPlate*>(part)) return drawGL(*plate);
    if (auto* plate = dynamic_cast<BackingPlate*>(part)) return drawGL(*plate);
    if (auto* stiffener = dynamic_cast<HStiffener*>(part)) return drawGL(*stiffener);
    if (auto* haunch = dynamic_cast<Haunch*>(part)) return drawGL(*haunch);
    if (auto* row = dynamic_cast<BoltRow*>(part)) return drawBolt(model, row);
    return nullptr;
}

// The one place where a part's drawing goes into the 3D view for a preview: the drawing is marked
// new (drawn translucent) and becomes the content of the variant's temporary group.
void previewInView(BaseModel* model, Component* part) {
    if (!model || !part) return;
    GLGroup* drawing = drawPart(*model, part);
    if (!drawing) return;
    drawing->setNewItem(true);
    model->addTemporary(drawing);
}

// Empties the variant's temporary group (and repaints the view).
void clearPreviewInView(BaseModel* model) {
    if (model) model->addTemporary(nullptr);
}

}  // namespace

PartDialog::PartDialog(FX::FXWindow* owner, const char* title, Mode mode, BaseModel* model)
    : FX::FXDialogBox(owner, title, FX::DECOR_TITLE | FX::DECOR_BORDER | FX::DECOR_CLOSE),
      model(model),
      dialogMode(mode) {
    setIcon(Icon::getIcon("application"));
}

PartDialog::~PartDialog() {
    dropPreview();
    delete made;
}

void PartDialog::create() {
    FX::FXDialogBox::create();
    placeBesideView();
    show(FX::PLACEMENT_DEFAULT);
    if (dialogMode == Mode::New) onChange(this, FXSEL(FX::SEL_COMMAND, ID_CHANGE), nullptr);
    // A dialog may be closed before its loop starts (a test answers it at once).
    if (!closed) getApp()->runModalFor(getOwner());
}

// Beside the 3D view, so that the preview the dialog exists for stays in sight.
void PartDialog::placeBesideView() {
    FX::FXWindow* view = getOwner();
    if (!view) return;
    FX::FXint x = 0;
    FX::FXint y = 0;
    view->translateCoordinatesTo(x, y, getRoot(), 0, 0);
    const DIALOG_VALUES::ScreenBox viewBox{x, y, view->getWidth(), view->getHeight()};
    const DIALOG_VALUES::ScreenBox screen{0, 0, getRoot()->getWidth(), getRoot()->getHeight()};
    const DIALOG_VALUES::ScreenBox box =
        DIALOG_VALUES::dialogBesideView(viewBox, screen, getDefaultWidth(), getDefaultHeight());
    position(box.x, box.y, box.w, box.h);
}

Component* PartDialog::takeNewPart() {
    Component* part = made;
    made = nullptr;
    return part;
}

long PartDialog::onChange(FX::FXObject*, FX::FXSelector, void*) { return 1; }

long PartDialog::onOk(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
    // A value typed and refused keeps the dialog open with the field's old value.
    if (!commitNumberInputs(this)) return 1;
    return onAccept(sender, sel, ptr);
}

long PartDialog::onAccept(FX::FXObject*, FX::FXSelector, void*) {
    accept();
    return 1;
}

long PartDialog::onClose(FX::FXObject*, FX::FXSelector, void*) {
    closeDialog();
    return 1;
}

void PartDialog::accept(Component* newPart) {
    delete made;
    made = newPart;
    accepted = true;
    closeDialog();
}

void PartDialog::closeDialog() {
    if (closed) return;
    closed = true;
    if (getApp()->isModal(getOwner())) getApp()->stopModal(getOwner());
    hide();
    dropPreview();
}

void PartDialog::dropPreview() {
    clearPreviewInView(model);
    delete preview;
    preview = nullptr;
}

void PartDialog::showPreview(Component* part) {
    clearPreviewInView(model);
    delete preview;
    preview = part;
    previewInView(model, part);
}

void PartDialog::showPreviewOf(Component* part) {
    clearPreviewInView(model);
    previewInView(model, part);
}

void PartDialog::addButtons(FX::FXComposite* parent) {
    new FX::FXHorizontalSeparator(parent, FX::SEPARATOR_GROOVE | FX::LAYOUT_FILL_X);
    auto* row = new FX::FXHorizontalFrame(parent, FX::LAYOUT_FILL_X | FX::PACK_UNIFORM_WIDTH);
    new FX::FXButton(row, "Ok", nullptr, this, ID_ACCEPT,
                     FX::BUTTON_DEFAULT | FX::BUTTON_INITIAL | FX::FRAME_RAISED | FX::FRAME_THICK);
    new FX::FXButton(row, "Abbrechen", nullptr, this, ID_CANCEL, FX::FRAME_RAISED | FX::FRAME_THICK);
}
