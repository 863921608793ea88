// The horizontal stiffener's dialog, for a new pair and for a change.

#include "dialogs/DialogStiffener.h"

#include "dialogs/DialogControls.h"
#include "dialogs/DialogValues.h"
#include "files/BaseSteel.h"
#include "files/Config.h"
#include "files/Profile.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Weld.h"

using namespace DIALOG_CONTROLS;
using namespace DIALOG_VALUES;

// SEL_CHANGED of ID_CHANGE goes to onChange, so the preview follows a spinner while its value
// changes; each of the three radio pairs has its own command id.
FXDEFMAP(DialogStiffener) DialogStiffenerMap[] = {
    FXMAPFUNC(FX::SEL_CHANGED, PartDialog::ID_CHANGE, DialogStiffener::onChange),
    FXMAPFUNC(FX::SEL_COMMAND, DialogStiffener::ID_SIZE, DialogStiffener::onSize),
    FXMAPFUNC(FX::SEL_COMMAND, DialogStiffener::ID_POSITION, DialogStiffener::onPosition),
    FXMAPFUNC(FX::SEL_COMMAND, DialogStiffener::ID_POSITIONFLANGE, DialogStiffener::onPositionFlange),
};

FXIMPLEMENT(DialogStiffener, PartDialog, DialogStiffenerMap, ARRAYNUMBER(DialogStiffenerMap))

namespace {
// All ranges are in whole millimetres; z may lie below or above the reference, hence its negative
// bound.
const Range thicknessRange{0, 100};
const Range widthRange{0, 1000};
const Range zRange{-2000, 2000};
const Range weldRange{0, 50};
const int newThickness = 10;  // mm
const int newWeld = 10;       // mm

// Label, spinner and unit after an empty first cell.
FX::FXSpinner* indentedSpinner(FX::FXComposite* grid, const char* label, int columns, Range range, int value,
                               FX::FXObject* target, FX::FXSelector id) {
    spacer(grid);
    return spinner(grid, label, columns, range, value, target, id);
}
}  // namespace

