#ifndef NODRIN_GLGROUP_H
#define NODRIN_GLGROUP_H

// A group of 3D shapes tied to a part: picking any of its shapes yields the part, and marking the
// part marks them all. It owns its shapes. A part's group is complete when it is first drawn: from
// then on its shapes are drawn as one mesh.

#include <memory>

#include "view3d/GLBase.h"

class GLMesh;

class GLGroup : public FX::FXGLGroup, public GLBase {
    FXDECLARE(GLGroup)
public:
    GLGroup();
    explicit GLGroup(const Component* component, const GLBase* parent = nullptr);
    ~GLGroup() override;
    void draw(FX::FXGLViewer* viewer) override;

private:
    std::unique_ptr<GLMesh> mesh;
    bool meshMade = false;  // tried once: a group that holds other objects draws them one by one
};

#endif
