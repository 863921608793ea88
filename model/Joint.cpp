// The joint: recalculation of all variants, removal of one, and the rules for their names.

#include "model/Joint.h"

#include <algorithm>
#include <set>

#include "base/NumberRange.h"
#include "model/BaseModel.h"
#include "model/Workspace.h"

const double Joint::_distance = 0.5;
const char* const Joint::duplicateName = "Ein Modell mit diesem Namen gibt es schon";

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

std::string Joint::nameRefusal(const std::string& name, const BaseModel* renamed) const {
    if (name.size() > maxTextLength)
        return "Der Name ist laenger als " + std::to_string(maxTextLength) + " Zeichen";
    for (const BaseModel* model : models)
        if (model != renamed && model->getName() == name) return duplicateName;
    return std::string();
}

std::string Joint::freeName(const std::string& name) const {
    std::set<std::string> taken;
    for (const BaseModel* model : models) taken.insert(model->getName());
    if (!taken.count(name) && name.size() <= maxTextLength) return name;
    // At most as many numbers as there are variants can be taken.
    for (std::size_t number = 2;; ++number) {
        const std::string suffix = " (" + std::to_string(number) + ")";
        const std::string candidate = name.substr(0, maxTextLength - suffix.size()) + suffix;
        if (!taken.count(candidate)) return candidate;
    }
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
