// Drawing groups tied to a part.

#include "view3d/GLGroup.h"

FXIMPLEMENT(GLGroup, FX::FXGLGroup, nullptr, 0)
