// Beam and column: profile, steel and type of proof, their file elements.

#include "model/Girder.h"
#include "base/NumberRange.h"
#include "base/Text.h"
#include "files/BaseSteel.h"
#include "files/JointFile.h"
#include "files/Profile.h"
#include "files/XMLBlock.h"
#include "model/ContextMenu.h"
#include "model/Editing.h"
#include "model/Joint.h"
#include "model/RootItem.h"
#include "model/Workspace.h"

// Beam and Column are registered as FOX classes derived from Girder, which derives from Component.
FXIMPLEMENT(Girder, Component, nullptr, 0)
FXIMPLEMENT(Beam, Girder, nullptr, 0)
FXIMPLEMENT(Column, Girder, nullptr, 0)

namespace {

// The file's texts of the type of proof.
const char* const plasticText = "plastic";
// typeOfProof compares exactly with plasticText, so any other text, including an empty or missing
// tag, reads as elastic.
const char* const elasticText = "elastic";

const char* const beamText = "Traeger";
const char* const columnText = "Stuetze";
// The column is always written under this element name, while the beam keeps the name it was read
// with.
const char* const columnElement = "column";
// The frame data of the members, optional tags that older versions pass over.
const char* const spanTag = "span";
const char* const bracedTag = "braced";
const char* const storeyHeightTag = "storeyheight";

// The part that beam and column elements share. A member without steel or profile writes an empty
// name for it.
XMLBlock* memberBlock(const char* element, const Girder& member) {
    XMLBlock* block = new XMLBlock(element);
    block->addTag("typeofproof", new XMLBlock::CValue(Girder::typeofProof(member.typeofproof)));
    block->addTag("material", new XMLBlock::CValue(member.material ? member.material->name : std::string()));
    block->addTag("profile", new XMLBlock::CValue(member.section ? member.section->name : std::string()));
    return block;
}

// In the order of the file: type of proof, steel, profile.
void readMember(const XMLBlock* block, Girder& member) {
    const char* proofText = block->cTag("typeofproof");
    member.typeofproof = Girder::typeOfProof(proofText ? proofText : "");
    member.material = JointFile::baseSteel(block);
    member.section = JointFile::profile(block);
}

}  // namespace

Girder::Girder(const char* text, Profile const* profile, BaseSteel const* steel, TypeOfProof typeofproof)
    : Component(text), section(profile), material(steel), typeofproof(typeofproof) {}

Girder::TypeOfProof Girder::typeOfProof(const std::string& text) {
    return text == plasticText ? TypeOfProof::plastic : TypeOfProof::elastic;
}

const char* Girder::typeofProof(TypeOfProof value) { return value == TypeOfProof::plastic ? plasticText : elasticText; }

Beam::Beam(Profile const* profile, BaseSteel const* steel, TypeOfProof typeofproof, const char* elementName)
    : Girder(beamText, profile, steel, typeofproof), elementName(elementName ? elementName : "") {}

// It starts elastic, with no profile and no steel; readMember then sets all three from the
// element.
Beam::Beam(XMLBlock* block) : Girder(beamText, nullptr, nullptr, TypeOfProof::elastic), elementName(block->name()) {
    readMember(block, *this);
    // Optional: files without the frame data read as before.
    if (block->existsTag(spanTag)) {
        span = JointFile::real(block, spanTag, NumberRange::memberLength);
        // braced is read only together with span, so a file with braced but no span leaves it at
        // its default. Any nonzero integer counts as braced.
        braced = JointFile::integer(block, bracedTag) != 0;
    }
}

Beam::Beam(Beam const& other)
    : Girder(other.name().c_str(), other.section, other.material, other.typeofproof),
      viewXStart(other.viewXStart),
      viewXEnd(other.viewXEnd),
      elementName(other.elementName),
      span(other.span),
      braced(other.braced) {}

// A beam made with an empty or null element name is written as "beam1".
XMLBlock* Beam::getXMLBlock() const {
    XMLBlock* block = memberBlock(elementName.empty() ? "beam1" : elementName.c_str(), *this);
    // Written only when known, so that a joint without frame data is written as before.
    if (span > 0) {
        block->addTag(spanTag, new XMLBlock::FValue(span));
        block->addTag(bracedTag, new XMLBlock::IValue(braced ? 1 : 0));
    }
    return block;
}

Column::Column(Profile const* profile, BaseSteel const* steel, TypeOfProof typeofproof)
    : Girder(columnText, profile, steel, typeofproof) {}

Column::Column(XMLBlock* block) : Girder(columnText, nullptr, nullptr, TypeOfProof::elastic) {
    readMember(block, *this);
    // Without the tag the storey height keeps its default; getXMLBlock writes it back only when it
    // is above zero.
    if (block->existsTag(storeyHeightTag)) storeyHeight = JointFile::real(block, storeyHeightTag, NumberRange::memberLength);
}

// The copy keeps the label, beta, the storey height and the view positions.
Column::Column(Column const& other)
    : Girder(other.name().c_str(), other.section, other.material, other.typeofproof),
      beta(other.beta),
      storeyHeight(other.storeyHeight),
      viewZBottom(other.viewZBottom),
      viewZTop(other.viewZTop) {}

XMLBlock* Column::getXMLBlock() const {
    XMLBlock* block = memberBlock(columnElement, *this);
    if (storeyHeight > 0) block->addTag(storeyHeightTag, new XMLBlock::FValue(storeyHeight));
    return block;
}

void Girder::doRightClick(FX::FXObject*, int x, int y) {
    bool enabled = editing && editing->hasDialog(Editing::ProfileDialog);
    // The caption reads "Profil: " plus the profile name, or just "Profil: " without one. The menu
    // offers no delete, because members cannot be removed.
    showContextMenu(Text::format("Profil: %s", section ? section->name.c_str() : ""),
                    {{"Aendern ...", this, ID_CHANGE, enabled}}, x, y);
}

// Beam and column belong to every variant: an accepted change recalculates the whole joint.
long Girder::onChange(FX::FXObject*, FX::FXSelector, void*) {
    // The active variant, or none, goes both to the dialog and to the joint's recalculation.
    BaseModel* shown = workspace ? workspace->activeModel() : nullptr;
    // With no editing interface, or a cancelled dialog, nothing changes, and the message still
    // counts as handled.
    if (!editing || !editing->changePart(Editing::ProfileDialog, this, shown)) return 1;
    // A member that RootItem cannot trace to a joint is changed but not recalculated.
    if (Joint* joint = RootItem::jointOf(this)) joint->changed(shown);
    return 1;
}
