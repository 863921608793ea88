#ifndef NODRIN_SCENE_H
#define NODRIN_SCENE_H

// A model variant's 3D scene: the root group the view shows and, as the root's last child, the
// temporary group that holds a dialog's preview. The 3D view (view3d/) builds, draws and frees
// it; the variant only keeps it, so the model needs no OpenGL.

namespace FX {
class FXGLGroup;
}

struct Scene {
    FX::FXGLGroup* root = nullptr;
    FX::FXGLGroup* temporary = nullptr;
};

#endif
