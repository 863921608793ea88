// The "Schraubenreihen" item of a variant and its detail tree.

#include "results/BoltRowRootItem.h"
#include "base/Text.h"
#include "model/BoltRow.h"
#include "results/Outline.h"

FXIMPLEMENT(BoltRowRootItem, Component, nullptr, 0)

BoltRowRootItem::BoltRowRootItem(const std::vector<BoltRow*>* rows) : Component("Schraubenreihen"), rows(rows) {}

void BoltRowRootItem::createTree() const {
    Outline::begin();
    FX::FXTreeItem* all = Outline::group(nullptr, "Schraubenreihen");
    if (!rows) return;
    // Numbered by list position, which after a calculation is the order from the top.
    int i = 0;
    for (BoltRow* row : *rows)
        Outline::marked(all, Text::format("Reihe %d", i++), Outline::black, false, row);
}
