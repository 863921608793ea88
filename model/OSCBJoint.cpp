// The one-sided beam-to-column joint: reading and writing it, its tree, its variants and their parts.

#include "model/OSCBJoint.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

#include "base/NumberRange.h"
#include "base/Text.h"
#include "files/FileError.h"
#include "files/JointFile.h"
#include "files/Profile.h"
#include "files/XMLBlock.h"
#include "model/BackingPlate.h"
#include "model/BoltRow.h"
#include "model/BoltRowRootItem.h"
#include "model/ContextMenu.h"
#include "model/Editing.h"
#include "model/EndPlate.h"
#include "model/ErrorItem.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/RootItem.h"
#include "model/TStubItem.h"
#include "model/TStubRootItem.h"
#include "model/WebPlate.h"
#include "model/Weld.h"
#include "model/WeldRootItem.h"
#include "model/Workspace.h"

// Routes the variant's command messages to their handlers. The insert menu built in menu() and the
// context menu from doRightClick send these IDs with SEL_COMMAND, and FOX calls the matching onCmd
// method.
FXDEFMAP(OSCBJoint::Model) OSCBJointModelMap[] = {
    FXMAPFUNC(FX::SEL_COMMAND, OSCBJoint::Model::ID_NEWMODEL, OSCBJoint::Model::onCmdNewModel),
    FXMAPFUNC(FX::SEL_COMMAND, OSCBJoint::Model::ID_NEWBOLTROW, OSCBJoint::Model::onCmdNewBoltRow),
    FXMAPFUNC(FX::SEL_COMMAND, OSCBJoint::Model::ID_NEWSTIFFENER, OSCBJoint::Model::onCmdNewStiffener),
    FXMAPFUNC(FX::SEL_COMMAND, OSCBJoint::Model::ID_NEWHAUNCH, OSCBJoint::Model::onCmdNewHaunch),
    FXMAPFUNC(FX::SEL_COMMAND, OSCBJoint::Model::ID_NEWWEBPLATE, OSCBJoint::Model::onCmdNewWebPlate),
    FXMAPFUNC(FX::SEL_COMMAND, OSCBJoint::Model::ID_NEWBACKINGPLATE, OSCBJoint::Model::onCmdNewBackingPlate),
    FXMAPFUNC(FX::SEL_COMMAND, OSCBJoint::Model::ID_DELETEMODEL, OSCBJoint::Model::onCmdDeleteModel),
    FXMAPFUNC(FX::SEL_COMMAND, OSCBJoint::Model::ID_RENAMEMODEL, OSCBJoint::Model::onCmdRenameModel),
    FXMAPFUNC(FX::SEL_COMMAND, OSCBJoint::Model::ID_COPYMODEL, OSCBJoint::Model::onCmdCopyModel),
};

// Registers both classes with FOX: the variant with BaseModel as its base and the map above, and
// the result with no map of its own, so its messages go to Result's handling.
FXIMPLEMENT(OSCBJoint::Model, BaseModel, OSCBJointModelMap, ARRAYNUMBER(OSCBJointModelMap))
FXIMPLEMENT(OSCBJoint::OSCBResult, Result, nullptr, 0)

