// The member dialog: profile, steel and type of proof, previewed on a working copy of the member.

#include "dialogs/DialogProfile.h"
#include "dialogs/DialogControls.h"

#include "files/BaseSteel.h"
#include "files/Config.h"
#include "model/Girder.h"
#include "base/Constants.h"
#include "files/Profile.h"

// Only the radio buttons' commands are mapped here; any other message, such as the combo box's
// ID_CHANGE or the accept command, is looked up in PartDialog's map, which FXIMPLEMENT names as
// the base.
FXDEFMAP(DialogProfile) DialogProfileMap[] = {
    FXMAPFUNC(FX::SEL_COMMAND, DialogProfile::ID_RADIO, DialogProfile::onRadio),
};

FXIMPLEMENT(DialogProfile, PartDialog, DialogProfileMap, ARRAYNUMBER(DialogProfileMap))

using DIALOG_CONTROLS::catalogueBox;
using DIALOG_CONTROLS::chosen;
using DIALOG_CONTROLS::spinner;

namespace {
// A span or storey height in whole millimetres, up to a hundred metres.
const DIALOG_VALUES::Range memberLengthRange{0, 100000};
}  // namespace

DialogProfile::DialogProfile(FX::FXWindow* owner, BaseModel* model, Girder* member, Girder* workingCopy)
    : PartDialog(owner, "Bauteil aendern", Mode::Change, model), member(member), workingCopy(workingCopy) {
    auto* content = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    auto* row = new FX::FXHorizontalFrame(content, FX::LAYOUT_FILL_X);

    auto* part = new FX::FXGroupBox(row, "Bauteil", FX::GROUPBOX_TITLE_LEFT | FX::FRAME_GROOVE | FX::LAYOUT_FILL_Y);
    auto* grid = new FX::FXMatrix(part, 2, FX::MATRIX_BY_COLUMNS);
    new FX::FXLabel(grid, "Profil");
    // The profile box has this dialog as target with ID_CHANGE, so choosing a profile redraws the
    // preview; the steel box has no target, so a new steel grade reaches the preview only with the
    // next profile change, when onChange reads both boxes.
    profileBox = catalogueBox(grid, 10, Config::profile_map, member->profile(), this, ID_CHANGE);
    new FX::FXLabel(grid, "Stahlguete");
    steelBox = catalogueBox(grid, 3, Config::basesteel_map, member->steel(), nullptr, 0);

    auto* proof = new FX::FXGroupBox(row, "Nachweisfuehrung",
                                     FX::GROUPBOX_TITLE_LEFT | FX::FRAME_GROOVE | FX::LAYOUT_FILL_Y);
    // The two buttons share a group box but no radio group of their own, so onRadio keeps them
    // exclusive; any type of proof other than elastic starts with "plastisch" checked.
    elasticButton = new FX::FXRadioButton(proof, "elastisch", this, ID_RADIO);
    plasticButton = new FX::FXRadioButton(proof, "plastisch", this, ID_RADIO);
    const bool elastic = member->typeofproof == Girder::TypeOfProof::elastic;
    elasticButton->setCheck(elastic);
    plasticButton->setCheck(!elastic);

    // The member in the frame, for the joint's classification; 0 mm where it is not known.
    auto* frame = new FX::FXGroupBox(content, "Tragwerk (Klassifizierung)", FX::GROUPBOX_TITLE_LEFT | FX::FRAME_GROOVE |
                                                                                 FX::LAYOUT_FILL_X);
    auto* frameGrid = new FX::FXMatrix(frame, 3, FX::MATRIX_BY_COLUMNS);
    // A member that is neither a Beam nor a Column gets no frame controls: lengthSpinner stays
    // null and onAccept leaves span and storey height alone. Only a beam gets bracedButton.
    if (auto* beam = dynamic_cast<Beam*>(member)) {
        // The span is stored in cm and shown in mm, rounded and clamped: 650 cm becomes 6500 mm,
        // and anything above 100 m shows as 100000.
        lengthSpinner = spinner(frameGrid, "Spannweite Lb (0: unbekannt):", 7, memberLengthRange,
                                DIALOG_VALUES::roundedMillimetres(beam->span, memberLengthRange), nullptr, 0);
        bracedButton = new FX::FXCheckButton(frame, "ausgesteift (unverschieblich)");
        bracedButton->setCheck(beam->braced);
    } else if (auto* column = dynamic_cast<Column*>(member)) {
        lengthSpinner = spinner(frameGrid, "Geschosshoehe Lc (0: unbekannt):", 7, memberLengthRange,
                                DIALOG_VALUES::roundedMillimetres(column->storeyHeight, memberLengthRange), nullptr, 0);
    }

    addButtons(content);
}

// Both buttons are set from the sender on every click, so exactly the clicked one stays checked.
long DialogProfile::onRadio(FX::FXObject* sender, FX::FXSelector, void*) {
    elasticButton->setCheck(sender == elasticButton);
    plasticButton->setCheck(sender == plasticButton);
    return 1;
}

// Without a working copy nothing is previewed. Only profile and steel go to the copy, each keeping
// its current value as the fallback for chosen(); the type of proof and the frame data reach the
// member only on "Ok".
long DialogProfile::onChange(FX::FXObject*, FX::FXSelector, void*) {
    if (!workingCopy) return 1;
    workingCopy->section = chosen(profileBox, workingCopy->section);
    workingCopy->material = chosen(steelBox, workingCopy->material);
    showPreviewOf(workingCopy);
    return 1;
}

// The member itself is changed here, not the working copy, so the preview copy never carries the
// accepted values.
long DialogProfile::onAccept(FX::FXObject*, FX::FXSelector, void*) {
    member->section = chosen(profileBox, member->section);
    member->material = chosen(steelBox, member->material);
    member->typeofproof = elasticButton->getCheck() ? Girder::TypeOfProof::elastic : Girder::TypeOfProof::plastic;
    if (lengthSpinner) {
        // The spinner's millimetres go back to centimetres: 6500 becomes 650.0, and 0 stays 0,
        // meaning unknown.
        const double length = lengthSpinner->getValue() / mmPerCm;
        if (auto* beam = dynamic_cast<Beam*>(member)) {
            beam->span = length;
            // bracedButton exists whenever the member is a Beam, because the constructor made it
            // under the same cast.
            beam->braced = bracedButton->getCheck();
        } else if (auto* column = dynamic_cast<Column*>(member)) {
            column->storeyHeight = length;
        }
    }
    accept();
    return 1;
}
