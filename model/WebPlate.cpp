// The supplementary column web plate: its data, position, welds and file element.

#include "model/WebPlate.h"

#include <cstring>

#include "base/NumberRange.h"
#include "files/BaseSteel.h"
#include "files/JointFile.h"
#include "files/XMLBlock.h"
#include "model/BaseModel.h"
#include "model/ContextMenu.h"
#include "model/Editing.h"
#include "model/Weld.h"
#include "model/Workspace.h"

FXIMPLEMENT(WebPlate, Component, nullptr, 0)

const char* const WebPlate::web_position[3] = {"vorne", "hinten", "beidseitig"};

namespace {

const char* const plateText = "zusaetzliches Stegblech";
const char* const weldText = "Stegblechnaht";
// Weld::setMode makes a weld two-sided only for mode 1, so this 0 gives one-sided plate welds.
const int oneSided = 0;
// The file's texts of the positions.
const char* const frontText = "front";
const char* const backText = "back";
const char* const bothText = "both";

}  // namespace

// The texts come from web_position, the array in the same order the enum declares its values.
const char* WebPlate::positionText(Position position) {
    switch (position) {
    case Position::front: return web_position[0];
    case Position::back: return web_position[1];
    case Position::bothSides: return web_position[2];
    }
    // Reached only by a value that matches none of the three enumerators, since each case returns.
    return "undefiniert";
}

WebPlate::WebPlate(Position position, double t, double posz, double h, double weld, BaseSteel const* steel,
                   Column const* column)
    : Component(plateText),
      t(t),
      posz(posz),
      h(h),
      material(steel),
      column(column),
      position(position),
      weld(new Weld(weldText, oneSided)) {
    // The two-argument Weld constructor leaves the thickness at 0, so the given throat thickness
    // is set here afterwards.
    this->weld->thickness = weld;
}

// Each number goes through JointFile::real with its own NumberRange; the weld throat thickness is
// read before the weld exists and passed to it at the end.
WebPlate::WebPlate(XMLBlock* block, Column const* column) : Component(plateText), column(column) {
    t = JointFile::real(block, "t", NumberRange::partThickness);
    posz = JointFile::real(block, "posz", NumberRange::position);
    h = JointFile::real(block, "h", NumberRange::partSize);
    double a = JointFile::real(block, "weld", NumberRange::gap);
    material = JointFile::baseSteel(block);
    // Any other text (or none) is the plate on both sides.
    const char* text = block->cTag("position");
    position = Position::bothSides;
    // The comparison is exact and case-sensitive, so "Front" also falls back to both sides.
    if (text && std::strcmp(text, frontText) == 0) position = Position::front;
    if (text && std::strcmp(text, backText) == 0) position = Position::back;
    weld = new Weld(weldText, a, oneSided);
}

// The copy gets its own Weld, so each plate's destructor frees only its own weld and no weld is
// deleted twice.
WebPlate::WebPlate(WebPlate const& other)
    : Component(other.name()),
      t(other.t),
      posz(other.posz),
      h(other.h),
      material(other.material),
      column(other.column),
      position(other.position),
      weld(new Weld(*other.weld)),
      viewFrontFace(other.viewFrontFace),
      viewBackFace(other.viewBackFace) {}

WebPlate::~WebPlate() { delete weld; }

XMLBlock* WebPlate::getXMLBlock() const {
    XMLBlock* block = new XMLBlock("webplate");
    // A plate without material is written with an empty material name.
    block->addTag("material", new XMLBlock::CValue(material ? material->name : std::string()));
    block->addTag("t", new XMLBlock::FValue(t));
    block->addTag("h", new XMLBlock::FValue(h));
    block->addTag("posz", new XMLBlock::FValue(posz));
    block->addTag("posy", new XMLBlock::FValue(posy));
    // These texts are the ones the file constructor compares against, so front and back read back
    // unchanged and everything else reads back as both sides.
    block->addTag("position", new XMLBlock::CValue(position == Position::front  ? frontText
                                                   : position == Position::back ? backText
                                                                                : bothText));
    block->addTag("weld", new XMLBlock::FValue(weld->thickness));
    return block;
}

void WebPlate::doRightClick(FX::FXObject*, int x, int y) {
    showPartMenu(this, "Zusaetzliches Stegblech:", Editing::WebPlateDialog, true, x, y);
}

long WebPlate::onChange(FX::FXObject*, FX::FXSelector, void*) {
    // A plate no variant owns ignores the request; returning 1 marks the message as handled either
    // way.
    if (BaseModel* variant = BaseModel::owning(this)) variant->editPart(Editing::WebPlateDialog, this);
    return 1;
}

// No confirmation: the variant lets go of the part (which frees it) and is recalculated.
long WebPlate::onDelete(FX::FXObject*, FX::FXSelector, void*) {
    BaseModel* variant = BaseModel::owning(this);
    if (!variant) return 1;
    // This frees the plate, so nothing of this object may be used afterwards; workspace is the
    // process-wide global, not a member, and may be null.
    variant->removeWebPlate(this);
    if (workspace) workspace->documentChanged();
    return 1;
}
