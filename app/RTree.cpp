// The result tree's window: clearing it and following the link of a clicked line.

#include "app/RTree.h"

#include "app/RTreeItem.h"

FXDEFMAP(RTree) RTreeMap[] = {
    FXMAPFUNC(FX::SEL_CLICKED, 0, RTree::onClicked),
    FXMAPFUNC(FX::SEL_RIGHTBUTTONPRESS, 0, RTree::onRightBtnPress),
};

FXIMPLEMENT(RTree, FX::FXTreeList, RTreeMap, ARRAYNUMBER(RTreeMap))

RTree::RTree(FX::FXComposite* parent, FX::FXObject* target, FX::FXSelector sel, FX::FXuint opts)
    : FX::FXTreeList(parent, target, sel, opts) {}

void RTree::clear() { clearItems(); }

long RTree::onClicked(FX::FXObject*, FX::FXSelector, void*) {
    if (auto* line = dynamic_cast<RTreeItem*>(getCurrentItem())) line->doSomeThing();
    return 1;
}

// The result tree has no context menu, and the list's own right-button handling (grab and
// scroll) is not wanted either.
long RTree::onRightBtnPress(FX::FXObject*, FX::FXSelector, void*) { return 1; }
