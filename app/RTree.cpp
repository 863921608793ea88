// The result tree's window: showing an outline, clearing it and following the link of a clicked line.

#include "app/RTree.h"

#include <utility>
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
    // The lines that show a check, and those that lead to one, resolved once all items exist.
    std::vector<std::pair<const Check*, RTreeItem*>> shown, leading;
    for (const OutlineLine& line : outline.lines()) {
        const std::size_t depth = static_cast<std::size_t>(line.depth);
        FX::FXTreeItem* parent = depth > 0 && depth <= parents.size() ? parents[depth - 1] : nullptr;
        auto* item = new RTreeItem(line.text.c_str(), line.link, line.red() ? RTreeItem::red : RTreeItem::black,
                                   line.bold);
        appendItem(parent, item);
        if (line.expanded) expandTree(item);
        if (line.check) shown.emplace_back(line.check, item);
        if (line.leadsTo) leading.emplace_back(line.leadsTo, item);
        parents.resize(depth);
        parents.push_back(item);
    }
    for (const auto& [check, item] : leading)
        for (const auto& [target, line] : shown)
            if (target == check && line != item) {
                item->leadTo(line);
                break;
            }
}

void RTree::showLine(FX::FXTreeItem* line) {
    for (FX::FXTreeItem* up = line->getParent(); up; up = up->getParent()) expandTree(up);
    killSelection();
    setCurrentItem(line);
    selectItem(line);
    makeItemVisible(line);
}

long RTree::onClicked(FX::FXObject*, FX::FXSelector, void*) {
    auto* line = dynamic_cast<RTreeItem*>(getCurrentItem());
    if (!line) return 1;
    if (RTreeItem* target = line->leadsTo())
        showLine(target);
    else
        line->doSomeThing();
    return 1;
}

// The result tree has no context menu, and the list's own right-button handling (grab and
// scroll) is not wanted either.
long RTree::onRightBtnPress(FX::FXObject*, FX::FXSelector, void*) { return 1; }
