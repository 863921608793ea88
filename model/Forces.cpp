// Internal forces of a member: the values, the moment at the other member's face and the file element.

#include "model/Forces.h"

#include "base/NumberRange.h"
#include "files/JointFile.h"
#include "files/XMLBlock.h"
#include "model/ContextMenu.h"
#include "model/Editing.h"
#include "model/Joint.h"
#include "model/RootItem.h"
#include "model/Workspace.h"

FXIMPLEMENT(Forces, Component, nullptr, 0)

Forces::Forces() {}

Forces::Forces(double msd, double nsd, double vsd, double distance, const char* label, const char* elementName)
    : Component(label),
      msd(msd),
      nsd(nsd),
      vsd(vsd),
      nsdCut(nsd),
      vsdCut(vsd),
      distance(distance),
      elementName(elementName ? elementName : "") {
    recalc();
}

Forces::Forces(XMLBlock* block, double distance, const char* label)
    : Component(label), distance(distance), elementName(block->name()) {
    msd = JointFile::real(block, "msd", NumberRange::moment);
    nsd = JointFile::real(block, "nsd", NumberRange::force);
    vsd = JointFile::real(block, "vsd", NumberRange::force);
    nsdCut = nsd;
    vsdCut = vsd;
    recalc();
}

Forces::Forces(const char* label) : Component(label) {}

Forces::Forces(Forces const& other)
    : Component(other.name()),
      msd(other.msd),
      nsd(other.nsd),
      vsd(other.vsd),
      msdCut(other.msdCut),
      nsdCut(other.nsdCut),
      vsdCut(other.vsdCut),
      distance(other.distance) {}

Forces::Forces(Forces* other, double distance)
    : Component(other->name()),
      msd(other->msd),
      nsd(other->nsd),
      vsd(other->vsd),
      nsdCut(other->nsd),
      vsdCut(other->vsd),
      distance(distance),
      elementName(other->elementName) {
    recalc();
}

// The moment moves from the other member's axis to its face, half that member's depth away.
void Forces::recalc() { msdCut = msd - vsd * distance * 0.5; }

void Forces::recalc(double d) {
    distance = d;
    recalc();
}

XMLBlock* Forces::getXMLBlock() const {
    XMLBlock* block = new XMLBlock(elementName.c_str());
    block->addTag("msd", new XMLBlock::FValue(msd));
    block->addTag("vsd", new XMLBlock::FValue(vsd));
    block->addTag("nsd", new XMLBlock::FValue(nsd));
    return block;
}

// The forces of the column below the joint are derived from the others and cannot be changed.
void Forces::doRightClick(FX::FXObject*, int x, int y) {
    if (!editable) return;
    bool enabled = editing && editing->hasDialog(Editing::ForcesDialog);
    showContextMenu("Schnittgroessen", {{"Aendern ...", this, ID_CHANGE, enabled}}, x, y);
}

long Forces::onChange(FX::FXObject*, FX::FXSelector, void*) {
    if (!editable) return 1;
    BaseModel* shown = workspace ? workspace->activeModel() : nullptr;
    if (!editing || !editing->changePart(Editing::ForcesDialog, this, shown)) return 1;
    if (Joint* joint = RootItem::jointOf(this)) joint->changed(shown);
    return 1;
}
