#ifndef NODRIN_GLGROUP_H
#define NODRIN_GLGROUP_H

// A group of 3D shapes tied to a part: picking any of its shapes yields the part, and marking the
// part marks them all. It owns its shapes.

#include "view3d/GLBase.h"

class GLGroup : public FX::FXGLGroup, public GLBase {
    FXDECLARE(GLGroup)
public:
    GLGroup() {}
    explicit GLGroup(const Component* component, const GLBase* parent = nullptr) : GLBase(component, parent) {}
};

#endif