// In mode New the stiffener passed in is dropped and stored as null, so the controls start from
// the proposals and onAccept makes a new stiffener rather than editing one.
DialogStiffener::DialogStiffener(FX::FXWindow* owner, HStiffener* stiffener, const Beam* beam, const Column* column,
                                 PartDialog::Mode mode, BaseModel* model)
    : PartDialog(owner, mode == Mode::New ? "Neue Steife" : "Steife aendern", mode, model),
      stiffener(mode == Mode::New ? nullptr : stiffener),
      beam(beam),
      column(column) {
    HStiffener const* s = this->stiffener;
    auto* content = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    auto* columns = new FX::FXHorizontalFrame(content, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    auto* left = new FX::FXVerticalFrame(columns, FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
    auto* right = new FX::FXVerticalFrame(columns, FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);

    auto* part = grid(group(left, "Bauteil"), 2);
    new FX::FXLabel(part, "Stahlguete");
    steelBox = catalogueBox(part, 3, Config::basesteel_map, s ? s->material : nullptr, nullptr, 0);

    // A new pair proposes plates that reach the column flange's edges.
    Profile const* columnProfile = column->profile();
    // Half of the column flange's width beyond its web, cut to whole millimetres: a 30 cm flange
    // and a 1.1 cm web give 14.45 cm, proposed as 144 mm.
    int newWidth = truncatedMillimetres((columnProfile->flangeWidth() - columnProfile->webThickness()) / 2, widthRange);
    auto* size = group(left, "Groesse");
    sizeFreeButton = new FX::FXRadioButton(size, "frei waehlen", this, ID_SIZE);
    auto* sizeGrid = grid(size, 4);
    thicknessSpinner = indentedSpinner(sizeGrid, "Staerke:", 4, thicknessRange,
                                       s ? roundedMillimetres(s->t, thicknessRange) : newThickness, this, ID_CHANGE);
    widthSpinner = indentedSpinner(sizeGrid, "Breite:", 0, widthRange,
                                   s ? roundedMillimetres(s->b, widthRange) : newWidth, this,
                                   ID_CHANGE);
    sizeFlangeButton = new FX::FXRadioButton(size, "wie Flansch", this, ID_SIZE);
    // Stored sizes count as "wie Flansch" only when they equal the flange values exactly (see
    // stiffenerSizeAsFlange); a new pair never does.
    checkEither(s && stiffenerSizeAsFlange(s->t, s->b, beam, column), sizeFlangeButton, sizeFreeButton);

    auto* place = group(right, "Lage");
    positionFreeButton = new FX::FXRadioButton(place, "frei waehlen", this, ID_POSITION);
    zSpinner = indentedSpinner(grid(place, 4), "z:", 4, zRange, s ? roundedMillimetres(s->posz, zRange) : 0, this,
                               ID_CHANGE);
    positionFlangeButton = new FX::FXRadioButton(place, "wie Flansch", this, ID_POSITION);
    auto* flanges = grid(place, 2);
    spacer(flanges);
    upperFlangeButton = new FX::FXRadioButton(flanges, "oberer Flansch", this, ID_POSITIONFLANGE);
    spacer(flanges);
    lowerFlangeButton = new FX::FXRadioButton(flanges, "unterer Flansch", this, ID_POSITIONFLANGE);
    // A stored z counts as a flange position only when it is exactly the beam's upper or lower
    // flange centre; a new pair starts free at z = 0.
    FlangePosition position = s ? stiffenerPosition(s->posz, beam) : FlangePosition::free;
    checkEither(position == FlangePosition::free, positionFreeButton, positionFlangeButton);
    // The flange pair is set even for a free position, so that switching to "wie Flansch" finds
    // one flange chosen: the upper unless the stored position is the lower flange.
    checkEither(position == FlangePosition::lower, lowerFlangeButton, upperFlangeButton);

    weldSpinner = spinner(grid(group(right, "Schweissnaht"), 3), "Dicke:", 3, weldRange,
                          s ? roundedMillimetres(s->weld->thickness, weldRange) : newWeld, nullptr, 0);

    addButtons(content);
    // Called last, because it reads the radio buttons that the lines above create.
    enable();
}

// Each choice enables only its own inputs: z for a free position, the flange buttons for a flange
// position, thickness and width for a free size. Steel and weld stay enabled throughout.
void DialogStiffener::enable() {
    const bool freePosition = positionFreeButton->getCheck() != FALSE;
    enableIf(zSpinner, freePosition);
    enableIf(upperFlangeButton, !freePosition);
    enableIf(lowerFlangeButton, !freePosition);
    const bool freeSize = sizeFreeButton->getCheck() != FALSE;
    enableIf(thicknessSpinner, freeSize);
    enableIf(widthSpinner, freeSize);
}

// Each radio handler makes its pair exclusive, re-enables the inputs and then redraws the preview
// through onChange, so the drawing follows the choice at once.
long DialogStiffener::onSize(FX::FXObject* sender, FX::FXSelector, void*) {
    checkEither(sender == sizeFlangeButton, sizeFlangeButton, sizeFreeButton);
    enable();
    return onChange(this, FXSEL(FX::SEL_COMMAND, ID_CHANGE), nullptr);
}

long DialogStiffener::onPosition(FX::FXObject* sender, FX::FXSelector, void*) {
    checkEither(sender == positionFlangeButton, positionFlangeButton, positionFreeButton);
    enable();
    return onChange(this, FXSEL(FX::SEL_COMMAND, ID_CHANGE), nullptr);
}

long DialogStiffener::onPositionFlange(FX::FXObject* sender, FX::FXSelector, void*) {
    checkEither(sender == lowerFlangeButton, lowerFlangeButton, upperFlangeButton);
    enable();
    return onChange(this, FXSEL(FX::SEL_COMMAND, ID_CHANGE), nullptr);
}

// Builds a new HStiffener on every call from the spinners' millimetres converted to centimetres. A
// flange choice overrides the spinners: the position becomes the chosen flange centre of the beam,
// and the size becomes the beam's flange thickness and half the beam flange's width beyond the
// column web (a 20 cm flange and a 1.0 cm web give 9.5 cm).
HStiffener* DialogStiffener::stiffenerOfControls(BaseSteel const* steel) const {
    FlangePosition position = FlangePosition::free;
    if (positionFlangeButton->getCheck()) position = lowerFlangeButton->getCheck() ? FlangePosition::lower : FlangePosition::upper;
    double posz = stiffenerPositionAt(position, centimetres(zSpinner->getValue()), beam);
    double t = centimetres(thicknessSpinner->getValue());
    double b = centimetres(widthSpinner->getValue());
    if (sizeFlangeButton->getCheck()) {
        t = beam->profile()->flangeThickness();
        b = stiffenerWidthAsFlange(beam, column);
    }
    auto* made = new HStiffener(t, b, posz, centimetres(weldSpinner->getValue()), steel, beam, column);
    // The drawing dimensions come from the column's height and web.
    made->viewLength = column->profile()->height();
    made->viewWebThickness = column->webThickness();
    return made;
}

// The preview stiffener is made without a steel grade.
long DialogStiffener::onChange(FX::FXObject*, FX::FXSelector, void*) {
    showPreview(stiffenerOfControls(nullptr));
    return 1;
}

long DialogStiffener::onAccept(FX::FXObject*, FX::FXSelector, void*) {
    if (!stiffener) {
        // A new pair takes the steel chosen in the box with no fallback, and is handed to
        // accept().
        accept(stiffenerOfControls(chosen<BaseSteel>(steelBox, nullptr)));
        return 1;
    }
    // The values are taken from a stiffener of the controls, so that both ways agree.
    HStiffener* made = stiffenerOfControls(chosen(steelBox, stiffener->material));
    stiffener->posz = made->posz;
    stiffener->t = made->t;
    stiffener->b = made->b;
    stiffener->material = made->material;
    stiffener->weld->thickness = made->weld->thickness;
    delete made;
    accept();
    return 1;
}
