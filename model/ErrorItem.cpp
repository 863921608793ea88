// The error list item of a variant and the lines it shows for each finding.

#include "model/ErrorItem.h"

#include "model/BaseModel.h"
#include "results/Outline.h"

FXIMPLEMENT(ErrorItem, Component, nullptr, 0)

ErrorItem::ErrorItem(BaseModel* model) : Component("Fehler und Warnungen (0)"), variant(model) {}

void ErrorItem::createTree() const {
    Outline::begin();
    // Errors first, then warnings; each line leads to the part at fault.
    for (bool errors : {true, false}) {
        FX::FXTreeItem* heading = Outline::group(nullptr, errors ? "Fehler:" : "Warnungen:");
        bool any = false;
        if (variant) {
            for (const JointError& record : variant->errors()) {
                if (record.isError != errors) continue;
                Outline::marked(heading, record.title + ": " + record.text, Outline::black, false, record.item);
                any = true;
            }
        }
        if (!any) Outline::marked(heading, "Keine", Outline::black, false);
    }
}
