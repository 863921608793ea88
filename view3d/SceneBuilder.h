#ifndef NODRIN_SCENEBUILDER_H
#define NODRIN_SCENEBUILDER_H

// The 3D scene of a model variant: the axes and every part's drawing, in a fixed order, and the
// temporary group for a dialog's preview.

#include "model/Scene.h"

class BaseModel;
class BoltRow;
class GLGroup;
namespace FX {
class FXGLGroup;
}


// Places the parts for drawing and builds the scene: axes, beam, column, end plate, web plate,
// backing plate, haunch, stiffeners, bolt rows, temporary group. None for a variant of another
// joint type.
Scene buildScene(BaseModel& model);

// Sets the row's clamping limits in its variant and draws it between them (the scene's rows and
// the bolt-row dialog's preview).
GLGroup* drawBolt(BaseModel& model, BoltRow* row);

// Frees what the temporary group holds and puts the preview (if any) into it.
void replacePreview(FX::FXGLGroup* temporary, FX::FXGLGroup* preview);

#endif
