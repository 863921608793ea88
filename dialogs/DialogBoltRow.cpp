// The bolt row's dialog, for a new row (from the variant's last row as a template) and for a change.

#include "dialogs/DialogBoltRow.h"

#include "dialogs/DialogControls.h"
#include "dialogs/DialogValues.h"
#include "files/Bolt.h"
#include "files/BoltSteel.h"
#include "files/Config.h"
#include "model/BoltRow.h"

using namespace DIALOG_CONTROLS;
using namespace DIALOG_VALUES;

// SEL_CHANGED from the bolt box and the three spinners goes to onChange and so refreshes the
// preview; the two count buttons go to onRadio.
FXDEFMAP(DialogBoltRow) DialogBoltRowMap[] = {
    FXMAPFUNC(FX::SEL_CHANGED, PartDialog::ID_CHANGE, DialogBoltRow::onChange),
    FXMAPFUNC(FX::SEL_COMMAND, DialogBoltRow::ID_RADIO, DialogBoltRow::onRadio),
};

FXIMPLEMENT(DialogBoltRow, PartDialog, DialogBoltRowMap, ARRAYNUMBER(DialogBoltRowMap))

namespace {
const Range zRange{-1000, 1000};
const Range distanceRange{0, 500};
const int newRowDistance = 50;      // mm from the web
// An index into clearanceTexts and into BoltRow::holediffs, which values() reads at the same
// index.
const int standardClearance = 1;    // "2mm"
const char* const clearanceTexts[3] = {"0.3mm", "2mm", "3mm"};
}  // namespace

// A model passed in wins; without one the row's own model is taken, so a change started from the
// row alone still has its variant.
DialogBoltRow::DialogBoltRow(FX::FXWindow* owner, BoltRow* row, PartDialog::Mode mode, BaseModel* model)
    : PartDialog(owner, mode == Mode::New ? "Neue Schraubenreihe" : "Schraubenreihe aendern", mode,
                 model ? model : (row ? row->model : nullptr)),
      row(row) {
    // Null for a two-bolt row and when there is no row; it decides which count button is checked
    // and whether y2 is editable.
    auto* four = dynamic_cast<FourBoltRow*>(row);
    auto* content = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    auto* first = new FX::FXHorizontalFrame(content, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);

    auto* screw = grid(group(first, "Schraube"), 2);
    new FX::FXLabel(screw, "Durchmesser");
    // Only the bolt box has a target, so choosing a diameter refreshes the preview; the grade box
    // is read only by values().
    boltBox = catalogueBox(screw, 5, Config::bolt_map, row ? row->bolt : nullptr, this, ID_CHANGE);
    new FX::FXLabel(screw, "Stahlguete");
    gradeBox = catalogueBox(screw, 5, Config::boltsteel_map, row ? row->material : nullptr, nullptr, 0);
    new FX::FXLabel(screw, "Lochspiel");
    clearanceBox = new FX::FXComboBox(screw, 12, nullptr, 0,
                                      FX::COMBOBOX_STATIC | FX::FRAME_SUNKEN | FX::FRAME_THICK | FX::LAYOUT_FILL_X);
    clearanceBox->setNumVisible(3);
    for (const char* text : clearanceTexts) clearanceBox->appendItem(text);
    // A negative entry is taken as a stored clearance that none of the three texts offers; a row
    // is present then, since the standard entry is used when there is none.
    int clearance = row ? clearanceEntry(row->holediff) : standardClearance;
    if (clearance < 0) {
        // Shown as a fourth entry with its own value, so that "Ok" keeps it.
        otherClearance = row->holediff;
        // appendItem gives the new entry index 3, which values() maps back to otherClearance
        // because it lies outside 0 to 2.
        clearance = clearanceBox->appendItem(clearanceText(otherClearance).c_str());
        clearanceBox->setNumVisible(4);
    }
    clearanceBox->setCurrentItem(clearance);

    auto* place = grid(group(first, "Lage"), 3);
    // A new row starts at z 0 even with a template, while the template's distances from the web
    // are carried over.
    int z = row && mode == Mode::Change ? roundedMillimetres(row->posz, zRange) : 0;
    int y1 = row ? roundedMillimetres(row->posY(), distanceRange) : newRowDistance;
    // y2 is taken only from a four-bolt row; otherwise it starts at 0 and the spinner is disabled
    // just below.
    int y2 = four ? roundedMillimetres(four->posy2, distanceRange) : 0;
    zSpinner = spinner(place, "z:", 4, zRange, z, this, ID_CHANGE);
    y1Spinner = spinner(place, "y1:", 0, distanceRange, y1, this, ID_CHANGE);
    y2Spinner = spinner(place, "y2:", 0, distanceRange, y2, this, ID_CHANGE);

    auto* second = new FX::FXHorizontalFrame(content, FX::LAYOUT_FILL_X);
    auto* count = group(second, "Anzahl");
    twoBoltsButton = new FX::FXRadioButton(count, "2 Schrauben", this, ID_RADIO);
    fourBoltsButton = new FX::FXRadioButton(count, "4 Schrauben", this, ID_RADIO);
    checkEither(four, fourBoltsButton, twoBoltsButton);
    if (!four) y2Spinner->disable();
    // A row keeps its number of bolts; a new row may take either.
    if (mode == Mode::Change && row) (four ? twoBoltsButton : fourBoltsButton)->disable();
    momentButton = new FX::FXCheckButton(second, "Momentenuebertragung", nullptr, 0,
                                         FX::CHECKBUTTON_NORMAL | FX::LAYOUT_CENTER_Y);
    // A new row with no template transfers moment by default.
    momentButton->setCheck(row ? row->bendingmoment : true);

    addButtons(content);
}

