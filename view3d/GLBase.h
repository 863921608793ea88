#ifndef NODRIN_GLBASE_H
#define NODRIN_GLBASE_H

// The link of every 3D shape and drawing group to the part it shows, and the marking of the part
// that is current in the model tree (red) or being previewed by a dialog (translucent white).

#include <fx.h>
#include <fx3d.h>

class Component;

class GLBase {
public:
    explicit GLBase(const Component* component = nullptr, const GLBase* parent = nullptr);
    virtual ~GLBase();

    // The part of this shape, else that of the nearest ancestor that has one, else none.
    const Component* item() const;
    const Component* treeItem() const { return item(); }
    // Whether this shape or one of its ancestors is flagged as a dialog's new item.
    bool newItem() const;
    void setNewItem(bool isNew) { isNewItem = isNew; }
    const GLBase* parentBase() const { return parent; }
    // Whether this shape or group itself is tied to a part (not only through an ancestor).
    bool tiedToPart() const { return component != nullptr; }

    // Called by a shape after it has set up its own material, before it emits geometry.
    void setMarked() const;

    static int _counter;  // living GLBase objects
    static const FX::FXMaterial _material1;  // the current part: red
    static const FX::FXMaterial _material2;  // a dialog's preview: translucent white

private:
    const Component* component;
    bool isNewItem = false;
    const GLBase* parent;
};

#endif
