#ifndef NODRIN_DIALOGPROJECT_H
#define NODRIN_DIALOGPROJECT_H

// "Projektangaben": the project data of the joint that the reports' title block names.

#include <vector>

#include <fx.h>

#include "model/ProjectData.h"

class DialogProject : public FX::FXDialogBox {
    FXDECLARE(DialogProject)
protected:
    DialogProject() {}

public:
    // Shows the given data; "Ok" closes with the data as edited in values().
    DialogProject(FX::FXWindow* owner, const ProjectData& data);

    ProjectData values() const;

    // "Ok": only data that the joint file can hold closes the dialog; else the user is told why.
    long onAccept(FX::FXObject*, FX::FXSelector, void*);

    // One line for each field but the remark, which takes several; in the order of ProjectData::fields().
    std::vector<FX::FXTextField*> lines;
    FX::FXText* remark = nullptr;
};

#endif
