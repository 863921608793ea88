// Result-tree lines with colour, bold font and link.

#include "app/RTreeItem.h"

#include "model/Component.h"
#include "model/Workspace.h"

FXIMPLEMENT(RTreeItem, FX::FXTreeItem, nullptr, 0)

RTreeItem::RTreeItem(const FX::FXString& label, FX::FXColor colour, bool bold)
    : FX::FXTreeItem(label), textColour(colour), bold(bold) {}

RTreeItem::RTreeItem(const FX::FXString& label, const FX::FXTreeItem* item)
    : FX::FXTreeItem(label), link(item) {}

RTreeItem::RTreeItem(const FX::FXString& label, const FX::FXTreeItem* item, FX::FXColor colour, bool bold)
    : FX::FXTreeItem(label), textColour(colour), bold(bold), link(item) {}

void RTreeItem::doSomeThing() {
    // The model tree hands out its items as non-const; the link only keeps them const so that a
    // result line cannot change the part it points at.
    if (link && workspace) workspace->setCurrentItem(const_cast<FX::FXTreeItem*>(link));
}

void RTreeItem::draw(const FX::FXTreeList* list, FX::FXDC& dc, FX::FXint x, FX::FXint y, FX::FXint,
                     FX::FXint h) const {
    paintTreeItem(this, list, dc, x, y, h, textColour, bold);
}
