// The item grouping the T-stubs of one side of a variant and its detail tree.

#include "results/TStubRootItem.h"

#include "app/RTree.h"
#include "base/Text.h"
#include "calc/TStub.h"
#include "model/BoltRow.h"
#include "results/Outline.h"

using Text::format;

FXIMPLEMENT(TStubRootItem, Component, nullptr, 0)

TStubRootItem::TStubRootItem(const std::vector<TStub*>* tstubs, bool columnSide)
    : Component(columnSide ? "T-Stummel - stuetzenseitig" : "T-Stummel - traegerseitig"), tstubs(tstubs) {}

void TStubRootItem::createTree() const {
    // tree can be null. Items are then still added, only not expanded.
    RTree* tree = Outline::begin();
    FX::FXTreeItem* all = Outline::group(nullptr, "T-Stummel");
    // Without a list, the "T-Stummel" group stays empty.
    if (!tstubs) return;
    int i = 0;
    for (TStub* stub : *tstubs) {
        // Stubs are numbered from 0 in list order, while rows show their own rowIndex.
        const std::string text = format("Stummel %d", i++);
        // A stub that has its own tree item is listed as a marked line linked to it; otherwise it
        // gets a plain line.
        FX::FXTreeItem* item = stub->treeItem ? Outline::marked(all, text, Outline::black, false, stub->treeItem)
                                              : Outline::line(all, text);
        // Each stub is expanded so that its rows are visible.
        if (tree && item) tree->expandTree(item);
        for (BoltRow* row : stub->rows)
            Outline::marked(item, format("Reihe %d", row->rowIndex), Outline::black, false, row);
    }
}
