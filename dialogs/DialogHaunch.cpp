// The haunch's dialog, for a new haunch and for a change.

#include "dialogs/DialogHaunch.h"

#include "dialogs/DialogControls.h"
#include "files/BaseSteel.h"
#include "files/Config.h"
#include "files/Profile.h"
#include "model/Girder.h"
#include "model/Haunch.h"

using namespace DIALOG_CONTROLS;
using namespace DIALOG_VALUES;

// Spinners report SEL_CHANGED under ID_CHANGE to the overridden onChange; the radio buttons of
// flange and web have their own handlers.
FXDEFMAP(DialogHaunch) DialogHaunchMap[] = {
    FXMAPFUNC(FX::SEL_CHANGED, PartDialog::ID_CHANGE, DialogHaunch::onChange),
    FXMAPFUNC(FX::SEL_COMMAND, DialogHaunch::ID_FLANGE, DialogHaunch::onFlange),
    FXMAPFUNC(FX::SEL_COMMAND, DialogHaunch::ID_WEB, DialogHaunch::onWeb),
};

FXIMPLEMENT(DialogHaunch, PartDialog, DialogHaunchMap, ARRAYNUMBER(DialogHaunchMap))

namespace {
// The degree sign, one Latin-1 byte.
const char* const degreeSign = "\xB0";

// The spacer fills the grid's first cell, so the label and spinner sit indented under the radio
// button above them.
FX::FXSpinner* indentedSpinner(FX::FXComposite* grid, const char* label, Range range, int value,
                               FX::FXObject* target) {
    spacer(grid);
    return spinner(grid, label, 4, range, value, target, PartDialog::ID_CHANGE);
}
}  // namespace

