#ifndef NODRIN_BASEMODEL_H
#define NODRIN_BASEMODEL_H

// The model variant's interface (BaseModel), with its errors and its tree items.

#include <iosfwd>
#include <string>
#include <vector>

#include "model/Check.h"
#include "model/Component.h"
#include "model/JointError.h"
#include "model/MPhiCurve.h"
#include "model/Scene.h"

class Joint;
class Result;
class ErrorItem;
class BoltRow;
class Haunch;
class HStiffener;
class WebPlate;
class BackingPlate;

// How the row forces make the moment resistance (the file's "distributionofboldloads"): every row
// with its force, or scaled by its lever arm over the highest row's.
enum class BoltForceDistribution { plastic, elastic };

// A variant's name as the user typed it, made safe for the file: a name that does not begin with a
// letter is enclosed in double quotes (an empty one becomes two quotes).
std::string quotedModelName(const std::string& typed);

// A model variant: one complete alternative design of the joint, with its list of errors and
// warnings. OSCBJoint::Model is the one that is built.
class BaseModel : public Component {
    FXDECLARE(BaseModel)
protected:
    BaseModel() {}

public:
    BaseModel(Joint* joint, const BaseModel* source, const std::string& name, FX::FXTreeItem* item);
    ~BaseModel() override;

    // The variant whose tree item holds the item (or is it), or none.
    static BaseModel* owning(const FX::FXTreeItem* item);

    const std::string& getName() const { return modelName; }
    void setName(const std::string& name);

    void addError(const std::string& title, const std::string& text, bool isError, FX::FXTreeItem* item);
    void addError(const JointError& error);
    void clearErrors();
    // The error list's item and the result item take the colours of the findings and the checks.
    void updateItem() const;
    const std::vector<JointError>& errors() const { return errorList; }

    // The checks of the last calculation, in the order the result outline shows them.
    const std::vector<Check>& checks() const { return checkList; }
    // The first check of that kind (of the part, where one is given), or none.
    const Check* check(CheckId id, const FX::FXTreeItem* part = nullptr) const;
    // Whether a check fails: the result item is red.
    bool checksFail() const;
    // The variant's verdict: it fails when a check fails or a finding is an error.
    Verdict verdict() const;
    // The check that governs the variant: a failing one before any that passes, then the highest
    // ratio; none before a calculation.
    const Check* governingCheck() const;

    // Shows this variant in the workspace (3D view, insert menu, diagram); it becomes the active one.
    void setScene();
    // Keeps the variant's newly built scene; the one it had is freed once the view no longer shows it.
    void setScene(const Scene& newScene);
    const Scene& scene() const { return glScene; }
    // Replaces the preview in the scene's temporary group by the given group (taken over; none
    // empties it); the view paints it once the user interface is idle.
    void addTemporary(FX::FXGLGroup* preview);
    // Refills the diagram: the curves of all the joint's variants in list order, or only this one's.
    void setCurves();

    // Runs the part's dialog (an Editing::Dialog); after "Ok" the variant is recalculated and shown.
    void editPart(int dialog, Component* part);
    // After an accepted edit: recalculate, show the variant; the document has unsaved changes.
    void editDone();

    virtual BaseModel* copy() const { return nullptr; }
    virtual void calc() {}
    virtual void reCalc();
    virtual void buildTree(FX::FXTreeItem* before) {}
    virtual void buildGLCanvas() {}
    virtual void removeBoltRow(BoltRow* row) {}
    virtual void removeHaunch(Haunch* haunch) {}
    virtual void removeHStiffener(HStiffener* stiffener) {}
    virtual void removeWebPlate(WebPlate* plate) {}
    virtual void removeBackingPlate(BackingPlate* plate) {}
    // The variant's moment-rotation curve for the diagram (22 points), or none.
    virtual bool curve(MPhiCurve& out) const { return false; }
    virtual FX::FXMenuPane* menu() { return insertMenu; }
    virtual Joint* joint() const { return parentJoint; }

    Result* result = nullptr;              // made by the subclass; a tree item
    FX::FXMenuPane* insertMenu = nullptr;  // owned
    FX::FXTreeItem* boltRowItem = nullptr;
    FX::FXTreeItem* modelItem = nullptr;
    ErrorItem* errorItem = nullptr;
    int curveNumber = 0;
    BoltForceDistribution distribution = BoltForceDistribution::elastic;

protected:
    Joint* parentJoint = nullptr;  // not owned
    std::string modelName;
    std::vector<JointError> errorList;
    std::vector<Check> checkList;
    Scene glScene;  // owned; freed through the workspace
};

#endif
