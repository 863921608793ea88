// The model tree's window and the test for its current item.

#include "app/LTree.h"

#include "calc/TStub.h"
#include "model/BoltRow.h"
#include "model/TStubItem.h"

// There is no message map of its own, so every message goes to FXTreeList's handlers.
FXIMPLEMENT(LTree, FX::FXTreeList, nullptr, 0)

LTree::LTree(FX::FXComposite* parent, FX::FXObject* target, FX::FXSelector sel, FX::FXuint opts)
    : FX::FXTreeList(parent, target, sel, opts) {}

// True for the current item itself. When the current item is a TStubItem holding a T-stub, it is
// also true for each of that stub's bolt rows. A null item with no current item also gives true.
bool LTree::currentItem(const FX::FXTreeItem* item) const {
    const FX::FXTreeItem* current = getCurrentItem();
    auto* stubItem = dynamic_cast<const TStubItem*>(current);
    if (stubItem && stubItem->tstub() && item) {
        const std::vector<BoltRow*>& rows = stubItem->tstub()->rows;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (static_cast<const FX::FXTreeItem*>(rows[i]) == item) return true;
    }
    return item == current;
}
