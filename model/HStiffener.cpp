// Horizontal column stiffeners: their data, welds and file element.

#include "model/HStiffener.h"

#include <cmath>

#include "base/Constants.h"
#include "base/NumberRange.h"
#include "base/Text.h"
#include "files/BaseSteel.h"
#include "files/JointFile.h"
#include "files/XMLBlock.h"
#include "model/BaseModel.h"
#include "model/ContextMenu.h"
#include "model/Editing.h"
#include "model/Weld.h"
#include "model/Workspace.h"

// Registers HStiffener with FOX's metaclass as a subclass of Component with no message map of its
// own, so messages are looked up in Component's map and reach the handlers overridden here.
FXIMPLEMENT(HStiffener, Component, nullptr, 0)

namespace {
// The stiffener's name in the tree, and the stem of every label relabel gives it.
const char* const stiffenerText = "Horizontalsteife";
const char* const weldText = "Stegblechnaht";
// Passed as the third argument of each Weld this file creates.
const int oneSided = 0;
}  // namespace

// The stiffener creates and owns its Weld of throat thickness weld; steel, beam and column are
// only pointed to.
HStiffener::HStiffener(double t, double b, double posz, double weld, BaseSteel const* steel, Beam const* beam,
                       Column const* column)
    : Component(stiffenerText),
      t(t),
      b(b),
      posz(posz),
      material(steel),
      beam(beam),
      column(column),
      weld(new Weld(weldText, weld, oneSided)) {}

// Each size is checked against its NumberRange by JointFile::real; the weld is then built with the
// same name and third argument as in the other constructor, so a loaded stiffener matches a newly
// made one.
HStiffener::HStiffener(XMLBlock* block, Beam const* beam, Column const* column)
    : Component(stiffenerText), beam(beam), column(column) {
    t = JointFile::real(block, "t", NumberRange::partThickness);
    b = JointFile::real(block, "b", NumberRange::partSize);
    posz = JointFile::real(block, "posz", NumberRange::position);
    double a = JointFile::real(block, "weld", NumberRange::gap);
    material = JointFile::baseSteel(block);
    weld = new Weld(weldText, a, oneSided);
}

// The weld is copied into a new Weld so that each stiffener deletes only its own in the
// destructor.
HStiffener::HStiffener(HStiffener const& other)
    : Component(other.name()),
      t(other.t),
      b(other.b),
      posz(other.posz),
      material(other.material),
      beam(other.beam),
      column(other.column),
      weld(new Weld(*other.weld)),
      viewLength(other.viewLength) {}

// Sole owner of the weld, since copies get their own.
HStiffener::~HStiffener() { delete weld; }

// The stiffener's weld takes this much off the distance from the bolt to the stiffener face.
double HStiffener::rRed() const { return 0.8 * std::sqrt(2.0) * weld->thickness; }

// Writes the same tag names the XMLBlock constructor reads back; a stiffener without steel is
// written with an empty material name.
XMLBlock* HStiffener::getXMLBlock() const {
    XMLBlock* block = new XMLBlock("stiffener");
    block->addTag("material", new XMLBlock::CValue(material ? material->name : std::string()));
    block->addTag("t", new XMLBlock::FValue(t));
    block->addTag("b", new XMLBlock::FValue(b));
    block->addTag("posz", new XMLBlock::FValue(posz));
    block->addTag("weld", new XMLBlock::FValue(weld->thickness));
    return block;
}

// The label follows the caller's Place, not posz; %.0f rounds the height to whole millimetres.
void HStiffener::relabel(Place place) {
    switch (place) {
    case Place::upperFlange: setLabel(std::string(stiffenerText) + " oben"); break;
    case Place::lowerFlange: setLabel(std::string(stiffenerText) + " unten"); break;
    // 0.0 + ..., so that a stiffener on the axis shows as z = 0, not -0.
    case Place::elsewhere: setLabel(Text::format("%s (z = %.0f mm)", stiffenerText, 0.0 + posz * mmPerCm)); break;
    }
}

void HStiffener::doRightClick(FX::FXObject*, int x, int y) {
    // The menu title is the part's name with a colon; the dialog it offers is the stiffener
    // dialog.
    showPartMenu(this, name() + ":", Editing::StiffenerDialog, true, x, y);
}

long HStiffener::onChange(FX::FXObject*, FX::FXSelector, void*) {
    // A stiffener that no variant owns is not edited; the handler still reports the message as
    // handled.
    if (BaseModel* variant = BaseModel::owning(this)) variant->editPart(Editing::StiffenerDialog, this);
    return 1;
}

// No confirmation: the variant lets go of the part (which frees it) and is recalculated.
long HStiffener::onDelete(FX::FXObject*, FX::FXSelector, void*) {
    BaseModel* variant = BaseModel::owning(this);
    // A stiffener outside every variant is left as it is.
    if (!variant) return 1;
    variant->removeHStiffener(this);
    if (workspace) workspace->documentChanged();
    return 1;
}
