// The workspace the model lives in, and the headless one for the checker and the tests.

#include "model/Workspace.h"

#include <fx.h>

Workspace* workspace = nullptr;

Workspace::~Workspace() {
    if (workspace == this) workspace = nullptr;
}

void useWorkspace(Workspace* w) {
    workspace = w;
    messages = w;
}

bool Workspace::isCurrent(const FX::FXTreeItem* item) const {
    FX::FXTreeList* tree = modelTree();
    return tree && item == tree->getCurrentItem();
}

void Workspace::setCurrentItem(FX::FXTreeItem* item) {
    FX::FXTreeList* tree = modelTree();
    if (!tree || !item) return;
    tree->setCurrentItem(item);
    tree->killSelection();
    tree->selectItem(item);
}

// A toolkit application that is constructed but never initialised opens no display; its
// (never shown) main window is only the parent the tree list needs.
struct HeadlessWorkspace::Toolkit {
    FX::FXApp* ownApp = nullptr;
    FX::FXMainWindow* shell = nullptr;
};

HeadlessWorkspace::HeadlessWorkspace() : toolkit(new Toolkit) {
    FX::FXApp* app = FX::FXApp::instance();
    if (!app) app = toolkit->ownApp = new FX::FXApp("Nodrin", "Orvane");
    toolkit->shell = new FX::FXMainWindow(app, "Nodrin");
    tree = new FX::FXTreeList(toolkit->shell);
    useWorkspace(this);
}

HeadlessWorkspace::~HeadlessWorkspace() {
    tree->clearItems();
    delete toolkit->shell;  // deletes the tree with it
    delete toolkit->ownApp;
    delete toolkit;
}
