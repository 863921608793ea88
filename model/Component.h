#ifndef NODRIN_COMPONENT_H
#define NODRIN_COMPONENT_H

// The base of every part of a joint (Component): a model-tree item with name, icon and detail lines.

#include <string>

#include <fx.h>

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

    FX::FXColor textColour() const { return colour; }
    void setTextColour(FX::FXColor c) { colour = c; }
    bool isBold() const { return bold; }
    void setBold(bool b) { bold = b; }

    // The part's element for the joint file; none for parts that are not stored.
    virtual XMLBlock* getXMLBlock() const { return nullptr; }
    // Fills the result tree with the part's details; the base only clears it.
    virtual void createTree() const;
    // Shows the part's context menu at the screen position.
    virtual void doRightClick(FX::FXObject* sender, int x, int y) {}

    // "Aendern ..." and "Loeschen" of the context menu.
    virtual long onChange(FX::FXObject*, FX::FXSelector, void*) { return 0; }
    virtual long onDelete(FX::FXObject*, FX::FXSelector, void*) { return 0; }

    // The model variant whose tree item holds this item, or none.
    BaseModel* owningModel() const;

protected:
    void draw(const FX::FXTreeList* list, FX::FXDC& dc, FX::FXint x, FX::FXint y, FX::FXint w,
              FX::FXint h) const override;

private:
    FX::FXColor colour = FXRGB(0, 0, 0);
    bool bold = false;
};

#endif