long DialogBoltRow::onRadio(FX::FXObject* sender, FX::FXSelector, void*) {
    const bool four = sender == fourBoltsButton;
    checkEither(four, fourBoltsButton, twoBoltsButton);
    enableIf(y2Spinner, four);
    // checkEither sets both buttons explicitly, then onChange redraws the preview with the chosen
    // count straight away.
    return onChange(this, FXSEL(FX::SEL_COMMAND, ID_CHANGE), nullptr);
}

DialogBoltRow::Values DialogBoltRow::values() const {
    Values v;
    v.grade = chosen(gradeBox, row ? row->material : nullptr);
    v.bolt = chosen(boltBox, row ? row->bolt : nullptr);
    int clearance = clearanceBox->getCurrentItem();
    // Entries 0 to 2 use the fixed table; the appended entry (3), or no current entry (-1), falls
    // back to otherClearance.
    v.holediff = clearance >= 0 && clearance < 3 ? BoltRow::holediffs[clearance] : otherClearance;
    v.posz = centimetres(zSpinner->getValue());
    v.y1 = centimetres(y1Spinner->getValue());
    v.y2 = centimetres(y2Spinner->getValue());
    v.fourBolts = fourBoltsButton->getCheck() != FALSE;
    // Swaps the distances when needed so y1 <= y2 holds, e.g. y1 120 and y2 60 become 60 and 120.
    if (v.fourBolts) orderBoltDistances(v.y1, v.y2);
    v.bendingmoment = momentButton->getCheck() != FALSE;
    return v;
}

BoltRow* DialogBoltRow::rowOf(const Values& v) const {
    // Each call allocates a new row for the preview or for accept; the row being changed is not
    // touched.
    if (v.fourBolts) return new FourBoltRow(v.grade, v.bolt, v.posz, v.y1, v.y2, v.bendingmoment, v.holediff, model);
    return new TwoBoltRow(v.grade, v.bolt, v.posz, v.y1, v.bendingmoment, v.holediff, model);
}

// The preview needs a bolt to draw; with an empty catalogue there is none.
long DialogBoltRow::onChange(FX::FXObject*, FX::FXSelector, void*) {
    Values v = values();
    // With an empty bolt catalogue and no row to fall back on there is no bolt, and the preview is
    // left as it was.
    if (v.bolt) showPreview(rowOf(v));
    return 1;
}

long DialogBoltRow::onAccept(FX::FXObject*, FX::FXSelector, void*) {
    Values v = values();
    if (mode() == Mode::New) {
        accept(rowOf(v));
        return 1;
    }
    // Change writes into the existing row; the count is never changed here, since the other count
    // button was disabled.
    row->bolt = v.bolt;
    row->material = v.grade;
    row->holediff = v.holediff;
    row->posz = v.posz;
    row->setPosY(v.y1);
    // Only a four-bolt row takes y2; for a two-bolt row the y2 spinner is ignored.
    if (auto* four = dynamic_cast<FourBoltRow*>(row)) four->setPosY2(v.y2);
    row->bendingmoment = v.bendingmoment;
    accept();
    return 1;
}
