// The haunch under the beam: its data and file element.

#include "model/Haunch.h"

#include <cmath>

#include "base/NumberRange.h"
#include "files/BaseSteel.h"
#include "files/JointFile.h"
#include "files/XMLBlock.h"
#include "model/BaseModel.h"
#include "model/ContextMenu.h"
#include "model/Editing.h"
#include "model/Workspace.h"

// Registers Haunch with FOX's metaclass as a subclass of Component, with no message map of its
// own.
FXIMPLEMENT(Haunch, Component, nullptr, 0)

namespace {
const char* const haunchText = "Voute";
// Used for the upright angle and the degree conversion below.
const double pi = 3.14159265358979323846;
}  // namespace

// Stores the sizes as given; the steel and the beam are only pointed to.
Haunch::Haunch(double h, double w, double b, double tw, double tf, BaseSteel const* steel, Beam const* beam)
    : Component(haunchText), h(h), w(w), b(b), tw(tw), tf(tf), material(steel), beam(beam) {}

// h and b are checked against the part size range, w against the gap range, tw and tf against the
// thickness range.
Haunch::Haunch(XMLBlock* block, Beam const* beam) : Component(haunchText), beam(beam) {
    h = JointFile::real(block, "h", NumberRange::partSize);
    w = JointFile::real(block, "w", NumberRange::gap);
    b = JointFile::real(block, "b", NumberRange::partSize);
    tw = JointFile::real(block, "tw", NumberRange::partThickness);
    tf = JointFile::real(block, "tf", NumberRange::partThickness);
    material = JointFile::baseSteel(block);
}

Haunch::Haunch(Haunch const& other)
    : Component(other.name()),
      h(other.h),
      w(other.w),
      b(other.b),
      tw(other.tw),
      tf(other.tf),
      material(other.material),
      beam(other.beam) {}

// A haunch of no length stands upright.
double Haunch::angle() const { return w == 0 ? pi / 2 : std::atan(h / w); }

// For example, h equal to w gives atan(1) = pi/4 and so 45 degrees.
double Haunch::angleDegree() const { return angle() * 180 / pi; }

// Adds half the flange thickness measured vertically: with h = w = 20 and tf = 2, the angle is 45
// degrees and the result is 20 + 2 / (2 · 0.707) = 21.41.
double Haunch::heightAll() const { return h + tf / (2 * std::cos(angle())); }

// With w = 0 the angle is pi/2, sin is 1 and the result is tf / 2.
double Haunch::widthAll() const { return w + tf / (2 * std::sin(angle())); }

// With tf = 2 at 45 degrees this gives 1.41; an upright haunch gives tf itself.
double Haunch::sS() const { return tf * std::sin(angle()); }

// The tag names match those the XMLBlock constructor reads.
XMLBlock* Haunch::getXMLBlock() const {
    XMLBlock* block = new XMLBlock("haunch");
    block->addTag("material", new XMLBlock::CValue(material ? material->name : std::string()));
    block->addTag("tf", new XMLBlock::FValue(tf));
    block->addTag("tw", new XMLBlock::FValue(tw));
    block->addTag("w", new XMLBlock::FValue(w));
    block->addTag("h", new XMLBlock::FValue(h));
    block->addTag("b", new XMLBlock::FValue(b));
    return block;
}

void Haunch::doRightClick(FX::FXObject*, int x, int y) {
    showPartMenu(this, "Voute:", Editing::HaunchDialog, true, x, y);
}

// Without an owning variant nothing is edited.
long Haunch::onChange(FX::FXObject*, FX::FXSelector, void*) {
    if (BaseModel* variant = BaseModel::owning(this)) variant->editPart(Editing::HaunchDialog, this);
    return 1;
}

// No confirmation: the variant lets go of the part (which frees it) and is recalculated.
long Haunch::onDelete(FX::FXObject*, FX::FXSelector, void*) {
    BaseModel* variant = BaseModel::owning(this);
    // A haunch outside every variant is left as it is.
    if (!variant) return 1;
    variant->removeHaunch(this);
    if (workspace) workspace->documentChanged();
    return 1;
}
