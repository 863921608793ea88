// Drawing groups tied to a part.

#include "view3d/GLGroup.h"

#include "view3d/GLShapes.h"

FXIMPLEMENT(GLGroup, FX::FXGLGroup, nullptr, 0)

GLGroup::GLGroup() {}

GLGroup::GLGroup(const Component* component, const GLBase* parent) : GLBase(component, parent) {}

GLGroup::~GLGroup() = default;

void GLGroup::draw(FX::FXGLViewer* viewer) {
    // The mesh is tried on the first draw only, once the group's shapes are in place. meshMade
    // stops a null result from being retried on every repaint.
    if (tiedToPart() && !meshMade) {
        mesh.reset(GLMesh::ofPart(*this));
        meshMade = true;
    }
    if (mesh)
        mesh->draw(viewer);
    else
        FX::FXGLGroup::draw(viewer);
}