DialogHaunch::DialogHaunch(FX::FXWindow* owner, Haunch* haunch, const Beam* beam, PartDialog::Mode mode, BaseModel* model)
    : PartDialog(owner, mode == Mode::New ? "Neue Voute" : "Voute aendern", mode, model),
      haunch(mode == Mode::New ? nullptr : haunch),
      beam(beam) {
    // h is null in mode New, so each initial value below falls back to one taken from the beam or
    // its profile.
    Haunch const* h = this->haunch;
    Profile const* profile = beam->profile();
    auto* content = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    auto* columns = new FX::FXHorizontalFrame(content, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    auto* left = new FX::FXVerticalFrame(columns, FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
    auto* right = new FX::FXVerticalFrame(columns, FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);

    auto* part = grid(group(left, "Bauteil"), 2);
    new FX::FXLabel(part, "Stahlguete");
    steelBox = catalogueBox(part, 3, Config::basesteel_map, h ? h->material : nullptr, nullptr, 0);

    // A change starts from the haunch's stored dimensions; a new haunch starts from dimensions
    // derived from the beam.
    HaunchDimensions d = h ? storedHaunchDimensions(h) : newHaunchDimensions(beam);
    auto* shape = grid(group(left, "Voute"), 3);
    widthAxisSpinner = spinner(shape, "Breite (Achse):", 3, haunchWidthAxisRange, d.widthAxis, this, ID_CHANGE);
    widthAllSpinner = spinner(shape, "Gesamtbreite:", 3, haunchDimensionRange, d.widthAll, this, ID_CHANGE);
    heightAxisSpinner = spinner(shape, "Hoehe (Achse):", 3, haunchDimensionRange, d.heightAxis, this, ID_CHANGE);
    heightAllSpinner = spinner(shape, "Gesamthoehe:", 3, haunchDimensionRange, d.heightAll, this, ID_CHANGE);
    // Without a target the angle spinner sends nothing; it is disabled and only displays the angle
    // that linkHaunch derives.
    angleSpinner = spinner(shape, "Winkel:", 3, haunchAngleRange, d.angle, nullptr, 0, degreeSign);
    angleSpinner->disable();

    auto* flange = group(right, "Flansch");
    flangeFreeButton = new FX::FXRadioButton(flange, "frei waehlen", this, ID_FLANGE);
    auto* flangeGrid = grid(flange, 4);
    flangeThicknessSpinner = indentedSpinner(flangeGrid, "Staerke:", haunchPlateThicknessRange, d.flangeThickness, this);
    // A stored width is rounded to whole millimetres while the profile's width is truncated; both
    // are given the range that the spinner accepts.
    flangeWidthSpinner = indentedSpinner(flangeGrid, "Breite:", haunchFlangeWidthRange,
                                         h ? roundedMillimetres(h->b, haunchFlangeWidthRange)
                                           : truncatedMillimetres(profile->flangeWidth(), haunchFlangeWidthRange),
                                         this);
    flangeBeamButton = new FX::FXRadioButton(flange, "wie Traeger", this, ID_FLANGE);
    // "wie Traeger" is checked for a new haunch, or when the stored flange width and thickness
    // both equal the profile's exactly.
    const bool flangeAsBeam = !h || (h->b == profile->flangeWidth() && h->tf == profile->flangeThickness());
    checkEither(flangeAsBeam, flangeBeamButton, flangeFreeButton);

    auto* web = group(right, "Steg");
    webFreeButton = new FX::FXRadioButton(web, "frei waehlen", this, ID_WEB);
    webThicknessSpinner = indentedSpinner(grid(web, 4), "Staerke:", haunchPlateThicknessRange,
                                          h ? roundedMillimetres(h->tw, haunchPlateThicknessRange)
                                            : truncatedMillimetres(profile->webThickness(), haunchPlateThicknessRange),
                                          this);
    webBeamButton = new FX::FXRadioButton(web, "wie Traeger", this, ID_WEB);
    const bool webAsBeam = !h || h->tw == profile->webThickness();
    checkEither(webAsBeam, webBeamButton, webFreeButton);

    addButtons(content);
    // Called after the radio buttons are set, so that the plate spinners start enabled or disabled
    // to match them.
    enable();
}

void DialogHaunch::enable() {
    // getCheck is compared with FALSE, so any state other than unchecked counts as "frei waehlen".
    const bool freeFlange = flangeFreeButton->getCheck() != FALSE;
    enableIf(flangeThicknessSpinner, freeFlange);
    enableIf(flangeWidthSpinner, freeFlange);
    enableIf(webThicknessSpinner, webFreeButton->getCheck() != FALSE);
}

long DialogHaunch::onFlange(FX::FXObject* sender, FX::FXSelector, void*) {
    // The sender decides which of the pair is checked, and the other is unchecked.
    checkEither(sender == flangeBeamButton, flangeBeamButton, flangeFreeButton);
    enable();
    // With this dialog as sender, onChange takes the change as HaunchControl::other, relinks the
    // dimensions and redraws the preview with the new plate choice.
    return onChange(this, FXSEL(FX::SEL_COMMAND, ID_CHANGE), nullptr);
}

long DialogHaunch::onWeb(FX::FXObject* sender, FX::FXSelector, void*) {
    checkEither(sender == webBeamButton, webBeamButton, webFreeButton);
    enable();
    return onChange(this, FXSEL(FX::SEL_COMMAND, ID_CHANGE), nullptr);
}

HaunchDimensions DialogHaunch::dimensions() const {
    return {widthAxisSpinner->getValue(), widthAllSpinner->getValue(), heightAxisSpinner->getValue(),
            heightAllSpinner->getValue(), flangeThicknessSpinner->getValue(), angleSpinner->getValue()};
}

// Set without notice, so that the spinners do not report the change back.
void DialogHaunch::setDimensions(const HaunchDimensions& d) {
    // Only five values are written back; the flange thickness spinner keeps what was typed.
    widthAxisSpinner->setValue(d.widthAxis);
    widthAllSpinner->setValue(d.widthAll);
    heightAxisSpinner->setValue(d.heightAxis);
    heightAllSpinner->setValue(d.heightAll);
    angleSpinner->setValue(d.angle);
}

long DialogHaunch::onChange(FX::FXObject* sender, FX::FXSelector, void*) {
    // changed tells linkHaunch which control moved: for example widthAllSpinner gives overall, and
    // any other sender gives other.
    HaunchControl changed = HaunchControl::other;
    if (sender == widthAxisSpinner || sender == heightAxisSpinner) changed = HaunchControl::axis;
    if (sender == widthAllSpinner || sender == heightAllSpinner) changed = HaunchControl::overall;
    if (sender == flangeThicknessSpinner) changed = HaunchControl::flangeThickness;
    HaunchDimensions d = dimensions();
    linkHaunch(d, changed);
    setDimensions(d);
    // The preview haunch carries no steel grade; only onAccept passes the chosen one.
    showPreview(haunchOfControls(nullptr));
    return 1;
}

// "wie Traeger" takes the beam's exact values, not the spinners' whole millimetres.
Haunch* DialogHaunch::haunchOfControls(BaseSteel const* steel) const {
    Profile const* profile = beam->profile();
    double b = profile->flangeWidth();
    double tf = profile->flangeThickness();
    double tw = profile->webThickness();
    if (flangeFreeButton->getCheck()) {
        b = centimetres(flangeWidthSpinner->getValue());
        tf = centimetres(flangeThicknessSpinner->getValue());
    }
    if (webFreeButton->getCheck()) tw = centimetres(webThicknessSpinner->getValue());
    // The constructor takes the axis height and axis width converted to centimetres, then b, tw,
    // tf as chosen above, the steel grade and the beam.
    auto* made = new Haunch(centimetres(heightAxisSpinner->getValue()), centimetres(widthAxisSpinner->getValue()), b,
                            tw, tf, steel, beam);
    // The haunch is placed at the beam's start and at the lower edge of its lower flange.
    made->viewX = beam->viewXStart;
    made->viewZ = profile->lowerFlangeLowerEdge();
    return made;
}

long DialogHaunch::onAccept(FX::FXObject*, FX::FXSelector, void*) {
    // In mode New the made haunch goes to accept with the chosen steel, or with null when none is
    // chosen.
    if (!haunch) {
        accept(haunchOfControls(chosen<BaseSteel>(steelBox, nullptr)));
        return 1;
    }
    // For a change the values are copied into the existing haunch, so that anything pointing at it
    // sees them; the temporary haunch is then deleted and viewX and viewZ stay unchanged.
    Haunch* made = haunchOfControls(chosen(steelBox, haunch->material));
    haunch->h = made->h;
    haunch->w = made->w;
    haunch->b = made->b;
    haunch->tw = made->tw;
    haunch->tf = made->tf;
    haunch->material = made->material;
    delete made;
    accept();
    return 1;
}
