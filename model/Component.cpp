// The base of every part: tree item, name, icon, the default commands, and the painting of tree items.

#include "model/Component.h"

#include "model/Workspace.h"

// Routes the change and delete commands to the virtual handlers, so a subclass's override answers
// them.
FXDEFMAP(Component) ComponentMap[] = {
    FXMAPFUNC(FX::SEL_COMMAND, Component::ID_CHANGE, Component::onChange),
    FXMAPFUNC(FX::SEL_COMMAND, Component::ID_DELETE, Component::onDelete),
};

FXIMPLEMENT(Component, FX::FXTreeItem, ComponentMap, ARRAYNUMBER(ComponentMap))

// The label the class registry's factory gives a component nobody has named yet.
Component::Component() : FX::FXTreeItem("Name") {}

// A null name gives an empty label.
Component::Component(const char* name) : FX::FXTreeItem(name ? name : "") {}

void Component::setLabel(const std::string& label) {
    // An unchanged label does nothing. Otherwise it goes through the tree, when there is one, so
    // the tree lays out the new width.
    if (label == name()) return;
    FX::FXTreeList* tree = workspace ? workspace->modelTree() : nullptr;
    if (tree)
        tree->setItemText(this, label.c_str());
    else
        setText(label.c_str());
}

void Component::draw(const FX::FXTreeList* list, FX::FXDC& dc, FX::FXint x, FX::FXint y, FX::FXint,
                     FX::FXint h) const {
    // The width argument is not used. The item paints with its own colour and bold flag.
    paintTreeItem(this, list, dc, x, y, h, colour, bold);
}

void paintTreeItem(const FX::FXTreeItem* item, const FX::FXTreeList* list, FX::FXDC& dc, FX::FXint x,
                   FX::FXint y, FX::FXint h, FX::FXColor colour, bool bold) {
    // The open icon is shown while the item is expanded, the closed one otherwise.
    FX::FXIcon* icon = item->isOpened() ? item->getOpenIcon() : item->getClosedIcon();
    FX::FXFont* font = list->getFont();
    FX::FXFont* boldFont = workspace ? workspace->boldFont() : nullptr;
    // Bold applies only when the workspace provides a bold font. Otherwise the list's font is
    // used.
    if (bold && boldFont) font = boldFont;
    dc.setFont(font);

    FX::FXint textX = x + 2;
    if (icon) {
        dc.drawIcon(icon, x + 2, y + (h - icon->getHeight()) / 2);
        // The text starts 2 pixels in, or after the icon plus 6. For example, a 16-pixel icon puts
        // the text at x + 22.
        textX = x + icon->getWidth() + 6;
    }

    const FX::FXString& label = item->getText();
    if (!label.empty()) {
        FX::FXint tw = font->getTextWidth(label.text(), label.length());
        FX::FXint th = font->getFontHeight();
        // Centres a box 4 pixels taller than the text. For example, with h = 20 and a text height
        // of 13, top is y + 1 after integer division.
        FX::FXint top = y + (h - th - 4) / 2;
        if (item->isSelected()) {
            dc.setForeground(list->getSelBackColor());
            dc.fillRectangle(textX, top, tw + 4, th + 4);
        }
        if (item->hasFocus()) dc.drawFocusRectangle(textX + 1, top + 1, tw + 2, th + 2);
        // A disabled item takes a shadow of the background, a selected one the selection text
        // colour, and any other its own colour.
        if (!item->isEnabled())
            dc.setForeground(FX::makeShadowColor(list->getBackColor()));
        else if (item->isSelected())
            dc.setForeground(list->getSelTextColor());
        else
            dc.setForeground(colour);
        // The baseline sits at the ascent plus 2 inside the padded box.
        dc.drawText(textX + 2, top + font->getFontAscent() + 2, label);
    }
    // Restores the list's font, so the next item does not inherit the bold one.
    dc.setFont(list->getFont());
}
