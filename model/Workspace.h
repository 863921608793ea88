#ifndef NODRIN_WORKSPACE_H
#define NODRIN_WORKSPACE_H

// What the joint model needs from its surroundings (Workspace, HeadlessWorkspace).

#include <string>
#include <vector>

#include "base/Messages.h"
#include "model/Scene.h"

namespace FX {
class FXTreeItem;
class FXTreeList;
class FXFont;
class FXGLGroup;
}
class BaseModel;

// What the joint model needs from its surroundings: the model tree it lives in, and the few
// reactions of the user interface after a change. The main window is one workspace;
// the headless checker and the tests use a workspace without a display.
class Workspace : public Messages {
public:
    ~Workspace() override;

    // The model tree: the joint's parts are its items.
    virtual FX::FXTreeList* modelTree() const = 0;
    // Whether the item counts as the current one for the 3D view (the model tree's current item).
    virtual bool isCurrent(const FX::FXTreeItem* item) const;

    // The main window's bold font for bold tree items; none without a display.
    virtual FX::FXFont* boldFont() const { return nullptr; }

    // Rebuild the detail tree of the current model-tree item, repaint the 3D view and the diagram.
    virtual void redraw() {}
    // Make the item the current and selected item of the model tree and show its details.
    virtual void setCurrentItem(FX::FXTreeItem* item);
    // Show the variant: its 3D scene, its insert menu, the diagram; it becomes the active variant.
    virtual void showModel(BaseModel* model) {}
    // No variant is left to show: empty 3D view and result tree, no active variant, fallback insert menu.
    virtual void showNoModel() {}
    virtual BaseModel* activeModel() const { return nullptr; }
    // An accepted edit changed the joint: the document now has unsaved changes.
    virtual void documentChanged() {}
    // Whether the diagram shows the curves of all variants or only the active one's.
    virtual bool showAllModels() const { return true; }
    // Puts the curves of the variants into the diagram in place of the ones it showed and fits its
    // axes to them.
    virtual void showCurves(const std::vector<BaseModel*>& models) {}

    // The variant's 3D scene, built by the view from its parts; without a display there is none.
    virtual Scene buildScene(BaseModel& model) { return Scene(); }
    // The variant lets go of a scene: it is freed as soon as the view no longer shows it.
    virtual void releaseScene(FX::FXGLGroup* root) {}
    // Puts the preview (or nothing) into a scene's temporary group, freeing what it held; the view
    // paints it as soon as the user interface is idle.
    virtual void showPreview(FX::FXGLGroup* temporary, FX::FXGLGroup* preview) {}

};

// The workspace of this process; none until the main window or a headless workspace exists.
extern Workspace* workspace;
// Makes the workspace (or none) the process's workspace and the one its messages go to.
void useWorkspace(Workspace* w);

// The headless workspace: the model tree on a toolkit application that never opens a display.
class HeadlessWorkspace : public Workspace {
public:
    HeadlessWorkspace();
    ~HeadlessWorkspace() override;
    FX::FXTreeList* modelTree() const override { return tree; }
    void showModel(BaseModel* model) override { active = model; }
    void showNoModel() override { active = nullptr; }
    BaseModel* activeModel() const override { return active; }

private:
    struct Toolkit;
    Toolkit* toolkit;
    FX::FXTreeList* tree;
    BaseModel* active = nullptr;
};

#endif
