// The joint: recalculation of all variants and removal of one.

#include "model/Joint.h"

#include <algorithm>

#include "model/BaseModel.h"
#include "model/Workspace.h"

const double Joint::_distance = 0.5;

void Joint::reCalc() {
    reCalcJoint();
    for (BaseModel* model : models) model->reCalc();
    // The diagram holds copies of the curves: the old ones would stay in it.
    BaseModel* shown = workspace ? workspace->activeModel() : nullptr;
    if (std::find(models.begin(), models.end(), shown) != models.end()) shown->setCurves();
}

void Joint::changed(BaseModel* shown) {
    reCalc();
    if (shown) shown->setScene();
    if (workspace) workspace->documentChanged();
}

void Joint::removeModel(BaseModel* model) {
    auto found = std::find(models.begin(), models.end(), model);
    if (found == models.end()) return;
    models.erase(found);
    // The window must let go of the variant's insert pane and scene before they are freed.
    if (workspace && workspace->activeModel() == model) workspace->showNoModel();
    // The tree frees the variant with all its parts.
    if (workspace && workspace->modelTree()) workspace->modelTree()->removeItem(model);
    if (!models.empty()) {
        models.front()->setScene();
    } else if (workspace) {
        workspace->showNoModel();
    }
    // The detail tree may still show lines that lead into the removed variant.
    if (workspace) workspace->redraw();
}
