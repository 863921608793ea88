#ifndef NODRIN_VIEWER_H
#define NODRIN_VIEWER_H

// The 3D view of the active model variant: picking selects a part in the model tree, a right
// click opens its context menu; it frees the scenes its variants let go of once it no longer
// shows them.

#include <vector>

#include <fx.h>
#include <fx3d.h>

class Viewer : public FX::FXGLViewer {
    FXDECLARE(Viewer)
protected:
    Viewer() {}
public:
    Viewer(FX::FXComposite* parent, FX::FXGLVisual* visual, FX::FXObject* target = nullptr, FX::FXSelector sel = 0,
           FX::FXuint opts = 0, FX::FXint x = 0, FX::FXint y = 0, FX::FXint w = 0, FX::FXint h = 0);
    ~Viewer() override;
    void create() override;

    long onPaint(FX::FXObject*, FX::FXSelector, void*);
    long onLeftBtnRelease(FX::FXObject*, FX::FXSelector, void*);
    long onClicked(FX::FXObject*, FX::FXSelector, void*);
    long onRightBtnPress(FX::FXObject*, FX::FXSelector, void*);
    long onRightBtnRelease(FX::FXObject*, FX::FXSelector, void*);

    // Shows the root group (none: nothing) and frees the released scenes it no longer shows. The
    // first scene after none is framed to the box of +-100 cm around the origin.
    void showScene(FX::FXGLGroup* root);
    // A variant lets go of a scene: freed now, or when the view switches away from it.
    void releaseScene(FX::FXGLGroup* root);

private:
    // Whether picking is off: a part dialog runs its modal loop for the view.
    bool dialogOpen() const;
    void frameJoint();

    // Size of the last frame presented; see onPaint.
    FX::FXint shownWidth = -1;
    FX::FXint shownHeight = -1;
    // The last left-button release moved the pointer since its press (a turn, not a click).
    bool releaseMoved = false;
    // A right press met a part: its menu opens on the release.
    bool menuPending = false;
    std::vector<FX::FXGLGroup*> released;
};

#endif
