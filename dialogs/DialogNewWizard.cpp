// The new-joint wizard: its two pages, their controls and the choices it hands back when finished.

#include "dialogs/DialogNewWizard.h"

#include "app/Icon.h"
#include "base/Constants.h"
#include "dialogs/DialogControls.h"
#include "base/NumberRange.h"
#include "files/BaseSteel.h"
#include "files/Config.h"
#include "files/Profile.h"
#include "model/OSCBJoint.h"

// On each GUI update the Finish button asks onUpdFinish for its state, and pressing it reaches
// onCmdFinish.
FXDEFMAP(DialogNewWizard) DialogNewWizardMap[] = {
    FXMAPFUNC(FX::SEL_UPDATE, FX::FXDialogBox::ID_ACCEPT, DialogNewWizard::onUpdFinish),
    FXMAPFUNC(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT, DialogNewWizard::onCmdFinish),
};

FXIMPLEMENT(DialogNewWizard, FX::FXWizard, DialogNewWizardMap, ARRAYNUMBER(DialogNewWizardMap))

namespace {

const int memberLengthLimit = 100000;  // mm, a hundred metres of span or storey
// The option value of the first radio button, which is the one-sided joint.
const int oneSided = 0;

// Returns the record stored as item data under the current entry, or null when no entry is chosen
// (index -1).
template <class Record>
Record const* chosen(FX::FXComboBox* box) {
    int index = box->getCurrentItem();
    return index < 0 ? nullptr : static_cast<Record const*>(box->getItemData(index));
}

}  // namespace

