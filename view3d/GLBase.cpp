// The part link of 3D shapes and the materials that mark the current part and a preview.

#include "view3d/GLBase.h"

#include <GL/gl.h>

#include "model/Component.h"
#include "model/Workspace.h"

// Counts live GLBase objects. Each constructor adds one and the destructor takes one away, so the
// count returns to its earlier value once every shape and group made since has been destroyed.
int GLBase::_counter = 0;

const FX::FXMaterial GLBase::_material1 = {
    FX::FXVec4f(1, 0, 0, 1), FX::FXVec4f(1, 0, 0, 1), FX::FXVec4f(1, 1, 1, 1), FX::FXVec4f(0, 0, 0, 1), 30};
const FX::FXMaterial GLBase::_material2 = {FX::FXVec4f(1, 1, 1, 0.5f), FX::FXVec4f(1, 1, 1, 0.5f),
                                           FX::FXVec4f(1, 1, 1, 0.5f), FX::FXVec4f(0, 0, 0, 0.5f), 30};

GLBase::GLBase(const Component* component, const GLBase* parent) : component(component), parent(parent) {
    ++_counter;
}

GLBase::~GLBase() { --_counter; }

// Walks from this object up the parent chain and returns the first component found. A GLMesh is
// built with a null component and the group as parent, so it yields the group's part.
const Component* GLBase::item() const {
    for (const GLBase* base = this; base; base = base->parent)
        if (base->component) return base->component;
    return nullptr;
}

// Any flagged link in the chain counts, so calling setNewItem on a group flags every shape that
// has it as parent.
bool GLBase::newItem() const {
    for (const GLBase* base = this; base; base = base->parent)
        if (base->isNewItem) return true;
    return false;
}

namespace {

// Sets all five material properties for both faces, so the shape's own colours are wholly
// replaced.
void apply(const FX::FXMaterial& material) {
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, material.ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, material.diffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, material.specular);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, material.emission);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, material.shininess);
}

}  // namespace

// The current-part test comes first, so a part that is both current and new is drawn opaque red.
// With neither case, or with a null workspace or part, nothing is set and the shape keeps its own
// material.
void GLBase::setMarked() const {
    const Component* part = treeItem();
    if (workspace && part && workspace->isCurrent(part)) {
        apply(_material1);
    } else if (newItem()) {
        // Blending by source alpha lets the 0.5 alpha of _material2 show what lies behind the
        // preview.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        apply(_material2);
    }
}
