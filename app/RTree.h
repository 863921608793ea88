#ifndef NODRIN_RTREE_H
#define NODRIN_RTREE_H

// The result tree (RTree), rebuilt for every selected model-tree item.

#include <fx.h>

#include "model/Outline.h"

// The result tree: the detail lines of the current model-tree item, rebuilt on every selection.
class RTree : public FX::FXTreeList {
    FXDECLARE(RTree)
protected:
    RTree() {}
public:
    RTree(FX::FXComposite* parent, FX::FXObject* target = nullptr, FX::FXSelector sel = 0,
          FX::FXuint opts = FX::TREELIST_EXTENDEDSELECT | FX::TREELIST_SHOWS_LINES | FX::TREELIST_SHOWS_BOXES |
                            FX::TREELIST_ROOT_BOXES | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    void clear();
    // Shows the outline in place of what the tree held: every line an item with its colour, bold
    // font and a link: to a model-tree item, or to the line of the same outline that shows a check; the
    // headings open.
    void show(const Outline& outline);
    // Selects the line, opens the lines above it and scrolls it into view.
    void showLine(FX::FXTreeItem* line);
    long onClicked(FX::FXObject*, FX::FXSelector, void*);
    long onRightBtnPress(FX::FXObject*, FX::FXSelector, void*);
};

#endif
