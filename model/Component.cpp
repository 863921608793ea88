// The base of every part: tree item, name, icon, detail lines and the default commands.

#include "model/Component.h"

#include "app/RTreeItem.h"
#include "model/BaseModel.h"
#include "results/Outline.h"

FXDEFMAP(Component) ComponentMap[] = {
    FXMAPFUNC(FX::SEL_COMMAND, Component::ID_CHANGE, Component::onChange),
    FXMAPFUNC(FX::SEL_COMMAND, Component::ID_DELETE, Component::onDelete),
};

FXIMPLEMENT(Component, FX::FXTreeItem, ComponentMap, ARRAYNUMBER(ComponentMap))

// The label the class registry's factory gives a component nobody has named yet.
Component::Component() : FX::FXTreeItem("Name") {}

Component::Component(const char* name) : FX::FXTreeItem(name ? name : "") {}

void Component::createTree() const { Outline::begin(); }

void Component::draw(const FX::FXTreeList* list, FX::FXDC& dc, FX::FXint x, FX::FXint y, FX::FXint,
                     FX::FXint h) const {
    paintTreeItem(this, list, dc, x, y, h, colour, bold);
}

BaseModel* Component::owningModel() const {
    for (FX::FXTreeItem* item = const_cast<Component*>(this); item; item = item->getParent())
        if (auto* model = dynamic_cast<BaseModel*>(item)) return model;
    return nullptr;
}