namespace {

const char* const rootText = "Einseitige Traeger-Stuetzen-Verbindung";
const char* const forcesText = "Einwirkungen";
// Written as the configuration tag at the top of every file this joint saves.
const char* const configurationText = "onesidecolumnbeamjoint";
// Used for the beam and column elements of the file, for the two force sets under "forces", and
// for the force sets inside each load case.
const char* const beamElement = "beam1";
const char* const columnElement = "column";
const char* const modelElement = "model";
const char* const endPlateElement = "endplate1";
// The name "Neues Modell" proposes, numbered when a variant has it already.
const char* const newModelName = "Modell";
const char* const nameRefusedTitle = "Modellname";
// The view range of the column stub in the 3D view (cm).
const double viewColumnBottom = -70;
const double viewColumnTop = 70;

// Without a workspace there is no tree, and every method below that needs the tree returns early
// or skips its tree step.
FX::FXTreeList* modelTree() { return workspace ? workspace->modelTree() : nullptr; }

// An exact comparison, so an element must match in case as well as in spelling.
bool named(const XMLBlock* block, const char* name) { return std::strcmp(block->name(), name) == 0; }

const char* const loadCasesElement = "loadcases";
const char* const loadCaseElement = "loadcase";

// A name as the file holds it (of a variant or a load case). An empty name was written as an empty
// element, and a name starting with a digit comes back as a number, whose text is still the name given.
std::string nameText(const XMLBlock* block) {
    // Three cases: the name element is present but has no value, so it yields an empty string; the
    // value is not a character value, so its text is taken as it stands; otherwise JointFile::text
    // reads it.
    int index = block->tagNr("name");
    if (index < 0 && block->child("name")) return std::string();
    if (index >= 0 && !block->cTag(index)) return block->text(index);
    return JointFile::text(block, "name");
}

// The moment is read with the moment range and both forces with the force range; the tags are
// looked up by name, so their order in the file does not matter.
ForceSet readForceSet(const XMLBlock* block) {
    ForceSet f;
    f.msd = JointFile::real(block, "msd", NumberRange::moment);
    f.nsd = JointFile::real(block, "nsd", NumberRange::force);
    f.vsd = JointFile::real(block, "vsd", NumberRange::force);
    return f;
}

// The caller owns the returned block and adds it as a child; readForceSet reads it back by tag
// name, so the order msd, vsd, nsd written here has no effect.
XMLBlock* forceSetBlock(const char* element, const ForceSet& f) {
    XMLBlock* block = new XMLBlock(element);
    block->addTag("msd", new XMLBlock::FValue(f.msd));
    block->addTag("vsd", new XMLBlock::FValue(f.vsd));
    block->addTag("nsd", new XMLBlock::FValue(f.nsd));
    return block;
}

// The element of further load cases, which older versions do not know and skip; refused when it
// holds none, or a load case without a name or with the name of another.
std::vector<LoadCase> readLoadCases(const XMLBlock* list) {
    // Only children named loadcase count; any other child is skipped.
    std::vector<LoadCase> cases;
    for (XMLBlock* block : list->children()) {
        if (!named(block, loadCaseElement)) continue;
        LoadCase c;
        c.name = nameText(block);
        c.beam = readForceSet(JointFile::child(block, beamElement));
        c.column = readForceSet(JointFile::child(block, columnElement));
        cases.push_back(c);
        // The list is checked after each case is added, so the error points at the first case that
        // makes it refusable. For example, if the third case repeats the first one's name, the
        // path ends at the third case's name.
        const std::string refusal = LoadCase::refusal(cases);
        if (!refusal.empty()) throw FileError(refusal + " (" + JointFile::path(block) + "/name)");
    }
    // A loadcases element with no load case in it is refused, with the path of the list itself.
    if (cases.empty()) throw FileError(LoadCase::refusal(cases) + " (" + JointFile::path(list) + ")");
    return cases;
}

// Copies only the three design values out of a forces item into a plain set.
ForceSet forceSetOf(const Forces* f) {
    ForceSet set;
    set.msd = f->msd;
    set.nsd = f->nsd;
    set.vsd = f->vsd;
    return set;
}

// The cut values are reset to the new forces before recalc derives the rest, so no value from the
// old load case stays behind.
void takeForceSet(Forces* f, const ForceSet& set) {
    f->msd = set.msd;
    f->nsd = f->nsdCut = set.nsd;
    f->vsd = f->vsdCut = set.vsd;
    f->recalc();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The joint

OSCBJoint::OSCBJoint(Beam* beam, Column* column, Forces* beamForces, Forces* columnForces)
    : beamForces(beamForces), columnForces(columnForces), beam(beam), column(column) {
    // The file knows the two sets of forces by these element names only.
    if (beamForces->elementName.empty()) beamForces->elementName = beamElement;
    if (columnForces->elementName.empty()) columnForces->elementName = columnElement;
    // The wizard's joint has no variants yet, so only the members and forces go into the tree.
    setUpDirect();
}

// The members get their values only in setUpXML; a file that is refused there makes the
// constructor throw.
OSCBJoint::OSCBJoint(XMLBlock* root) { setUpXML(root); }

// Beta and the view range are the same fixed values that setUpXML sets for a joint read from a
// file.
void OSCBJoint::setUpDirect() {
    column->beta = 1.0;
    column->viewZBottom = viewColumnBottom;
    column->viewZTop = viewColumnTop;
    buildTree();
}

void OSCBJoint::setUpXML(XMLBlock* root) {
    // The whole file is read before anything goes into the model tree: a refused file leaves
    // nothing behind, and what was built is freed here.
    std::unique_ptr<Beam> newBeam(new Beam(JointFile::child(root, beamElement)));
    // Each force set is given the other member's profile height, as NewJoint::build does, so the
    // forces act at that member's axis.
    std::unique_ptr<Column> newColumn(new Column(JointFile::child(root, columnElement)));
    XMLBlock* forces = JointFile::child(root, "forces");
    std::unique_ptr<Forces> newBeamForces(
        new Forces(JointFile::child(forces, beamElement), newColumn->profile()->height(), "Traeger"));
    std::unique_ptr<Forces> newColumnForces(
        new Forces(JointFile::child(forces, columnElement), newBeam->profile()->height(), "Stuetze oben"));
    std::vector<LoadCase> cases;
    // The loadcases element is optional: a file without it keeps the single case read from the
    // forces element.
    if (XMLBlock* list = root->child(loadCasesElement)) cases = readLoadCases(list);
    ProjectData newProject = ProjectData::read(root);
    // Variants read so far are held in unique_ptrs, so a throw from a later variant or from the
    // name check frees them together with the members.
    std::vector<std::unique_ptr<Model>> newModels;
    // Two variants of one name could not be told apart in any output.
    std::set<std::string> names;
    for (XMLBlock* block : root->children()) {
        if (!named(block, modelElement)) continue;
        // Each variant gets the still-owned beam and column by raw pointer; they stay valid
        // because ownership passes to the joint below.
        newModels.emplace_back(new Model(block, newBeam.get(), newColumn.get(), this));
        // Curve numbers follow the order in the file: the first variant gets 0, the second 1.
        newModels.back()->curveNumber = static_cast<int>(newModels.size()) - 1;
        // The new variant is already held in newModels when the duplicate is found, so the throw
        // frees it as well.
        if (!names.insert(newModels.back()->getName()).second)
            throw FileError(std::string(duplicateName) + ": '" + JointFile::quote(newModels.back()->getName()) +
                            "' (" + JointFile::path(block) + "/name)");
    }

    // From here on the joint takes over what was read: release moves ownership from the
    // unique_ptrs to the joint's members.
    project = newProject;
    beam = newBeam.release();
    column = newColumn.release();
    beamForces = newBeamForces.release();
    columnForces = newColumnForces.release();
    // The first load case overwrites the forces just read from the forces element, so when both
    // are present the loadcases element decides.
    if (!cases.empty()) setLoadCases(cases);
    for (std::unique_ptr<Model>& model : newModels) models.push_back(model.release());

    // The tree is built first, and beta is set before any variant is calculated; the view range is
    // set before the scenes are built, which read it.
    buildTree();
    column->beta = 1.0;
    for (BaseModel* model : models) model->calc();
    column->viewZBottom = viewColumnBottom;
    column->viewZTop = viewColumnTop;
    // Scenes are built in reverse order, ending with the first variant, which setScene then makes
    // the one shown.
    for (auto model = models.rbegin(); model != models.rend(); ++model) (*model)->buildGLCanvas();
    if (!models.empty()) models.front()->setScene();
}

// Builds the joint's part of the tree: the root item, column, beam, and a forces group holding the
// beam forces, the upper column forces and the derived lower column forces.
void OSCBJoint::buildTree() {
    FX::FXTreeList* tree = modelTree();
    if (!tree) return;
    rootItem = new RootItem(rootText, this);
    tree->appendItem(nullptr, rootItem);
    tree->appendItem(rootItem, column);
    tree->appendItem(rootItem, beam);
    forcesItem = tree->appendItem(rootItem, new Component(forcesText));
    tree->appendItem(forcesItem, beamForces);
    tree->appendItem(forcesItem, columnForces);
    // The lower column forces are computed from the two input sets and only shown, so the user
    // cannot edit them.
    columnBottomForces = result(columnForces, beamForces);
    columnBottomForces->editable = false;
    tree->appendItem(forcesItem, columnBottomForces);
    tree->expandTree(rootItem);
    tree->expandTree(forcesItem);
    // Each variant appends its own item at the top level, after the joint's root.
    for (BaseModel* model : models) model->buildTree(nullptr);
}

// Writes configuration, project data, beam, column, forces, load cases and variants in this order;
// the caller owns the returned block.
XMLBlock* OSCBJoint::getXMLBlock() const {
    XMLBlock* root = new XMLBlock("joint");
    root->addTag("configuration", new XMLBlock::CValue(configurationText));
    // Without project data the file stays as files were before there was any.
    if (XMLBlock* data = project.getXMLBlock()) root->addChild(data);
    root->addChild(beam->getXMLBlock());
    root->addChild(column->getXMLBlock());
    XMLBlock* forces = new XMLBlock("forces");
    forces->addChild(beamForces->getXMLBlock());
    forces->addChild(columnForces->getXMLBlock());
    root->addChild(forces);
    // A joint with only the first load case, under its usual name, is written as before there were any.
    if (!furtherLoadCases.empty() || firstLoadCaseName != LoadCase::firstName) {
        XMLBlock* list = new XMLBlock(loadCasesElement);
        for (const LoadCase& c : loadCases()) {
            XMLBlock* block = new XMLBlock(loadCaseElement);
            block->addTag("name", new XMLBlock::CValue(c.name));
            block->addChild(forceSetBlock(beamElement, c.beam));
            block->addChild(forceSetBlock(columnElement, c.column));
            list->addChild(block);
        }
        root->addChild(list);
    }
    for (BaseModel* model : models) root->addChild(model->getXMLBlock());
    return root;
}

// The first case always comes from the joint's current forces items and its stored name, so the
// list never has fewer than one case; a missing forces item leaves that side at the defaults of
// ForceSet.
std::vector<LoadCase> OSCBJoint::loadCases() const {
    std::vector<LoadCase> cases;
    LoadCase first;
    first.name = firstLoadCaseName;
    if (beamForces) first.beam = forceSetOf(beamForces);
    if (columnForces) first.column = forceSetOf(columnForces);
    cases.push_back(first);
    cases.insert(cases.end(), furtherLoadCases.begin(), furtherLoadCases.end());
    return cases;
}

// An empty list changes nothing. Otherwise the first case goes into the forces items and the rest
// are kept, so n cases leave n-1 further cases.
void OSCBJoint::setLoadCases(const std::vector<LoadCase>& cases) {
    if (cases.empty()) return;
    firstLoadCaseName = cases.front().name;
    if (beamForces) takeForceSet(beamForces, cases.front().beam);
    if (columnForces) takeForceSet(columnForces, cases.front().column);
    furtherLoadCases.assign(cases.begin() + 1, cases.end());
}

void OSCBJoint::newModel() {
    // The proposed name is free; the dialog may change it and uses nameRefusal to check what the
    // user types.
    std::string name = freeName(newModelName);
    EndPlate* plate = nullptr;
    auto check = [this](const std::string& stored) { return nameRefusal(stored); };
    // Nothing is built when there is no editing support or the user cancels the dialog.
    if (!editing || !editing->askNewModel(name, plate, check)) return;
    newModel(new Model(name, plate, beam, column, this));
    if (workspace) workspace->documentChanged();
}

// The curve number is the count before the push, so it matches the variant's place in models. The
// joint keeps the pointer and makes the new variant the one shown.
void OSCBJoint::newModel(BaseModel* model) {
    model->curveNumber = static_cast<int>(models.size());
    models.push_back(model);
    model->buildTree(nullptr);
    model->calc();
    model->buildGLCanvas();
    model->setScene();
}

// ---------------------------------------------------------------------------------------------
// A variant

OSCBJoint::Model::Model(const std::string& name, EndPlate* endPlate, Beam* beam, Column* column, OSCBJoint* joint)
    : BaseModel(joint, nullptr, name, nullptr), endPlate(endPlate), beam(beam), column(column), owner(joint) {
    // All constructors set plastic distribution, and getXMLBlock always writes plastic, whatever
    // the file held.
    distribution = BoltForceDistribution::plastic;
    // The case forces exist before the result is made, in all three constructors that make a
    // result.
    makeCaseForces();
    result = new OSCBResult(this);
}

OSCBJoint::Model::Model(XMLBlock* block, Beam* beam, Column* column, OSCBJoint* joint)
    : BaseModel(joint, nullptr, nameText(block), nullptr), beam(beam), column(column), owner(joint) {
    distribution = BoltForceDistribution::plastic;
    makeCaseForces();
    try {
        XMLBlock* plate = JointFile::child(block, endPlateElement);
        endPlate = new EndPlate(plate);
        for (XMLBlock* element : plate->children()) {
            if (!named(element, "boltrow")) continue;
            // The limit is checked before each row is added, so the error names the first row that
            // goes beyond it.
            if (!boltRowsAllowed(rows.size() + 1))
                throw FileError(tooManyBoltRows() + " (" + JointFile::path(element) + ")");
            rows.push_back(rowFactory(element, this));
        }
        // The backing plate and haunch are read from inside the end plate, while the web plate and
        // stiffeners are read from the variant element, as getXMLBlock writes them.
        if (XMLBlock* element = plate->child("backingplate")) backingPlate = new BackingPlate(element);
        if (XMLBlock* element = plate->child("haunch")) haunch = new Haunch(element, beam);
        if (XMLBlock* element = block->child("webplate")) webPlate = new WebPlate(element, column);
        for (XMLBlock* element : block->children())
            if (named(element, "stiffener")) stiffeners.push_back(new HStiffener(element, beam, column));
        result = new OSCBResult(this);
    } catch (...) {
        // The destructor does not run for a variant that was never completed.
        discardParts();
        // The error is passed on after the parts read so far are freed, so setUpXML sees the same
        // FileError.
        throw;
    }
}

// The beam, column and owner are shared with the original, and the parts are copied. Bolt rows are
// copied with this variant as their new owner. The name is copied too; onCmdCopyModel gives the
// copy a free name.
OSCBJoint::Model::Model(const Model& other)
    : BaseModel(other.parentJoint, &other, other.modelName, nullptr),
      endPlate(new EndPlate(*other.endPlate)),
      beam(other.beam),
      column(other.column),
      owner(other.owner) {
    distribution = BoltForceDistribution::plastic;
    if (other.haunch) haunch = new Haunch(*other.haunch);
    if (other.webPlate) webPlate = new WebPlate(*other.webPlate);
    if (other.backingPlate) backingPlate = new BackingPlate(*other.backingPlate);
    for (BoltRow* row : other.rows) rows.push_back(row->copy(this));
    for (HStiffener* stiffener : other.stiffeners) stiffeners.push_back(new HStiffener(*stiffener));
    makeCaseForces();
    result = new OSCBResult(this);
}

// Only the load-case forces are made here; the parts keep their member defaults.
OSCBJoint::Model::Model() { makeCaseForces(); }

// The labels are those of the joint's items, which the outlines and findings show.
void OSCBJoint::Model::makeCaseForces() {
    // Each variant has its own three forces items, apart from the joint's items in the tree.
    // Because reset replaces them, a second call frees the first set.
    caseBeam.reset(new Forces("Traeger"));
    caseColumn.reset(new Forces("Stuetze oben"));
    caseColumnBelow.reset(new Forces("Stuetze unten"));
}

OSCBJoint::Model::~Model() {
    // The parts may be gone already (the tree frees children first): only the variant's own
    // calculation data is released here.
    releaseResults();
    // placed is set only by buildTree, so a variant that never entered the tree still owns its
    // parts and frees them here.
    if (!placed) discardParts();
}

// Every pointer is cleared after delete and the lists are emptied, so a later call finds nothing
// left to free.
void OSCBJoint::Model::discardParts() {
    delete endPlate;
    for (BoltRow* row : rows) delete row;
    for (HStiffener* stiffener : stiffeners) delete stiffener;
    delete haunch;
    delete webPlate;
    delete backingPlate;
    delete result;
    endPlate = nullptr;
    rows.clear();
    stiffeners.clear();
    haunch = nullptr;
    webPlate = nullptr;
    backingPlate = nullptr;
    result = nullptr;
}

// With before, the variant is inserted ahead of that top-level item; without it, the variant is
// appended. Its children follow the order that insertComponentIntoTree keeps for later parts.
void OSCBJoint::Model::buildTree(FX::FXTreeItem* before) {
    FX::FXTreeList* tree = modelTree();
    if (!tree) return;
    if (before)
        tree->insertItem(before, nullptr, this);
    else
        tree->appendItem(nullptr, this);
    modelItem = this;
    // From now on the destructor leaves the parts to the tree.
    placed = true;

    tree->appendItem(this, endPlate);
    boltRowRootItem = new BoltRowRootItem(&rows);
    boltRowItem = boltRowRootItem;
    tree->appendItem(endPlate, boltRowRootItem);
    for (BoltRow* row : rows) tree->appendItem(boltRowRootItem, row);
    columnTStubItem = new TStubRootItem(&columnTStubs, true);
    tree->appendItem(endPlate, columnTStubItem);
    endPlateTStubItem = new TStubRootItem(&endPlateTStubs, false);
    tree->appendItem(endPlate, endPlateTStubItem);
    // The weld group lists the end plate's two welds, which are then placed under it as items.
    weldRootItem = new WeldRootItem({endPlate->flangeweld, endPlate->webweld});
    tree->appendItem(endPlate, weldRootItem);
    tree->appendItem(weldRootItem, endPlate->flangeweld);
    tree->appendItem(weldRootItem, endPlate->webweld);
    endPlate->weldsPlaced = true;

    for (HStiffener* stiffener : stiffeners) tree->appendItem(this, stiffener);
    if (webPlate) tree->appendItem(this, webPlate);
    if (backingPlate) tree->appendItem(this, backingPlate);
    if (haunch) tree->appendItem(this, haunch);
    errorItem = new ErrorItem(this);
    tree->appendItem(this, errorItem);
    updateItem();
    tree->appendItem(this, result);

    tree->expandTree(this);
    tree->expandTree(endPlate);
    tree->expandTree(boltRowRootItem);
}

// Bolt rows, the haunch and the backing plate are nested in the end plate element and the rest in
// the variant element, matching what the reading constructor expects. The tag name is kept exactly
// as written for file compatibility.
XMLBlock* OSCBJoint::Model::getXMLBlock() const {
    XMLBlock* block = new XMLBlock(modelElement);
    block->addTag("name", new XMLBlock::CValue(modelName));
    block->addTag("distributionofboldloads", new XMLBlock::CValue("plastic"));
    XMLBlock* plate = endPlate->getXMLBlock();
    block->addChild(plate);
    for (BoltRow* row : rows) plate->addChild(row->getXMLBlock());
    for (HStiffener* stiffener : stiffeners) block->addChild(stiffener->getXMLBlock());
    if (haunch) plate->addChild(haunch->getXMLBlock());
    if (webPlate) block->addChild(webPlate->getXMLBlock());
    if (backingPlate) plate->addChild(backingPlate->getXMLBlock());
    return block;
}

void OSCBJoint::Model::insertComponentIntoTree(Component* part) {
    FX::FXTreeList* tree = modelTree();
    if (!tree || !part) return;
    // The variant's items keep the order stiffeners, web plate, backing plate, haunch, errors.
    FX::FXTreeItem* before = nullptr;
    // Bolt rows always go to the end of their own group, whatever else the variant holds.
    if (dynamic_cast<BoltRow*>(part)) {
        tree->appendItem(boltRowRootItem, part);
        return;
    }
    // The part is placed before the first existing item that must follow it. For example, a new
    // stiffener with no web plate but a backing plate goes before the backing plate. A part of any
    // other kind is not placed.
    if (dynamic_cast<Haunch*>(part))
        before = errorItem;
    else if (dynamic_cast<BackingPlate*>(part))
        before = haunch ? static_cast<FX::FXTreeItem*>(haunch) : errorItem;
    else if (dynamic_cast<WebPlate*>(part))
        before = backingPlate ? static_cast<FX::FXTreeItem*>(backingPlate)
                 : haunch     ? static_cast<FX::FXTreeItem*>(haunch)
                              : errorItem;
    else if (dynamic_cast<HStiffener*>(part))
        before = webPlate       ? static_cast<FX::FXTreeItem*>(webPlate)
                 : backingPlate ? static_cast<FX::FXTreeItem*>(backingPlate)
                 : haunch       ? static_cast<FX::FXTreeItem*>(haunch)
                                : errorItem;
    else
        return;
    tree->insertItem(before, this, part);
}

// A row that is not in the list changes nothing; otherwise it leaves the list and the tree, and
// the variant is calculated and drawn again.
void OSCBJoint::Model::removeBoltRow(BoltRow* row) {
    auto found = std::find(rows.begin(), rows.end(), row);
    if (found == rows.end()) return;
    rows.erase(found);
    if (FX::FXTreeList* tree = modelTree()) tree->removeItem(row);
    reCalc();
    setScene();
}

void OSCBJoint::Model::removeHStiffener(HStiffener* stiffener) {
    auto found = std::find(stiffeners.begin(), stiffeners.end(), stiffener);
    if (found == stiffeners.end()) return;
    stiffeners.erase(found);
    if (FX::FXTreeList* tree = modelTree()) tree->removeItem(stiffener);
    reCalc();
    setScene();
}

// The argument is not used: whichever haunch the variant holds is removed, and the recalculation
// runs even when it held none.
void OSCBJoint::Model::removeHaunch(Haunch*) {
    if (haunch) {
        if (FX::FXTreeList* tree = modelTree()) tree->removeItem(haunch);
        haunch = nullptr;
    }
    reCalc();
    setScene();
}

void OSCBJoint::Model::removeWebPlate(WebPlate*) {
    if (webPlate) {
        if (FX::FXTreeList* tree = modelTree()) tree->removeItem(webPlate);
        webPlate = nullptr;
    }
    reCalc();
    setScene();
}

void OSCBJoint::Model::removeBackingPlate(BackingPlate*) {
    if (backingPlate) {
        if (FX::FXTreeList* tree = modelTree()) tree->removeItem(backingPlate);
        backingPlate = nullptr;
    }
    reCalc();
    setScene();
}

// Without a workspace the variant gets no scene.
void OSCBJoint::Model::buildGLCanvas() {
    if (workspace) setScene(workspace->buildScene(*this));
}

// Example: an upper flange edge at 10 with a plate 2 thick gives an outer clamp of 12. A lower
// flange edge at 8.5 with a 1 thick backing plate under this row gives an inner clamp of 7.5.
void OSCBJoint::Model::setClamping(BoltRow* row) const {
    Profile const* columnProfile = column->profile();
    row->clampOuter = columnProfile->upperFlangeUpperEdge() + endPlate->t;
    row->clampInner = columnProfile->upperFlangeLowerEdge();
    if (backingPlate && backingPlate->isRow(row)) row->clampInner -= backingPlate->t;
}

// These return the variant's own case forces, not the joint's items in the tree; beamForcesItem
// returns the joint's item instead, or null without an owner.
Forces* OSCBJoint::Model::beamForces() const { return caseBeam.get(); }

Forces* OSCBJoint::Model::columnForces() const { return caseColumn.get(); }

Forces* OSCBJoint::Model::columnBelowForces() const { return caseColumnBelow.get(); }

Forces* OSCBJoint::Model::beamForcesItem() const { return owner ? owner->beamForces : nullptr; }

// An index outside the results, for example before any result exists, gives null.
const LoadCaseResult* OSCBJoint::Model::shownLoadCaseResult() const {
    return shownLoadCase < loadCaseResults.size() ? &loadCaseResults[shownLoadCase] : nullptr;
}

// A label appears only when there are at least two load-case results, so a single-case design
// shows none.
std::string OSCBJoint::Model::loadCaseLabel() const {
    const LoadCaseResult* shown = shownLoadCaseResult();
    return loadCaseResults.size() > 1 && shown ? shown->name : std::string();
}

// The first child is taken again after each removal until a group is empty; a group that does not
// exist is skipped.
void OSCBJoint::Model::removeTStubItems() {
    FX::FXTreeList* tree = modelTree();
    if (!tree) return;
    for (FX::FXTreeItem* group : {static_cast<FX::FXTreeItem*>(columnTStubItem), static_cast<FX::FXTreeItem*>(endPlateTStubItem)})
        while (FX::FXTreeItem* child = group ? group->getFirst() : nullptr) tree->removeItem(child);
}

// The item goes into the column group or the end-plate group and is labelled from the rows of its
// T-stub; without a tree or that group nothing is placed and null is returned.
FX::FXTreeItem* OSCBJoint::Model::placeTStubItem(TStub* tstub, bool columnSide,
                                                 const std::vector<BoltRow*>& tstubRows) {
    FX::FXTreeList* tree = modelTree();
    TStubRootItem* group = columnSide ? columnTStubItem : endPlateTStubItem;
    if (!tree || !group) return nullptr;
    return tree->appendItem(group, new TStubItem(tstub, TStubItem::label(tstubRows)));
}

// The flange stiffeners are found from the beam and the counted haunch; every other stiffener is
// labelled as elsewhere, and without a beam all of them are.
void OSCBJoint::Model::labelParts() {
    for (BoltRow* row : rows) row->relabel();
    HStiffener* upper = nullptr;
    HStiffener* lower = nullptr;
    if (beam) Joint::getFlangeStiffener(upper, lower, stiffeners, beam, counted.haunch);
    for (HStiffener* stiffener : stiffeners)
        stiffener->relabel(stiffener == upper ? HStiffener::Place::upperFlange
                           : stiffener == lower ? HStiffener::Place::lowerFlange
                                                : HStiffener::Place::elsewhere);
}

// A variant with no bolt rows has no tension row.
bool OSCBJoint::Model::hasTensionRow() const {
    for (BoltRow* row : rows)
        if (row->bendingmoment) return true;
    return false;
}

OSCBJoint::OSCBResult::OSCBResult(OSCBJoint::Model* model) : Result(model), variant(model) {}

// ---------------------------------------------------------------------------------------------
// A variant's commands

namespace {

// One insert-menu entry: its text, the command it sends, and the dialog that editing must offer
// for the entry to be enabled.
struct InsertEntry {
    const char* text;
    FX::FXSelector id;
    Editing::Dialog dialog;
};

// The order must match the present array in menu(), whose third to fifth places stand for the
// haunch, web plate and backing plate.
const InsertEntry insertEntryTable[] = {
    {"Schraubenreihe einfuegen ..", OSCBJoint::Model::ID_NEWBOLTROW, Editing::BoltRowDialog},
    {"Steife einfuegen ..", OSCBJoint::Model::ID_NEWSTIFFENER, Editing::StiffenerDialog},
    {"Voute einfuegen ..", OSCBJoint::Model::ID_NEWHAUNCH, Editing::HaunchDialog},
    {"Zusaetzliches Stegblech einfuegen ..", OSCBJoint::Model::ID_NEWWEBPLATE, Editing::WebPlateDialog},
    {"Unterlagsblech einfuegen ..", OSCBJoint::Model::ID_NEWBACKINGPLATE, Editing::BackingPlateDialog},
};

// Used after a variant may have been freed, because it touches no member of the variant.
void documentChanged() {
    if (workspace) workspace->documentChanged();
}

}  // namespace

// The pane is made on the first call, and only once editing can give it an owner window; the
// enabled state of each entry is set again on every call.
FX::FXMenuPane* OSCBJoint::Model::menu() {
    if (!insertMenu) {
        FX::FXWindow* owner = editing ? editing->menuOwner() : nullptr;
        if (!owner) return nullptr;
        insertMenu = new FX::FXMenuPane(owner);
        new FX::FXMenuCommand(insertMenu, "Neues Modell ..", nullptr, this, ID_NEWMODEL);
        new FX::FXMenuSeparator(insertMenu);
        for (int i = 0; i < insertEntryCount; ++i)
            insertEntries[i] =
                new FX::FXMenuCommand(insertMenu, insertEntryTable[i].text, nullptr, this, insertEntryTable[i].id);
    }
    // A variant has at most one haunch, web plate and backing plate.
    const bool present[insertEntryCount] = {false, false, haunch != nullptr, webPlate != nullptr,
                                            backingPlate != nullptr};
    // An entry is enabled only when its part is not there yet and editing offers the dialog it
    // needs.
    for (int i = 0; i < insertEntryCount; ++i) {
        if (!present[i] && editing && editing->hasDialog(insertEntryTable[i].dialog))
            insertEntries[i]->enable();
        else
            insertEntries[i]->disable();
    }
    return insertMenu;
}

// The title carries the variant's name; all three entries are always enabled.
void OSCBJoint::Model::doRightClick(FX::FXObject*, int x, int y) {
    showContextMenu(Text::format("Modell: %s", modelName.c_str()),
                    {{"Namen aendern ...", this, ID_RENAMEMODEL, true},
                     {"Modell kopieren", this, ID_COPYMODEL, true},
                     {"Loeschen", this, ID_DELETEMODEL, true}},
                    x, y);
}

// Each kind of new part is stored in its own place, and a part of any other kind is freed and not
// used. Stored parts are then placed in the tree and editDone is called.
void OSCBJoint::Model::insertPart(int dialog) {
    Component* part = editing ? editing->newPart(static_cast<Editing::Dialog>(dialog), this) : nullptr;
    if (!part) return;
    if (auto* row = dynamic_cast<BoltRow*>(part))
        rows.push_back(row);
    else if (auto* stiffener = dynamic_cast<HStiffener*>(part))
        stiffeners.push_back(stiffener);
    else if (auto* newHaunch = dynamic_cast<Haunch*>(part))
        haunch = newHaunch;
    else if (auto* plate = dynamic_cast<WebPlate*>(part))
        webPlate = plate;
    else if (auto* plate = dynamic_cast<BackingPlate*>(part))
        backingPlate = plate;
    else {
        delete part;
        return;
    }
    insertComponentIntoTree(part);
    editDone();
}

long OSCBJoint::Model::onCmdNewModel(FX::FXObject*, FX::FXSelector, void*) {
    if (owner) owner->newModel();
    return 1;
}

// The same limit check as in the reading constructor.
long OSCBJoint::Model::onCmdNewBoltRow(FX::FXObject*, FX::FXSelector, void*) {
    // Refused before the dialog opens, so no input is typed in vain.
    if (!boltRowsAllowed(rows.size() + 1)) {
        if (workspace) workspace->warning("Schraubenreihe", tooManyBoltRows());
        return 1;
    }
    insertPart(Editing::BoltRowDialog);
    return 1;
}

long OSCBJoint::Model::onCmdNewStiffener(FX::FXObject*, FX::FXSelector, void*) {
    insertPart(Editing::StiffenerDialog);
    return 1;
}

// The handlers for single parts ignore the command when the part already exists, even though
// menu() disables those entries.
long OSCBJoint::Model::onCmdNewHaunch(FX::FXObject*, FX::FXSelector, void*) {
    if (!haunch) insertPart(Editing::HaunchDialog);
    return 1;
}

long OSCBJoint::Model::onCmdNewWebPlate(FX::FXObject*, FX::FXSelector, void*) {
    if (!webPlate) insertPart(Editing::WebPlateDialog);
    return 1;
}

long OSCBJoint::Model::onCmdNewBackingPlate(FX::FXObject*, FX::FXSelector, void*) {
    if (!backingPlate) insertPart(Editing::BackingPlateDialog);
    return 1;
}

// A whole design goes: the user is asked first. The joint shows another variant or, after the
// last, none.
long OSCBJoint::Model::onCmdDeleteModel(FX::FXObject*, FX::FXSelector, void*) {
    Joint* joint = parentJoint;
    if (!joint || !workspace) return 1;
    if (!workspace->question("Modell loeschen", "Modell '" + modelName + "' loeschen?")) return 1;
    // After this call no member of this variant may be used.
    joint->removeModel(this);  // frees this variant
    documentChanged();
    return 1;
}

// Deleting from the tree item goes through the same question as the context menu.
long OSCBJoint::Model::onDelete(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
    return onCmdDeleteModel(sender, sel, ptr);
}

long OSCBJoint::Model::onCmdRenameModel(FX::FXObject*, FX::FXSelector, void*) {
    std::string name = modelName;
    bool renamed = false;
    // A refused name is offered again as typed, until one is taken or the user cancels.
    while (!renamed && editing && editing->askModelName(name)) {
        // The typed name is turned into its stored form before the check, and the check is told
        // which variant is being renamed.
        const std::string wanted = quotedModelName(name);
        const std::string refusal = owner ? owner->nameRefusal(wanted, this) : std::string();
        if (refusal.empty()) {
            setName(wanted);
            renamed = true;
        } else if (workspace) {
            workspace->warning(nameRefusedTitle, refusal);
        } else {
            // Without a workspace a refusal cannot be shown, so the loop stops instead of asking
            // again for ever.
            break;
        }
    }
    // The diagram's legend shows the name.
    setCurves();
    if (renamed) documentChanged();
    return 1;
}

long OSCBJoint::Model::onCmdCopyModel(FX::FXObject*, FX::FXSelector, void*) {
    if (!owner) return 1;
    // The copy is made before the name is chosen, so freeName numbers it against every existing
    // variant, the original included; newModel then adds it as the last curve and shows it.
    BaseModel* twin = copy();
    // A copy keeps the parts but not the name: two variants of one name could not be told apart.
    twin->setName(owner->freeName(modelName));
    owner->newModel(twin);
    documentChanged();
    return 1;
}
