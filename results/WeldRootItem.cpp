// The item grouping the end plate's welds and its detail tree.

#include "results/WeldRootItem.h"

#include "model/Weld.h"
#include "results/Outline.h"

FXIMPLEMENT(WeldRootItem, Component, nullptr, 0)

WeldRootItem::WeldRootItem(const std::vector<Weld*>& welds) : Component("Schweissnaehte"), welds(welds) {}

void WeldRootItem::createTree() const {
    Outline::begin();
    FX::FXTreeItem* all = Outline::group(nullptr, "Schweissnaehte");
    for (Weld* weld : welds) Outline::marked(all, weld->name(), Outline::black, false, weld);
}
