// Result-tree lines with colour, bold font and link, and the item painting both trees share.

#include "app/RTreeItem.h"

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

void paintTreeItem(const FX::FXTreeItem* item, const FX::FXTreeList* list, FX::FXDC& dc, FX::FXint x,
                   FX::FXint y, FX::FXint h, FX::FXColor colour, bool bold) {
    FX::FXIcon* icon = item->isOpened() ? item->getOpenIcon() : item->getClosedIcon();
    FX::FXFont* font = list->getFont();
    FX::FXFont* boldFont = workspace ? workspace->boldFont() : nullptr;
    if (bold && boldFont) font = boldFont;
    dc.setFont(font);

    FX::FXint textX = x + 2;
    if (icon) {
        dc.drawIcon(icon, x + 2, y + (h - icon->getHeight()) / 2);
        textX = x + icon->getWidth() + 6;
    }

    const FX::FXString& label = item->getText();
    if (!label.empty()) {
        FX::FXint tw = font->getTextWidth(label.text(), label.length());
        FX::FXint th = font->getFontHeight();
        FX::FXint top = y + (h - th - 4) / 2;
        if (item->isSelected()) {
            dc.setForeground(list->getSelBackColor());
            dc.fillRectangle(textX, top, tw + 4, th + 4);
        }
        if (item->hasFocus()) dc.drawFocusRectangle(textX + 1, top + 1, tw + 2, th + 2);
        if (!item->isEnabled())
            dc.setForeground(FX::makeShadowColor(list->getBackColor()));
        else if (item->isSelected())
            dc.setForeground(list->getSelTextColor());
        else
            dc.setForeground(colour);
        dc.drawText(textX + 2, top + font->getFontAscent() + 2, label);
    }
    dc.setFont(list->getFont());
}
