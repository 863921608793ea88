// The end plate: its data, welds and file element.

#include "model/EndPlate.h"

#include <cmath>

#include "base/NumberRange.h"
#include "files/BaseSteel.h"
#include "files/JointFile.h"
#include "files/XMLBlock.h"
#include "model/BaseModel.h"
#include "model/ContextMenu.h"
#include "model/Editing.h"
#include "model/Weld.h"
#include "model/Workspace.h"

// Registers EndPlate with the FOX class system as a Component, with no message-map entries of its
// own.
FXIMPLEMENT(EndPlate, Component, nullptr, 0)

namespace {

const char* const plateText = "Stirnblech";
const char* const flangeWeldText = "Flanschnaht Stirnblech-Traeger";
const char* const webWeldText = "Stegnaht Stirnblech-Traeger";
// Both welds of the end plate join the beam on both sides of its flange or web.
const int twoSided = 1;

// The distance a fillet weld of throat thickness a takes off the lever arm at its toe.
double weldReduction(double a) { return 0.8 * std::sqrt(2.0) * a; }

}  // namespace

// Each weld is made here as a two-sided weld and belongs to the plate until weldsPlaced is set. An
// empty or null elementName makes getXMLBlock write the element as "endplate1".
EndPlate::EndPlate(double t, double h, double b, double posz, double webweld, double flangeweld,
                   BaseSteel const* steel, const char* elementName)
    : Component(plateText),
      material(steel),
      h(h),
      t(t),
      b(b),
      posz(posz),
      elementName(elementName ? elementName : ""),
      flangeweld(new Weld(flangeWeldText, flangeweld, twoSided)),
      webweld(new Weld(webWeldText, webweld, twoSided)) {}

// Every value is checked against its NumberRange by JointFile::real. The welds are made only after
// all values were read. The element's own name is kept, so writing it back uses the same tag.
EndPlate::EndPlate(XMLBlock* block) : Component(plateText), elementName(block->name()) {
    material = JointFile::baseSteel(block);
    h = JointFile::real(block, "h", NumberRange::partSize);
    t = JointFile::real(block, "t", NumberRange::partThickness);
    b = JointFile::real(block, "b", NumberRange::partSize);
    posz = JointFile::real(block, "posz", NumberRange::position);
    double flange = JointFile::real(block, "flangeweld", NumberRange::gap);
    double web = JointFile::real(block, "webweld", NumberRange::gap);
    flangeweld = new Weld(flangeWeldText, flange, twoSided);
    webweld = new Weld(webWeldText, web, twoSided);
}

// The copy gets its own welds, and its weldsPlaced starts false, so the copy frees them until they
// are put into the tree. The copy keeps the source's label and element name.
EndPlate::EndPlate(EndPlate const& other)
    : Component(other.name()),
      material(other.material),
      h(other.h),
      t(other.t),
      b(other.b),
      posz(other.posz),
      viewX(other.viewX),
      elementName(other.elementName),
      flangeweld(new Weld(*other.flangeweld)),
      webweld(new Weld(*other.webweld)) {}

EndPlate::~EndPlate() {
    // Once placed, the welds are tree items under the plate and the tree has freed them already.
    if (!weldsPlaced) {
        delete flangeweld;
        delete webweld;
    }
}

// Example: a flange weld of throat 5 takes 0.8 · 1.4142 · 5 ≈ 5.66 off the lever arm.
double EndPlate::rRedVertical() const { return weldReduction(flangeweld->thickness); }

double EndPlate::rRedHorizontal() const { return weldReduction(webweld->thickness); }

// The caller owns the returned block; Document frees it through unique_ptr or keeps it as its
// tree. A plate without steel writes an empty material name.
XMLBlock* EndPlate::getXMLBlock() const {
    XMLBlock* block = new XMLBlock(elementName.empty() ? "endplate1" : elementName.c_str());
    block->addTag("material", new XMLBlock::CValue(material ? material->name : std::string()));
    block->addTag("t", new XMLBlock::FValue(t));
    block->addTag("h", new XMLBlock::FValue(h));
    block->addTag("b", new XMLBlock::FValue(b));
    block->addTag("posz", new XMLBlock::FValue(posz));
    block->addTag("webweld", new XMLBlock::FValue(webweld->thickness));
    block->addTag("flangeweld", new XMLBlock::FValue(flangeweld->thickness));
    return block;
}

// Not deletable, because a variant cannot do without its end plate, so the menu offers only
// "Aendern ...".
void EndPlate::doRightClick(FX::FXObject*, int x, int y) {
    showPartMenu(this, "Stirnblech", Editing::EndPlateDialog, false, x, y);
}

// The variant that holds the plate runs the dialog and handles what follows. A plate outside any
// variant does nothing. The message counts as handled either way.
long EndPlate::onChange(FX::FXObject*, FX::FXSelector, void*) {
    if (BaseModel* variant = BaseModel::owning(this)) variant->editPart(Editing::EndPlateDialog, this);
    return 1;
}