DialogNewWizard::DialogNewWizard(FX::FXWindow* owner)
    : FX::FXWizard(owner, "Neuer Knoten", nullptr, FX::DECOR_TITLE | FX::DECOR_BORDER | FX::DECOR_CLOSE),
      jointTypeTarget(jointType),
      columnProofTarget(columnProof),
      beamProofTarget(beamProof) {
    setIcon(Icon::getIcon("application"));

    auto* typePage = new FX::FXVerticalFrame(getContainer(), FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    const char* const types[] = {"Einseitige Traeger-Stuetzen-Verbindung", "Zweiseitige Traeger-Stuetzen-Verbindung",
                                 "Traeger-Traeger-Verbindung"};
    for (int i = 0; i < 3; ++i) {
        jointTypeButtons[i] = new FX::FXRadioButton(typePage, types[i], &jointTypeTarget, FX::FXDataTarget::ID_OPTION + i);
        // Only the one-sided joint can be designed.
        if (i != oneSided) jointTypeButtons[i]->disable();
    }

    auto* memberPage = new FX::FXVerticalFrame(getContainer(), FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    // The column is built first; buildMember tells the beam from the column by the address of the
    // controls it is given.
    buildMember(memberPage, "Stuetze", column, columnProofTarget);
    buildMember(memberPage, "Traeger", beam, beamProofTarget);
}

void DialogNewWizard::buildMember(FX::FXComposite* page, const char* title, MemberControls& controls,
                                  FX::FXDataTarget& proof) {
    auto* group = new FX::FXGroupBox(page, title, FX::GROUPBOX_TITLE_LEFT | FX::FRAME_GROOVE | FX::LAYOUT_FILL_X);
    auto* row = new FX::FXHorizontalFrame(group, FX::LAYOUT_FILL_X);

    auto* left = new FX::FXVerticalFrame(row);
    auto* grid = new FX::FXMatrix(left, 2, FX::MATRIX_BY_COLUMNS);
    new FX::FXLabel(grid, "Stahlguete");
    // Both boxes start with no entry chosen, so complete() stays false until the user picks a
    // steel grade and a profile.
    controls.steel = DIALOG_CONTROLS::catalogueBox(grid, 3, Config::basesteel_map, nullptr, nullptr, 0, 0);
    new FX::FXLabel(grid, "Profil");
    controls.profile = DIALOG_CONTROLS::catalogueBox(grid, 10, Config::profile_map, nullptr, nullptr, 0, 0);
    auto* proofGroup = new FX::FXGroupBox(left, "Nachweis", FX::GROUPBOX_TITLE_LEFT | FX::FRAME_GROOVE);
    // elastic sets the proof int to 0 and plastic to 1, the values that member() maps to the type
    // of proof.
    controls.elastic = new FX::FXRadioButton(proofGroup, "elastisch", &proof, FX::FXDataTarget::ID_OPTION + 0);
    controls.plastic = new FX::FXRadioButton(proofGroup, "plastisch", &proof, FX::FXDataTarget::ID_OPTION + 1);

    auto* forces = new FX::FXGroupBox(row, "Schnittgroessen", FX::GROUPBOX_TITLE_LEFT | FX::FRAME_GROOVE);
    auto* forceGrid = new FX::FXMatrix(forces, 2, FX::MATRIX_BY_COLUMNS);
    // A shear force may point either way here; the forces dialog later takes its magnitude.
    const bool isBeam = &controls == &beam;
    DIALOG_CONTROLS::ForceFields fields =
        DIALOG_CONTROLS::forceFields(forceGrid, isBeam, 0, 0, 0, NumberRange::force.low);
    controls.msd = fields.msd;
    controls.nsd = fields.nsd;
    controls.vsd = fields.vsd;

    // The member in the frame, for the joint's classification.
    auto* frame = new FX::FXGroupBox(row, "Tragwerk", FX::GROUPBOX_TITLE_LEFT | FX::FRAME_GROOVE);
    auto* frameGrid = new FX::FXMatrix(frame, 2, FX::MATRIX_BY_COLUMNS);
    new FX::FXLabel(frameGrid, isBeam ? "Spannweite Lb [mm]:" : "Geschosshoehe Lc [mm]:");
    // The length spinner accepts 0 to 100000 mm and starts at 0, meaning not known.
    controls.length = new WholeSpinner(frameGrid, 6, nullptr, 0, isBeam ? "Spannweite Lb" : "Geschosshoehe Lc", "mm");
    controls.length->setRange(0, memberLengthLimit);
    controls.length->setValue(0);
    if (isBeam) {
        // Only the beam gets this box and it starts checked; the column's stays null, so member()
        // leaves its braced value at the default.
        controls.braced = new FX::FXCheckButton(frame, "ausgesteift (unverschieblich)");
        controls.braced->setCheck(true);
    }
}

// The radio buttons show the choices only after the toolkit's next update; the values their data
// targets hold are the choices themselves.
NewJoint::Member DialogNewWizard::member(const MemberControls& controls, int proof) const {
    NewJoint::Member member;
    member.steel = chosen<BaseSteel>(controls.steel);
    member.profile = chosen<Profile>(controls.profile);
    member.typeofproof = proof == 0 ? Girder::TypeOfProof::elastic : Girder::TypeOfProof::plastic;
    member.msd = controls.msd->getValue();
    member.nsd = controls.nsd->getValue();
    member.vsd = controls.vsd->getValue();
    // The spinner's millimetres are converted to centimetres through mmPerCm.
    member.length = controls.length->getValue() / mmPerCm;
    if (controls.braced) member.braced = controls.braced->getCheck();
    return member;
}

// The controls are read afresh on every call; complete() calls this on each GUI update.
NewJoint DialogNewWizard::choices() const {
    NewJoint joint;
    joint.column = member(column, columnProof);
    joint.beam = member(beam, beamProof);
    return joint;
}

bool DialogNewWizard::complete() const {
    NewJoint joint = choices();
    // All five conditions must hold: the one-sided type, and steel and profile for both column and
    // beam.
    return jointType == oneSided && joint.column.profile && joint.beam.profile && joint.column.steel &&
           joint.beam.steel;
}

// Builds only from complete choices; otherwise it returns null without building.
OSCBJoint* DialogNewWizard::newJoint() const { return complete() ? choices().build() : nullptr; }

// The forces typed are checked before the wizard closes.
long DialogNewWizard::onCmdFinish(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
    // If a number field refuses its text, the wizard stays open.
    if (!commitNumberInputs(this)) return 1;
    return FX::FXWizard::onCmdAccept(sender, sel, ptr);
}

long DialogNewWizard::onUpdFinish(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
    // The base class sets the button first; an incomplete choice then disables it, overriding what
    // the base class set.
    FX::FXWizard::onUpdFinish(sender, sel, ptr);
    if (!complete()) sender->handle(this, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_DISABLE), nullptr);
    return 1;
}
