// The backing plate behind the column flange: its data, file element and which rows it covers.

#include "model/BackingPlate.h"

#include "files/BaseSteel.h"
#include "files/JointFile.h"
#include "files/NumberRange.h"
#include "files/XMLBlock.h"
#include "model/BoltRow.h"

FXIMPLEMENT(BackingPlate, Component, nullptr, 0)

namespace {
const char* const plateText = "Unterlagsblech";
}

BackingPlate::BackingPlate(double t, double h, double posz, BaseSteel const* steel)
    : Component(plateText), t(t), posz(posz), h(h), material(steel) {}

BackingPlate::BackingPlate(XMLBlock* block) : Component(plateText) {
    t = JointFile::real(block, "t", NumberRange::thickness);
    posz = JointFile::real(block, "posz", NumberRange::position);
    h = JointFile::real(block, "h", NumberRange::size);
    material = JointFile::baseSteel(block);
}

BackingPlate::BackingPlate(BackingPlate const& other)
    : Component(other.name()), t(other.t), posz(other.posz), h(other.h), material(other.material) {}

bool BackingPlate::isRow(BoltRow const* row) const { return lowerEdge() < row->posz && row->posz < upperEdge(); }

XMLBlock* BackingPlate::getXMLBlock() const {
    XMLBlock* block = new XMLBlock("backingplate");
    block->addTag("material", new XMLBlock::CValue(material ? material->name : std::string()));
    block->addTag("t", new XMLBlock::FValue(t));
    block->addTag("h", new XMLBlock::FValue(h));
    block->addTag("posz", new XMLBlock::FValue(posz));
    return block;
}
