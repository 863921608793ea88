// The 3D view of the active variant.

#include "view3d/Viewer.h"

FXDEFMAP(Viewer) ViewerMap[] = {
    FXMAPFUNC(FX::SEL_PAINT, 0, Viewer::onPaint),
};

FXIMPLEMENT(Viewer, FX::FXGLViewer, ViewerMap, ARRAYNUMBER(ViewerMap))

Viewer::Viewer(FX::FXComposite* parent, FX::FXGLVisual* visual, FX::FXObject* target, FX::FXSelector sel,
               FX::FXuint opts, FX::FXint x, FX::FXint y, FX::FXint w, FX::FXint h)
    : FX::FXGLViewer(parent, visual, target, sel, opts, x, y, w, h) {}

// Mesa's software GLX path learns a new window size only at a buffer swap, so the first frame after
// a resize can go into a stale buffer (a black view until the next repaint). Presenting a resized
// frame twice puts it into a buffer of the right size.
long Viewer::onPaint(FX::FXObject*, FX::FXSelector, void*) {
    if (!makeCurrent()) return 1;
    const bool doubleBuffer = static_cast<FX::FXGLVisual*>(getVisual())->isDoubleBuffer();
    const bool resized = getWidth() != shownWidth || getHeight() != shownHeight;
    const int frames = doubleBuffer && resized ? 2 : 1;
    for (int i = 0; i < frames; ++i) {
        drawWorld(wvt);
        if (doubleBuffer) swapBuffers();
    }
    shownWidth = getWidth();
    shownHeight = getHeight();
    makeNonCurrent();
    return 1;
}
