// The workspace the model lives in, and the headless one for the checker and the tests.

#include "model/Workspace.h"

#include <cstdio>

#include <fx.h>

#include "app/LTree.h"
#include "app/RTree.h"

Workspace* workspace = nullptr;

Workspace::~Workspace() {
    if (workspace == this) workspace = nullptr;
}

void useWorkspace(Workspace* w) {
    workspace = w;
    messages = w;
}

void Workspace::setCurrentItem(FX::FXTreeItem* item) {
    LTree* tree = modelTree();
    if (!tree || !item) return;
    tree->setCurrentItem(item);
    tree->killSelection();
    tree->selectItem(item);
}

// A toolkit application that is constructed but never initialised opens no display; its
// (never shown) main window is only the parent the two tree lists need.
struct HeadlessWorkspace::Toolkit {
    FX::FXApp* ownApp = nullptr;
    FX::FXMainWindow* shell = nullptr;
};

HeadlessWorkspace::HeadlessWorkspace() : toolkit(new Toolkit) {
    FX::FXApp* app = FX::FXApp::instance();
    if (!app) app = toolkit->ownApp = new FX::FXApp("Nodrin", "Orvane");
    toolkit->shell = new FX::FXMainWindow(app, "Nodrin");
    ltree = new LTree(toolkit->shell);
    rtree = new RTree(toolkit->shell);
    useWorkspace(this);
}

HeadlessWorkspace::~HeadlessWorkspace() {
    ltree->clearItems();
    rtree->clearItems();
    delete toolkit->shell;  // deletes the two trees with it
    delete toolkit->ownApp;
    delete toolkit;
}
