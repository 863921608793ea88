// The backing plate behind the column flange: its data, file element and which rows it covers.

#include "model/BackingPlate.h"

#include "base/NumberRange.h"
#include "files/BaseSteel.h"
#include "files/JointFile.h"
#include "files/XMLBlock.h"
#include "model/BaseModel.h"
#include "model/BoltRow.h"
#include "model/ContextMenu.h"
#include "model/Editing.h"
#include "model/Workspace.h"

// Registered with the FOX runtime as a Component without a message map of its own.
FXIMPLEMENT(BackingPlate, Component, nullptr, 0)

namespace {
const char* const plateText = "Unterlagsblech";
}

BackingPlate::BackingPlate(double t, double h, double posz, BaseSteel const* steel)
    : Component(plateText), t(t), posz(posz), h(h), material(steel) {}

// Each measure is read by its tag name and checked by JointFile against its own NumberRange, so a
// file value outside the range is not taken as it stands.
BackingPlate::BackingPlate(XMLBlock* block) : Component(plateText) {
    t = JointFile::real(block, "t", NumberRange::partThickness);
    posz = JointFile::real(block, "posz", NumberRange::position);
    h = JointFile::real(block, "h", NumberRange::partSize);
    material = JointFile::baseSteel(block);
}

// The copy keeps the other plate's name and points at the same steel.
BackingPlate::BackingPlate(BackingPlate const& other)
    : Component(other.name()), t(other.t), posz(other.posz), h(other.h), material(other.material) {}

// Both comparisons are strict, so a row lying exactly on an edge is not covered: with edges at 100
// and 300, a row at posz 100 is outside and one at 150 is inside.
bool BackingPlate::isRow(BoltRow const* row) const { return lowerEdge() < row->posz && row->posz < upperEdge(); }

// The caller owns the new block. The tags are written in this order, and a plate without steel
// writes an empty material text. The measures have no source text, so each is written in its
// shortest form that reads back as the same double.
XMLBlock* BackingPlate::getXMLBlock() const {
    XMLBlock* block = new XMLBlock("backingplate");
    block->addTag("material", new XMLBlock::CValue(material ? material->name : std::string()));
    block->addTag("t", new XMLBlock::FValue(t));
    block->addTag("h", new XMLBlock::FValue(h));
    block->addTag("posz", new XMLBlock::FValue(posz));
    return block;
}

void BackingPlate::doRightClick(FX::FXObject*, int x, int y) {
    showPartMenu(this, "Unterlagsblech:", Editing::BackingPlateDialog, true, x, y);
}

// Editing goes through the variant that owns the plate; a plate without one is left as it is.
// Returning 1 tells FOX that the message was handled.
long BackingPlate::onChange(FX::FXObject*, FX::FXSelector, void*) {
    if (BaseModel* variant = BaseModel::owning(this)) variant->editPart(Editing::BackingPlateDialog, this);
    return 1;
}

// No confirmation: the variant lets go of the part (which frees it) and is recalculated.
long BackingPlate::onDelete(FX::FXObject*, FX::FXSelector, void*) {
    BaseModel* variant = BaseModel::owning(this);
    if (!variant) return 1;
    variant->removeBackingPlate(this);
    if (workspace) workspace->documentChanged();
    return 1;
}
