#ifndef NODRIN_VIEWER_H
#define NODRIN_VIEWER_H

// The 3D view of the active variant (Viewer).

#include <fx.h>
#include <fx3d.h>

// The 3D view of the active model variant.
class Viewer : public FX::FXGLViewer {
    FXDECLARE(Viewer)
protected:
    Viewer() {}
public:
    Viewer(FX::FXComposite* parent, FX::FXGLVisual* visual, FX::FXObject* target = nullptr, FX::FXSelector sel = 0,
           FX::FXuint opts = 0, FX::FXint x = 0, FX::FXint y = 0, FX::FXint w = 0, FX::FXint h = 0);

    long onPaint(FX::FXObject*, FX::FXSelector, void*);

private:
    // Size of the last frame presented; see onPaint.
    FX::FXint shownWidth = -1;
    FX::FXint shownHeight = -1;
};

#endif
