// The joint's top item in the model tree and its detail tree.

#include "model/RootItem.h"
#include "base/Text.h"
#include "model/Joint.h"
#include "results/Outline.h"

FXIMPLEMENT(RootItem, Component, nullptr, 0)

void RootItem::createTree() const {
    Outline::begin();
    FX::FXTreeItem* general = Outline::group(nullptr, "Allgemeines:");
    if (joint) Outline::line(general, Text::format("beta (Uebertragungsparameter): %3.1f", joint->beta()));
}

Joint* RootItem::jointOf(FX::FXTreeItem* item) {
    for (; item; item = item->getParent())
        if (auto* root = dynamic_cast<RootItem*>(item)) return root->joint;
    return nullptr;
}
