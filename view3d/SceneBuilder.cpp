// Building the 3D scene of a model variant of the one-sided joint.

#include "view3d/SceneBuilder.h"

#include "model/BoltRow.h"
#include "model/OSCBJoint.h"
#include "view3d/GLShapes.h"
#include "view3d/Geometry.h"
#include "view3d/PartDrawing.h"

namespace {

// The axes: 100 cm along the beam and up the column, 50 cm across.
const double axisLength = 100;
const double axisLengthAcross = 50;

}  // namespace

Scene buildScene(BaseModel& model) {
    auto* variant = dynamic_cast<OSCBJoint::Model*>(&model);
    // The column, beam and end plate are drawn below without a check, so a variant lacking any of
    // them gets an empty scene, as does a model of another joint type.
    if (!variant || !variant->column || !variant->beam || !variant->endPlate) return Scene();
    // Must precede every drawing: it sets the view fields and clamped plies that the drawGL calls
    // read.
    GEOMETRY::placeParts(*variant);

    Scene scene;
    auto* root = new GLGroup();
    scene.root = root;
    root->append(GLGRATICULE::draw(0, 0, 0, axisLength, axisLength, axisLengthAcross));
    root->append(drawGL(*variant->beam));
    root->append(drawGL(*variant->column));
    root->append(drawGL(*variant->endPlate));
    if (variant->webPlate) root->append(drawGL(*variant->webPlate));
    if (variant->backingPlate) root->append(drawGL(*variant->backingPlate));
    if (variant->haunch) root->append(drawGL(*variant->haunch));
    for (HStiffener* stiffener : variant->stiffeners) root->append(drawGL(*stiffener));
    for (BoltRow* row : variant->rows) root->append(drawBolt(*variant, row));
    // The temporary group comes last and starts empty; replacePreview fills it with a dialog's
    // preview.
    scene.temporary = new GLGroup();
    root->append(scene.temporary);
    return scene;
}

GLGroup* drawBolt(BaseModel& model, BoltRow* row) {
    if (auto* variant = dynamic_cast<OSCBJoint::Model*>(&model))
        if (variant->column && variant->endPlate) variant->setClamping(row);
    return drawGL(*row);
}

void replacePreview(FX::FXGLGroup* temporary, FX::FXGLGroup* preview) {
    if (!temporary) {
        // With nowhere to put it, the preview is freed, so the caller hands it over in every case.
        delete preview;
        return;
    }
    // The children are freed before clear() so that the group holds no pointers to freed shapes.
    for (int i = 0; i < temporary->no(); ++i) delete temporary->child(i);
    temporary->clear();
    if (preview) temporary->append(preview);
}
