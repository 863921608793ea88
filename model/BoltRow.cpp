// Bolt rows of two and four bolts: data, file element, bolt resistances and the values
// the calculation writes into a row.

#include "model/BoltRow.h"

#include <limits>

#include "base/Constants.h"
#include "base/NumberRange.h"
#include "base/Text.h"
#include "files/Bolt.h"
#include "files/BoltSteel.h"
#include "files/FileError.h"
#include "files/JointFile.h"
#include "files/Profile.h"
#include "files/XMLBlock.h"
#include "model/BaseModel.h"
#include "model/ContextMenu.h"
#include "model/Editing.h"
#include "model/Workspace.h"

// None of these classes has a map of its own, so ID_CHANGE and ID_DELETE reach Component's map.
// Its handlers are virtual, so a row's overrides run.
FXIMPLEMENT(BoltRow, Component, nullptr, 0)
FXIMPLEMENT(TwoBoltRow, BoltRow, nullptr, 0)
FXIMPLEMENT(FourBoltRow, BoltRow, nullptr, 0)

const double BoltRow::holediffs[3] = {0.03, 0.2, 0.3};

namespace {

// This text serves both as the constructor's first label and as the start of the label relabel
// builds.
const char* const rowText = "Schraubenreihe";
// Before the T-stubs report theirs, any effective length they find is the smaller one.
const double noEffectiveLength = 1e9;

XMLBlock* rowBlock(const BoltRow& row) {
    // These are the tags both row kinds share. A missing grade or bolt is written as an empty
    // name, and "numbers" comes from the virtual count (2 or 4). rowFactory reads every tag back
    // by name, so their order does not matter to it.
    XMLBlock* block = new XMLBlock("boltrow");
    block->addTag("material", new XMLBlock::CValue(row.material ? row.material->name : std::string()));
    block->addTag("bolt", new XMLBlock::CValue(row.bolt ? row.bolt->name : std::string()));
    block->addTag("numbers", new XMLBlock::IValue(row.numberOfBolts()));
    block->addTag("posz", new XMLBlock::FValue(row.posz));
    return block;
}

void appendHoles(std::vector<ProfileHole>& holes, int count, double d0, Profile const* profile) {
    // Adds one hole per bolt, each at the profile's upper flange centre with its flange thickness
    // and diameter d0. The profile must not be null.
    for (int i = 0; i < count; ++i)
        holes.emplace_back(profile->upperFlangeCenter(), profile->flangeThickness(), d0);
}

}  // namespace

BoltRow::BoltRow(BoltSteel const* material, Bolt const* bolt, double posz, double holediff, BaseModel* model)
    : Component(rowText), material(material), bolt(bolt), posz(posz), holediff(holediff), model(model) {}

// A plain row has no horizontal position. A NaN makes every comparison with it false.
double BoltRow::posY() const { return std::numeric_limits<double>::quiet_NaN(); }

// The bolt must be set. For example, with d = 2.0 and holediff 0.2 the hole diameter is 2.2 cm.
double BoltRow::d0() const { return bolt->d + holediff; }

// Row index 2 gives "Reihe 3".
std::string BoltRow::shortName() const { return "Reihe " + std::to_string(number()); }

void BoltRow::relabel() {
    // 0.0 + ..., so that a row on the axis shows as z = 0, not -0.
    setLabel(Text::format("%s %d (z = %.0f mm)", rowText, number(), 0.0 + posz * mmPerCm));
}

void BoltRow::setleffColumn(double x) {
    // Keeps the smallest length any T-stub reports. For example, reports of 30, 25 and 28 leave
    // 25.
    if (x < leffColumn) leffColumn = x;
}

void BoltRow::setleffBeam(double x) {
    if (x < leffBeam) leffBeam = x;
}

void BoltRow::resetStiffnessValues() {
    mColumn = 0;
    mBeam = 0;
    tColumnFlange = 0;
    tEndPlate = 0;
    // Reset to 1e9 so that the first report of a new calculation always replaces the value.
    // Without this, a length from the last calculation would cap the new one.
    leffColumn = noEffectiveLength;
    leffBeam = noEffectiveLength;
}

TwoBoltRow::TwoBoltRow(BoltSteel const* material, Bolt const* bolt, double posz, double posy1, bool bendingmoment,
                       double holediff, BaseModel* model)
    : BoltRow(material, bolt, posz, holediff, model), posy1(posy1) {
    // bendingmoment belongs to the base class but is not a parameter of its constructor, so it is
    // set in the body.
    this->bendingmoment = bendingmoment;
}

TwoBoltRow::TwoBoltRow(TwoBoltRow const& other, BaseModel* model)
    : TwoBoltRow(other.material, other.bolt, other.posz, other.posy1, other.bendingmoment, other.holediff, model) {}

void TwoBoltRow::getProfileHoles(std::vector<ProfileHole>& holes, Profile const* profile) const {
    appendHoles(holes, numberOfBolts(), d0(), profile);
}

