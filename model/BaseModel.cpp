// The model variant's common part: its error list, its tree items, recalculation and its scene.

#include "model/BaseModel.h"

#include <cctype>

#include "base/Text.h"
#include "model/Editing.h"
#include "model/ErrorItem.h"
#include "model/Joint.h"
#include "model/Result.h"
#include "model/Workspace.h"

// The class is registered without a message map of its own, so commands reach the handlers through
// Component's map.
FXIMPLEMENT(BaseModel, Component, nullptr, 0)

namespace {
const char* const labelPrefix = "Modell: ";
}

// The tree label starts as "Modell: " followed by the name, and the given item becomes modelItem.
BaseModel::BaseModel(Joint* joint, const BaseModel*, const std::string& name, FX::FXTreeItem* item)
    : Component(labelPrefix + name), modelItem(item), parentJoint(joint), modelName(name) {}

// The insert menu is owned and deleted here. The scene root goes back through the workspace, and
// only when both exist.
BaseModel::~BaseModel() {
    delete insertMenu;
    if (glScene.root && workspace) workspace->releaseScene(glScene.root);
}

// Walks from the item itself up through its parents, so the item of a bolt row deep under a
// variant still finds that variant.
BaseModel* BaseModel::owning(const FX::FXTreeItem* item) {
    for (FX::FXTreeItem* up = const_cast<FX::FXTreeItem*>(item); up; up = up->getParent())
        if (auto* model = dynamic_cast<BaseModel*>(up)) return model;
    return nullptr;
}

std::string quotedModelName(const std::string& typed) {
    // The cast to unsigned char keeps std::isalpha defined for bytes above 127. Whether such a
    // byte counts as a letter depends on the locale. For example, "V1" stays as typed, while "2a"
    // is written with quotes around it.
    if (!typed.empty() && std::isalpha(static_cast<unsigned char>(typed[0]))) return typed;
    return '"' + typed + '"';
}

void BaseModel::setName(const std::string& name) {
    modelName = name;
    std::string label = labelPrefix + name;
    FX::FXTreeList* tree = workspace ? workspace->modelTree() : nullptr;
    // When the variant is its own tree item, the label goes through the tree so the tree lays out
    // the new width. Otherwise only the item's text changes.
    if (tree && modelItem == this)
        tree->setItemText(this, label.c_str());
    else
        setText(label.c_str());
}

void BaseModel::addError(const std::string& title, const std::string& text, bool isError, FX::FXTreeItem* item) {
    addError(JointError(title, text, item, isError));
}

void BaseModel::addError(const JointError& error) {
    // Each finding recolours the error item and updates its count at once, so callers need no
    // separate refresh.
    errorList.push_back(error);
    updateItem();
}

void BaseModel::clearErrors() {
    errorList.clear();
    updateItem();
}

const Check* BaseModel::check(CheckId id, const FX::FXTreeItem* part) const {
    // The first match in list order wins. A null part matches the check of any part.
    for (const Check& c : checkList)
        if (c.id == id && (!part || c.part == part)) return &c;
    return nullptr;
}

bool BaseModel::checksFail() const {
    for (const Check& c : checkList)
        if (failed(c.verdict)) return true;
    return false;
}

Verdict BaseModel::verdict() const {
    // Warnings (isError false) never fail a variant. With no checks and no findings, for example
    // before a calculation, the verdict is passes.
    if (checksFail()) return Verdict::fails;
    for (const JointError& e : errorList)
        if (e.isError) return Verdict::fails;
    return Verdict::passes;
}

const Check* BaseModel::governingCheck() const {
    const Check* governing = nullptr;
    for (const Check& c : checkList) {
        // In the plastic distribution a tension row carries all it can: its ratio is 1 by construction
        // and says nothing about the load, unless it fails.
        if (c.id == CheckId::boltTension && !failed(c.verdict)) continue;
        // outranks needs a strictly larger ratio, so ties keep the earlier check. For example, a
        // failing 1.2 replaces a passing 0.95, while a second passing 0.8 does not replace a first
        // one.
        if (!governing || outranks(c.verdict, c.ratio, governing->verdict, governing->ratio)) governing = &c;
    }
    return governing;
}

void BaseModel::updateItem() const {
    // Red whenever any verdict is not passes, which includes noResistance.
    if (result) result->setTextColour(checksFail() ? Component::red : Component::black);
    if (!errorItem) return;
    bool any = !errorList.empty();
    errorItem->setTextColour(any ? Component::red : Component::black);
    errorItem->setBold(any);
    // With three entries the label reads "Fehler und Warnungen (3)".
    std::string label = Text::format("Fehler und Warnungen (%d)", static_cast<int>(errorList.size()));
    // The item is in the model tree from the moment it exists; the tree lays out the new width.
    FX::FXTreeList* tree = workspace ? workspace->modelTree() : nullptr;
    if (tree)
        tree->setItemText(errorItem, label.c_str());
    else
        errorItem->setText(label.c_str());
}

void BaseModel::setScene() {
    if (workspace) workspace->showModel(this);
    setCurves();
}

void BaseModel::setCurves() {
    if (!workspace) return;
    // Without a parent joint, or when not all variants are shown, only this variant's curve is
    // drawn.
    if (workspace->showAllModels() && parentJoint)
        workspace->showCurves(parentJoint->models);
    else
        workspace->showCurves({this});
}

void BaseModel::setScene(const Scene& newScene) {
    FX::FXGLGroup* old = glScene.root;
    glScene = newScene;
    // The old root is released only when it differs from the new one, so keeping the same scene
    // does not free what the view still shows.
    if (old && old != newScene.root && workspace) workspace->releaseScene(old);
}

void BaseModel::addTemporary(FX::FXGLGroup* preview) {
    if (workspace) workspace->showPreview(glScene.temporary, preview);
}

void BaseModel::editPart(int dialog, Component* part) {
    // When there is no editing object or changePart returns false, nothing is recalculated or
    // redrawn.
    if (!editing || !editing->changePart(static_cast<Editing::Dialog>(dialog), part, this)) return;
    editDone();
}

void BaseModel::editDone() {
    // Recalculating comes first, so the scene and the diagram show the new results.
    reCalc();
    setScene();
    if (workspace) workspace->documentChanged();
}

void BaseModel::reCalc() {
    // Clearing first keeps findings of the earlier calculation out of the list. The canvas is
    // built after calc so that it reflects the fresh results.
    clearErrors();
    calc();
    buildGLCanvas();
}
