// The result tree's window: showing an outline, clearing it and following the link of a clicked line.

#include "app/RTree.h"

#include <vector>

#include "app/RTreeItem.h"

FXDEFMAP(RTree) RTreeMap[] = {
    FXMAPFUNC(FX::SEL_CLICKED, 0, RTree::onClicked),
    FXMAPFUNC(FX::SEL_RIGHTBUTTONPRESS, 0, RTree::onRightBtnPress),
};

FXIMPLEMENT(RTree, FX::FXTreeList, RTreeMap, ARRAYNUMBER(RTreeMap))

RTree::RTree(FX::FXComposite* parent, FX::FXObject* target, FX::FXSelector sel, FX::FXuint opts)
    : FX::FXTreeList(parent, target, sel, opts) {}

void RTree::clear() { clearItems(); }

void RTree::show(const Outline& outline) {
    clearItems();
    // The last item made at each depth: the parent of the next deeper line.
    std::vector<FX::FXTreeItem*> parents;
    for (const OutlineLine& line : outline.lines()) {
        const std::size_t depth = static_cast<std::size_t>(line.depth);
        FX::FXTreeItem* parent = depth > 0 && depth <= parents.size() ? parents[depth - 1] : nullptr;
        auto* item = new RTreeItem(line.text.c_str(), line.link, line.red() ? RTreeItem::red : RTreeItem::black,
                                   line.bold);
        appendItem(parent, item);
        if (line.expanded) expandTree(item);
        parents.resize(depth);
        parents.push_back(item);
    }
}

long RTree::onClicked(FX::FXObject*, FX::FXSelector, void*) {
    if (auto* line = dynamic_cast<RTreeItem*>(getCurrentItem())) line->doSomeThing();
    return 1;
}

// The result tree has no context menu, and the list's own right-button handling (grab and
// scroll) is not wanted either.
long RTree::onRightBtnPress(FX::FXObject*, FX::FXSelector, void*) { return 1; }
