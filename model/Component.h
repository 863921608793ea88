#ifndef NODRIN_COMPONENT_H
#define NODRIN_COMPONENT_H

// The base of every part of a joint (Component): a model-tree item with name, icon and detail lines.

#include <string>

#include <fx.h>

#include "model/Outline.h"

class XMLBlock;
class BaseModel;

// Every part of a joint, every model variant and every grouping item of the model tree: a tree
// item that describes itself in the result tree and writes itself to a joint file.
class Component : public FX::FXTreeItem {
    FXDECLARE(Component)
protected:
    Component();

public:
    // The commands of a part's context menu; a part answers those its menu offers.
    enum { ID_CHANGE = 1, ID_DELETE, ID_LAST };

    explicit Component(const char* name);
    explicit Component(const std::string& name) : Component(name.c_str()) {}

    std::string name() const { return getText().text(); }
    // Gives the item a new label; the model tree, where there is one, lays out its new width.
    void setLabel(const std::string& label);

    // The colours of the trees' texts.
    static constexpr FX::FXColor black = FXRGB(0, 0, 0);
    static constexpr FX::FXColor red = FXRGB(255, 0, 0);

    FX::FXColor textColour() const { return colour; }
    void setTextColour(FX::FXColor c) { colour = c; }
    bool isBold() const { return bold; }
    void setBold(bool b) { bold = b; }

    // The part's element for the joint file; none for parts that are not stored.
    virtual XMLBlock* getXMLBlock() const { return nullptr; }
    // What the result tree shows when the item is selected: the part's details (built by
    // results/); none for the base.
    virtual Outline details() const { return Outline(); }
    // Shows the part's context menu at the screen position.
    virtual void doRightClick(FX::FXObject* sender, int x, int y) {}

    // "Aendern ..." and "Loeschen" of the context menu.
    virtual long onChange(FX::FXObject*, FX::FXSelector, void*) { return 0; }
    virtual long onDelete(FX::FXObject*, FX::FXSelector, void*) { return 0; }


protected:
    void draw(const FX::FXTreeList* list, FX::FXDC& dc, FX::FXint x, FX::FXint y, FX::FXint w,
              FX::FXint h) const override;

private:
    FX::FXColor colour = FXRGB(0, 0, 0);
    bool bold = false;
};

// The painting shared by model-tree and result-tree items: the toolkit's tree-item painting with
// the item's own text colour and, for bold items, the main window's bold font.
void paintTreeItem(const FX::FXTreeItem* item, const FX::FXTreeList* list, FX::FXDC& dc, FX::FXint x,
                   FX::FXint y, FX::FXint h, FX::FXColor colour, bool bold);

#endif
