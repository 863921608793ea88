// The joint's top item in the model tree.

#include "model/RootItem.h"

FXIMPLEMENT(RootItem, Component, nullptr, 0)

Joint* RootItem::jointOf(FX::FXTreeItem* item) {
    for (; item; item = item->getParent())
        if (auto* root = dynamic_cast<RootItem*>(item)) return root->joint;
    return nullptr;
}
