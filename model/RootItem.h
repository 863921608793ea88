#ifndef NODRIN_ROOTITEM_H
#define NODRIN_ROOTITEM_H

// The joint's top item in the model tree (RootItem).

#include "model/Component.h"

class Joint;

// The joint's top item in the model tree.
class RootItem : public Component {
    FXDECLARE(RootItem)
protected:
    RootItem() {}

public:
    RootItem(const char* name, Joint* joint) : Component(name), joint(joint) {}
    Outline details() const override;

    // The joint whose root item holds the item, or none.
    static Joint* jointOf(FX::FXTreeItem* item);

private:
    Joint* joint = nullptr;  // not owned
};

#endif
