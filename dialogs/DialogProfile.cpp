// The member dialog: profile, steel and type of proof, previewed on a working copy of the member.

#include "dialogs/DialogProfile.h"
#include "dialogs/DialogControls.h"

#include "files/BaseSteel.h"
#include "files/Config.h"
#include "model/Girder.h"
#include "files/Profile.h"

FXDEFMAP(DialogProfile) DialogProfileMap[] = {
    FXMAPFUNC(FX::SEL_COMMAND, DialogProfile::ID_RADIO, DialogProfile::onRadio),
};

FXIMPLEMENT(DialogProfile, PartDialog, DialogProfileMap, ARRAYNUMBER(DialogProfileMap))

using DIALOG_CONTROLS::catalogueBox;
using DIALOG_CONTROLS::chosen;

DialogProfile::DialogProfile(FX::FXWindow* owner, BaseModel* model, Girder* member, Girder* workingCopy)
    : PartDialog(owner, "Bauteil aendern", Change, model), member(member), workingCopy(workingCopy) {
    auto* content = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    auto* row = new FX::FXHorizontalFrame(content, FX::LAYOUT_FILL_X);

    auto* part = new FX::FXGroupBox(row, "Bauteil", FX::GROUPBOX_TITLE_LEFT | FX::FRAME_GROOVE | FX::LAYOUT_FILL_Y);
    auto* grid = new FX::FXMatrix(part, 2, FX::MATRIX_BY_COLUMNS);
    new FX::FXLabel(grid, "Profil");
    profileBox = catalogueBox(grid, 10, Config::profile_map, member->profile(), this, ID_CHANGE);
    new FX::FXLabel(grid, "Stahlguete");
    steelBox = catalogueBox(grid, 3, Config::basesteel_map, member->steel(), nullptr, 0);

    auto* proof = new FX::FXGroupBox(row, "Nachweisfuehrung",
                                     FX::GROUPBOX_TITLE_LEFT | FX::FRAME_GROOVE | FX::LAYOUT_FILL_Y);
    elasticButton = new FX::FXRadioButton(proof, "elastisch", this, ID_RADIO);
    plasticButton = new FX::FXRadioButton(proof, "plastisch", this, ID_RADIO);
    const bool elastic = member->typeOfProofValue() == 1;
    elasticButton->setCheck(elastic);
    plasticButton->setCheck(!elastic);

    addButtons(content);
}

long DialogProfile::onRadio(FX::FXObject* sender, FX::FXSelector, void*) {
    elasticButton->setCheck(sender == elasticButton);
    plasticButton->setCheck(sender == plasticButton);
    return 1;
}

long DialogProfile::onChange(FX::FXObject*, FX::FXSelector, void*) {
    if (!workingCopy) return 1;
    workingCopy->section = chosen(profileBox, workingCopy->section);
    workingCopy->material = chosen(steelBox, workingCopy->material);
    showPreviewOf(workingCopy);
    return 1;
}

long DialogProfile::onAccept(FX::FXObject*, FX::FXSelector, void*) {
    member->section = chosen(profileBox, member->section);
    member->material = chosen(steelBox, member->material);
    member->typeofproof = elasticButton->getCheck() ? 1 : 0;
    accept();
    return 1;
}
