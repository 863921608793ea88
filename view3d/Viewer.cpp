// The 3D view: picking and context menus of parts, the scenes it shows and frees.

#include "view3d/Viewer.h"

#include <algorithm>

#include "model/Component.h"
#include "model/Workspace.h"
#include "view3d/GLBase.h"

FXDEFMAP(Viewer) ViewerMap[] = {
    FXMAPFUNC(FX::SEL_PAINT, 0, Viewer::onPaint),
    FXMAPFUNC(FX::SEL_LEFTBUTTONRELEASE, 0, Viewer::onLeftBtnRelease),
    FXMAPFUNC(FX::SEL_CLICKED, 0, Viewer::onClicked),
    FXMAPFUNC(FX::SEL_RIGHTBUTTONPRESS, 0, Viewer::onRightBtnPress),
    FXMAPFUNC(FX::SEL_RIGHTBUTTONRELEASE, 0, Viewer::onRightBtnRelease),
};

FXIMPLEMENT(Viewer, FX::FXGLViewer, ViewerMap, ARRAYNUMBER(ViewerMap))

namespace {

// Every joint is looked at in the same box around the origin (cm).
const float viewBox = 100;

Component* partOf(FX::FXGLObject* object) {
    auto* base = dynamic_cast<GLBase*>(object);
    return base ? const_cast<Component*>(base->item()) : nullptr;
}

}  // namespace

Viewer::Viewer(FX::FXComposite* parent, FX::FXGLVisual* visual, FX::FXObject* target, FX::FXSelector sel,
               FX::FXuint opts, FX::FXint x, FX::FXint y, FX::FXint w, FX::FXint h)
    : FX::FXGLViewer(parent, visual, target, sel, opts, x, y, w, h) {}

Viewer::~Viewer() {
    setScene(nullptr);
    for (FX::FXGLGroup* root : released) delete root;
}

// Creating frames the scene set before; the view always shows the same box.
void Viewer::create() {
    FX::FXGLViewer::create();
    frameJoint();
}

void Viewer::frameJoint() { setBounds(FX::FXRangef(-viewBox, viewBox, -viewBox, viewBox, -viewBox, viewBox)); }

void Viewer::showScene(FX::FXGLGroup* root) {
    const bool firstOfJoint = root && !getScene();
    // The selection may lie in a scene about to be freed.
    setSelection(nullptr);
    setScene(root);
    if (firstOfJoint) frameJoint();
    for (FX::FXGLGroup* stale : released)
        if (stale != root) delete stale;
    released.clear();
}

void Viewer::releaseScene(FX::FXGLGroup* root) {
    if (!root) return;
    if (root == getScene()) {
        if (std::find(released.begin(), released.end(), root) == released.end()) released.push_back(root);
    } else {
        delete root;
    }
}

bool Viewer::dialogOpen() const { return getApp()->isModal(const_cast<Viewer*>(this)); }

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

// The toolkit reports a click also after the pointer turned the view; only a click in place picks.
long Viewer::onLeftBtnRelease(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
    releaseMoved = static_cast<FX::FXEvent*>(ptr)->moved;
    return FX::FXGLViewer::onLeftBtnRelease(sender, sel, ptr);
}

long Viewer::onClicked(FX::FXObject*, FX::FXSelector, void* ptr) {
    if (dialogOpen() || releaseMoved) return 1;
    Component* part = partOf(static_cast<FX::FXGLObject*>(ptr));
    if (part && workspace) workspace->setCurrentItem(part);
    return 1;
}

// A right press on a part only notes it: the menu opens on the release, when no window holds the
// pointer any more that would take it from the menu.
long Viewer::onRightBtnPress(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
    auto* event = static_cast<FX::FXEvent*>(ptr);
    menuPending = false;
    if (isEnabled() && !dialogOpen() && partOf(pick(event->win_x, event->win_y)) && workspace) {
        menuPending = true;
        return 1;
    }
    return FX::FXGLViewer::onRightBtnPress(sender, sel, ptr);
}

long Viewer::onRightBtnRelease(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
    if (!menuPending) return FX::FXGLViewer::onRightBtnRelease(sender, sel, ptr);
    menuPending = false;
    auto* event = static_cast<FX::FXEvent*>(ptr);
    Component* part = isEnabled() && !dialogOpen() ? partOf(pick(event->win_x, event->win_y)) : nullptr;
    if (part && workspace) {
        workspace->setCurrentItem(part);
        part->doRightClick(this, event->root_x, event->root_y);
    }
    return 1;
}