XMLBlock* TwoBoltRow::getXMLBlock() const {
    XMLBlock* block = rowBlock(*this);
    block->addTag("posy1", new XMLBlock::FValue(posy1));
    // Written as 1 or 0. rowFactory treats any nonzero value as true.
    block->addTag("bendingmoment", new XMLBlock::IValue(bendingmoment ? 1 : 0));
    block->addTag("holediff", new XMLBlock::FValue(holediff));
    return block;
}

FourBoltRow::FourBoltRow(BoltSteel const* material, Bolt const* bolt, double posz, double posy1, double posy2,
                         bool bendingmoment, double holediff, BaseModel* model)
    : BoltRow(material, bolt, posz, holediff, model), posy1(posy1), posy2(posy2) {
    // As in the two-bolt row, the base member is set after construction.
    this->bendingmoment = bendingmoment;
}

FourBoltRow::FourBoltRow(FourBoltRow const& other, BaseModel* model)
    : FourBoltRow(other.material, other.bolt, other.posz, other.posy1, other.posy2, other.bendingmoment,
                  other.holediff, model) {}

void FourBoltRow::getProfileHoles(std::vector<ProfileHole>& holes, Profile const* profile) const {
    appendHoles(holes, numberOfBolts(), d0(), profile);
}

XMLBlock* FourBoltRow::getXMLBlock() const {
    XMLBlock* block = rowBlock(*this);
    block->addTag("posy1", new XMLBlock::FValue(posy1));
    block->addTag("posy2", new XMLBlock::FValue(posy2));
    block->addTag("bendingmoment", new XMLBlock::IValue(bendingmoment ? 1 : 0));
    block->addTag("holediff", new XMLBlock::FValue(holediff));
    return block;
}

BoltRow* rowFactory(XMLBlock* element, BaseModel* model) {
    // Only rows of two or four bolts exist; a row of the file that is neither refuses the file,
    // since leaving it out would check a joint the user never described.
    int numbers = JointFile::integer(element, "numbers");
    // The bolt count is checked before any other tag is read, so an impossible count is the error
    // reported even when other tags are also bad.
    if (numbers != 2 && numbers != 4)
        throw FileError("Schraubenanzahl '" + std::to_string(numbers) + "' ist nicht moeglich, nur 2 oder 4 (" +
                        JointFile::path(element) + "/numbers)");
    BoltSteel const* material = JointFile::boltSteel(element);
    Bolt const* bolt = JointFile::bolt(element);
    double posz = JointFile::real(element, "posz", NumberRange::position);
    double posy1 = JointFile::real(element, "posy1", NumberRange::partSize);
    bool bendingmoment = JointFile::integer(element, "bendingmoment") != 0;
    double holediff = JointFile::real(element, "holediff", NumberRange::gap);
    // A two-bolt row never reads posy2, so a file may leave it out.
    if (numbers == 2) return new TwoBoltRow(material, bolt, posz, posy1, bendingmoment, holediff, model);
    double posy2 = JointFile::real(element, "posy2", NumberRange::partSize);
    // The outer bolts lie outside the inner ones; on one spot (as the dialog can place them) they are
    // calculated and reported by the hole distance check.
    if (posy2 < posy1)
        throw FileError("Wert '" + numberText(posy2) + "' muss mindestens posy1 (" + numberText(posy1) + ") sein (" +
                        JointFile::path(element) + "/posy2)");
    return new FourBoltRow(material, bolt, posz, posy1, posy2, bendingmoment, holediff, model);
}

// At most maxBoltRows rows: 20 rows are allowed, 21 are not.
bool boltRowsAllowed(std::size_t count) { return count <= maxBoltRows; }

std::string tooManyBoltRows() {
    return "Mehr als " + std::to_string(maxBoltRows) + " Schraubenreihen in einer Variante sind nicht moeglich";
}

// The menu is titled with the item's name followed by a colon.
void BoltRow::doRightClick(FX::FXObject*, int x, int y) {
    showPartMenu(this, name() + ":", Editing::BoltRowDialog, true, x, y);
}

long BoltRow::onChange(FX::FXObject*, FX::FXSelector, void*) {
    // Returns 1 so the message counts as handled even when the row has no variant.
    if (BaseModel* variant = model) variant->editPart(Editing::BoltRowDialog, this);
    return 1;
}

// No confirmation: the variant lets go of the part (which frees it) and is recalculated.
long BoltRow::onDelete(FX::FXObject*, FX::FXSelector, void*) {
    // The variant is held in a local because removeBoltRow frees the row. After that call no
    // member of this row may be read.
    BaseModel* variant = model;
    if (!variant) return 1;
    variant->removeBoltRow(this);
    // The document is marked changed only after the removal has run.
    if (workspace) workspace->documentChanged();
    return 1;
}
