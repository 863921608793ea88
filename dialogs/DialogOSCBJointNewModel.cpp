// The new-variant dialog: the name rule and the new end plate it hands back.

#include "dialogs/DialogOSCBJointNewModel.h"

#include "app/Icon.h"
#include "base/Constants.h"
#include "dialogs/DialogControls.h"
#include "files/BaseSteel.h"
#include "files/Config.h"
#include "model/BaseModel.h"
#include "model/EndPlate.h"

// Ok's command goes to onAccept, and its update goes to onUpdAccept, which enables it by the steel
// catalogue.
FXDEFMAP(DialogOSCBJointNewModel) DialogOSCBJointNewModelMap[] = {
    FXMAPFUNC(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT, DialogOSCBJointNewModel::onAccept),
    FXMAPFUNC(FX::SEL_UPDATE, FX::FXDialogBox::ID_ACCEPT, DialogOSCBJointNewModel::onUpdAccept),
};

FXIMPLEMENT(DialogOSCBJointNewModel, FX::FXDialogBox, DialogOSCBJointNewModelMap,
            ARRAYNUMBER(DialogOSCBJointNewModelMap))

namespace {
// The upper bound of every spinner, and the negative bound of the plate position.
const int sizeLimit = 10000;  // mm
}

DialogOSCBJointNewModel::DialogOSCBJointNewModel(FX::FXWindow* owner, const std::string& proposed,
                                                 Editing::NameCheck check)
    : FX::FXDialogBox(owner, "Neues Modell", FX::DECOR_TITLE | FX::DECOR_BORDER | FX::DECOR_CLOSE),
      nameCheck(std::move(check)) {
    setIcon(Icon::getIcon("application"));
    auto* content = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);

    auto* general = new FX::FXGroupBox(content, "Allgemeines", FX::GROUPBOX_TITLE_LEFT | FX::FRAME_GROOVE | FX::LAYOUT_FILL_X);
    auto* nameRow = new FX::FXHorizontalFrame(general);
    new FX::FXLabel(nameRow, "Name:");
    nameField = new FX::FXTextField(nameRow, 15, nullptr, 0, FX::TEXTFIELD_NORMAL);
    nameField->setText(proposed.c_str());

    auto* plate = new FX::FXGroupBox(content, "Stirnblech", FX::GROUPBOX_TITLE_LEFT | FX::FRAME_GROOVE | FX::LAYOUT_FILL_X);
    auto* grid = new FX::FXMatrix(plate, 3, FX::MATRIX_BY_COLUMNS);
    // Each spinner takes whole millimetres from lowest to sizeLimit and has no target, so it sends
    // nothing; values are read only on Ok.
    auto spinner = [&](const char* label, int lowest, int value) {
        return DIALOG_CONTROLS::spinner(grid, label, 5, {lowest, sizeLimit}, value, nullptr, 0);
    };
    thickness = spinner("Staerke:", 1, 20);
    height = spinner("Hoehe:", 1, 200);
    width = spinner("Breite:", 1, 200);
    // The position alone may be negative, down to -sizeLimit.
    position = spinner("z:", -sizeLimit, 0);
    webWeld = spinner("Stegnaht:", 1, 3);
    flangeWeld = spinner("Flanschnaht:", 1, 6);
    auto* steelGrid = new FX::FXMatrix(plate, 2, FX::MATRIX_BY_COLUMNS);
    new FX::FXLabel(steelGrid, "Stahlguete");
    steel = DIALOG_CONTROLS::catalogueBox(steelGrid, 3, Config::basesteel_map, nullptr, nullptr, 0, 0);

    new FX::FXHorizontalSeparator(content, FX::SEPARATOR_GROOVE | FX::LAYOUT_FILL_X);
    auto* buttons = new FX::FXHorizontalFrame(content, FX::LAYOUT_FILL_X | FX::PACK_UNIFORM_WIDTH);
    new FX::FXButton(buttons, "Ok", nullptr, this, ID_ACCEPT,
                     FX::BUTTON_DEFAULT | FX::BUTTON_INITIAL | FX::FRAME_RAISED | FX::FRAME_THICK);
    new FX::FXButton(buttons, "Abbrechen", nullptr, this, ID_CANCEL, FX::FRAME_RAISED | FX::FRAME_THICK);
}

// Deletes the plate unless takeEndPlate has taken it.
DialogOSCBJointNewModel::~DialogOSCBJointNewModel() { delete endPlate; }

// Hands the plate to the caller, who owns it from then on; a second call returns null.
EndPlate* DialogOSCBJointNewModel::takeEndPlate() {
    EndPlate* plate = endPlate;
    endPlate = nullptr;
    return plate;
}

long DialogOSCBJointNewModel::onAccept(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
    // With no steel grade chosen, or a number field refusing its text, the dialog stays open
    // without a message.
    if (steel->getCurrentItem() < 0 || !commitNumberInputs(this)) return 1;
    // The name is quoted before the check, so nameCheck sees and modelName keeps the same form.
    const std::string name = quotedModelName(nameField->getText().text());
    const std::string refusal = nameCheck ? nameCheck(name) : std::string();
    if (!refusal.empty()) {
        FX::FXMessageBox::warning(this, FX::MBOX_OK, "Modellname", "%s", refusal.c_str());
        nameField->setFocus();
        return 1;
    }
    // Spinner millimetres become centimetres: 20 mm gives 20 / mmPerCm.
    auto cm = [](FX::FXSpinner* box) { return box->getValue() / mmPerCm; };
    auto* grade = static_cast<BaseSteel const*>(steel->getItemData(steel->getCurrentItem()));
    // A plate from an earlier accept is deleted before its replacement is made, so only one is
    // ever held.
    delete endPlate;
    endPlate = new EndPlate(cm(thickness), cm(height), cm(width), cm(position), cm(webWeld), cm(flangeWeld), grade,
                            "endplate1");
    modelName = name;
    return FX::FXDialogBox::onCmdAccept(sender, sel, ptr);
}

long DialogOSCBJointNewModel::onUpdAccept(FX::FXObject* sender, FX::FXSelector, void*) {
    // Ok is enabled only while the steel catalogue has at least one entry.
    sender->handle(this, FXSEL(FX::SEL_COMMAND, steel->getNumItems() > 0 ? ID_ENABLE : ID_DISABLE), nullptr);
    return 1;
}
