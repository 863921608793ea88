#ifndef NODRIN_LTREE_H
#define NODRIN_LTREE_H

// The model tree (LTree), whose items are the joint's parts.

#include <fx.h>

// The model tree: its items are the joint's parts themselves.
class LTree : public FX::FXTreeList {
    FXDECLARE(LTree)
protected:
    LTree() {}
public:
    LTree(FX::FXComposite* parent, FX::FXObject* target = nullptr, FX::FXSelector sel = 0,
          FX::FXuint opts = FX::TREELIST_SINGLESELECT | FX::TREELIST_SHOWS_LINES | FX::TREELIST_SHOWS_BOXES |
                            FX::TREELIST_ROOT_BOXES | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    // Whether the item counts as selected for the 3D view: with a T-stub current, its bolt rows do.
    bool currentItem(const FX::FXTreeItem* item) const;
};

#endif
