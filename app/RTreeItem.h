#ifndef NODRIN_RTREEITEM_H
#define NODRIN_RTREEITEM_H

// One line of the result tree (RTreeItem).

#include <fx.h>

// A line of the result tree with its own colour, an optional bold font and an optional link to
// the model-tree item it concerns.
class RTreeItem : public FX::FXTreeItem {
    FXDECLARE(RTreeItem)
protected:
    RTreeItem() {}
public:
    static constexpr FX::FXColor black = FXRGB(0, 0, 0);
    static constexpr FX::FXColor red = FXRGB(255, 0, 0);

    RTreeItem(const FX::FXString& label, FX::FXColor colour, bool bold);
    RTreeItem(const FX::FXString& label, const FX::FXTreeItem* item);
    RTreeItem(const FX::FXString& label, const FX::FXTreeItem* item, FX::FXColor colour, bool bold);

    FX::FXColor colour() const { return textColour; }
    bool isBold() const { return bold; }
    const FX::FXTreeItem* linked() const { return link; }
    // Another line of the same tree this one leads to when clicked, or none.
    RTreeItem* leadsTo() const { return target; }
    void leadTo(RTreeItem* line) { target = line; }

    virtual void doSomeThing();

protected:
    void draw(const FX::FXTreeList* list, FX::FXDC& dc, FX::FXint x, FX::FXint y, FX::FXint w,
              FX::FXint h) const override;

private:
    FX::FXColor textColour = FXRGB(0, 0, 0);
    bool bold = false;
    const FX::FXTreeItem* link = nullptr;
    RTreeItem* target = nullptr;  // owned by the tree
};

#endif
