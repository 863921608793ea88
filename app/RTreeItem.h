#ifndef NODRIN_RTREEITEM_H
#define NODRIN_RTREEITEM_H

// One line of the result tree (RTreeItem) and the item painting shared with the model tree.

#include <fx.h>

// A line of the result tree with its own colour, an optional bold font and an optional link to
// the model-tree item it concerns.
class RTreeItem : public FX::FXTreeItem {
    FXDECLARE(RTreeItem)
protected:
    RTreeItem() {}
public:
    static const FX::FXColor black = FXRGB(0, 0, 0);
    static const FX::FXColor red = FXRGB(255, 0, 0);

    RTreeItem(const FX::FXString& label, FX::FXColor colour, bool bold);
    RTreeItem(const FX::FXString& label, const FX::FXTreeItem* item);
    RTreeItem(const FX::FXString& label, const FX::FXTreeItem* item, FX::FXColor colour, bool bold);

    FX::FXColor colour() const { return textColour; }
    bool isBold() const { return bold; }
    const FX::FXTreeItem* linked() const { return link; }

    virtual void doSomeThing();

protected:
    void draw(const FX::FXTreeList* list, FX::FXDC& dc, FX::FXint x, FX::FXint y, FX::FXint w,
              FX::FXint h) const override;

private:
    FX::FXColor textColour = FXRGB(0, 0, 0);
    bool bold = false;
    const FX::FXTreeItem* link = nullptr;
};

// The painting shared by model-tree and result-tree items: the toolkit's tree-item painting with
// the item's own text colour and, for bold items, the main window's bold font.
void paintTreeItem(const FX::FXTreeItem* item, const FX::FXTreeList* list, FX::FXDC& dc, FX::FXint x,
                   FX::FXint y, FX::FXint h, FX::FXColor colour, bool bold);

#endif
