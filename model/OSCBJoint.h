#ifndef NODRIN_OSCBJOINT_H
#define NODRIN_OSCBJOINT_H

// The one-sided beam-to-column joint (OSCBJoint), its variant (OSCBJoint::Model) and its result item.

#include <memory>
#include <string>
#include <vector>

#include "model/BaseModel.h"
#include "model/Joint.h"
#include "model/JointClassification.h"
#include "model/LoadCase.h"
#include "model/Result.h"

class Beam;
class Column;
class Forces;
class EndPlate;
class Haunch;
class WebPlate;
class BackingPlate;
class HStiffener;
class BoltRow;
class TStub;
class GirderProof;
class RootItem;
class TStubRootItem;
class BoltRowRootItem;
class WeldRootItem;

// The one-sided beam-to-column joint ("einseitige Traeger-Stuetzen-Verbindung").
class OSCBJoint : public Joint {
public:
    class Model;
    class OSCBResult;

    OSCBJoint(Beam* beam, Column* column, Forces* beamForces, Forces* columnForces);
    // Reads a joint file's root element; throws FileError (files/FileError.h) on a refused file.
    explicit OSCBJoint(XMLBlock* root);
    ~OSCBJoint() override = default;

    void setUpDirect();
    void setUpXML(XMLBlock* root);
    void buildTree();

    XMLBlock* getXMLBlock() const override;
    void reCalcJoint() override;
    double beta() const override { return 1.0; }
    std::string configuration() const override { return "einseitige Traeger-Stuetzen-Verbindung"; }
    void newModel() override;
    void newModel(BaseModel* model);

    // The forces of the column below the joint, derived from those above it and the beam's.
    static Forces* result(Forces* a, Forces* b);

    // The load cases, the first with the forces of the items "Traeger" and "Stuetze oben" (which the
    // file's "forces" element holds, so that a version without load cases reads the first).
    std::vector<LoadCase> loadCases() const;
    // Takes the list (checked by LoadCase::refusal); the caller recalculates the joint.
    void setLoadCases(const std::vector<LoadCase>& cases);
    std::size_t loadCaseCount() const { return 1 + furtherLoadCases.size(); }

    Forces* beamForces = nullptr;
    Forces* columnForces = nullptr;
    Forces* columnBottomForces = nullptr;
    Beam* beam = nullptr;
    Column* column = nullptr;
    RootItem* rootItem = nullptr;
    FX::FXTreeItem* forcesItem = nullptr;  // "Einwirkungen"
    std::string firstLoadCaseName = LoadCase::firstName;
    std::vector<LoadCase> furtherLoadCases;
};

// A model variant of the one-sided joint.
class OSCBJoint::Model : public BaseModel {
    FXDECLARE(OSCBJoint::Model)
protected:
    Model();

public:
    enum {
        ID_NEWMODEL = Component::ID_LAST,
        ID_NEWBOLTROW,
        ID_NEWSTIFFENER,
        ID_NEWHAUNCH,
        ID_NEWWEBPLATE,
        ID_NEWBACKINGPLATE,
        ID_DELETEMODEL,
        ID_RENAMEMODEL,
        ID_COPYMODEL,
        ID_LAST
    };

    Model(const std::string& name, EndPlate* endPlate, Beam* beam, Column* column, OSCBJoint* joint);
    // Reads a "model" element; throws FileError on a refused element.
    Model(XMLBlock* block, Beam* beam, Column* column, OSCBJoint* joint);
    Model(const Model& other);
    ~Model() override;

    BaseModel* copy() const override { return new Model(*this); }
    void calc() override;
    void buildTree(FX::FXTreeItem* before) override;
    Outline details() const override;
    XMLBlock* getXMLBlock() const override;
    void insertComponentIntoTree(Component* part);
    void removeBoltRow(BoltRow* row) override;
    void removeHaunch(Haunch* haunch) override;
    void removeHStiffener(HStiffener* stiffener) override;
    void removeWebPlate(WebPlate* plate) override;
    void removeBackingPlate(BackingPlate* plate) override;
    bool curve(MPhiCurve& out) const override;
    // Builds the variant's 3D scene (through the workspace's view) and keeps it.
    void buildGLCanvas() override;
    // The row's clamped plies: from the inner face of the column flange (or of a backing plate
    // that covers the row) to the outer face of the end plate.
    void setClamping(BoltRow* row) const;

    // The "Einfuegen" pane, built on the first request, with its entries' states brought up to date.
    FX::FXMenuPane* menu() override;
    void doRightClick(FX::FXObject* sender, int x, int y) override;
    long onCmdNewModel(FX::FXObject*, FX::FXSelector, void*);
    long onCmdNewBoltRow(FX::FXObject*, FX::FXSelector, void*);
    long onCmdNewStiffener(FX::FXObject*, FX::FXSelector, void*);
    long onCmdNewHaunch(FX::FXObject*, FX::FXSelector, void*);
    long onCmdNewWebPlate(FX::FXObject*, FX::FXSelector, void*);
    long onCmdNewBackingPlate(FX::FXObject*, FX::FXSelector, void*);
    // Asks "Modell '<name>' loeschen?" first.
    long onCmdDeleteModel(FX::FXObject*, FX::FXSelector, void*);
    // The Del key on the variant's item: the same.
    long onDelete(FX::FXObject*, FX::FXSelector, void*) override;
    long onCmdRenameModel(FX::FXObject*, FX::FXSelector, void*);
    long onCmdCopyModel(FX::FXObject*, FX::FXSelector, void*);

    // The stages of the calculation.
    void clear();
    // Frees what the calculation made: the T-stubs and the member proofs.
    void releaseResults();
    // Decides which parts the calculation counts and reports those it cannot.
    void countParts();
    void calcTStubs();
    // The web panel in shear and the compression zone: their resistances limit the row forces.
    void calcPanelAndCompressionResistances();
    void calcOtherProofs();
    // Records the variant's checks, each with its clause, from the results of the proofs.
    void recordChecks();
    // Every load case's force-dependent part: the compression zone, the cut of the row forces,
    // the proofs and checks; the variant is left with the governing load case's results.
    void calcLoadCases();
    // The force-dependent part for the load case whose forces are set.
    void calcForcesOfLoadCase();
    void calcStiffness();
    // Stiffness and strength classes, the frame model's spring and the rotation capacity.
    void classify();

    // The T-stubs' items in the model tree: taken out before a calculation frees the T-stubs they
    // point at; one put in for each new T-stub, under the group of its side (none without a tree).
    void removeTStubItems();
    // The T-stub's item is named after its rows ("T-Stummel Reihen 2+3").
    FX::FXTreeItem* placeTStubItem(TStub* tstub, bool columnSide, const std::vector<BoltRow*>& tstubRows);
    // Names the rows and stiffeners in the model tree after their place, once the rows are sorted.
    void labelParts();

    OSCBJoint* oscbJoint() const { return owner; }
    // The forces of the load case whose results the variant holds (the governing one after a
    // calculation, or the one showLoadCase chose): the calculation's own, in no tree.
    Forces* beamForces() const;
    Forces* columnForces() const;
    Forces* columnBelowForces() const;
    // The joint's item "Traeger" in the model tree, to which a finding on the forces points.
    Forces* beamForcesItem() const;

    // Recalculates what depends on the forces for another load case of the joint (by its place in
    // the list), whose results the variant then holds; the findings stay those of the calculation.
    void showLoadCase(std::size_t index);
    // Each load case's outcome in the list's order, from the last calculation.
    std::vector<LoadCaseResult> loadCaseResults;
    std::size_t governingLoadCase = 0;  // the load case with the largest ratio (the first of equals)
    std::size_t shownLoadCase = 0;      // the load case whose results the variant holds
    const LoadCaseResult* shownLoadCaseResult() const;
    // The name of the load case shown, or nothing for a joint with one load case.
    std::string loadCaseLabel() const;
    bool hasTensionRow() const;

    // Parts
    EndPlate* endPlate = nullptr;
    Haunch* haunch = nullptr;
    WebPlate* webPlate = nullptr;
    BackingPlate* backingPlate = nullptr;
    std::vector<HStiffener*> stiffeners;
    std::vector<BoltRow*> rows;
    // The parts the last calculation counted: a stiffener, plate or haunch flange without thickness
    // or width (which files and dialogs accept, so that a joint saved half-made opens again) counts
    // as absent.
    struct CountedParts {
        std::vector<HStiffener*> stiffeners;
        WebPlate* webPlate = nullptr;
        BackingPlate* backingPlate = nullptr;
        Haunch* haunch = nullptr;
    };
    CountedParts counted;
    std::vector<BoltRow*> rowsWithoutRoom;  // rows whose bolts leave no lever or yield line on a side
    std::vector<TStub*> columnTStubs;    // owned
    std::vector<TStub*> endPlateTStubs;  // owned
    TStubRootItem* columnTStubItem = nullptr;
    TStubRootItem* endPlateTStubItem = nullptr;
    BoltRowRootItem* boltRowRootItem = nullptr;
    WeldRootItem* weldRootItem = nullptr;
    Beam* beam = nullptr;
    Column* column = nullptr;

    // Results of the last calculation
    double z = 0;
    double fcEd = 0;
    double compressionCentre = 0;
    double mjRd = 0;
    double ntRd = 0;
    double ncRd = 0;
    double vjRd = 0;
    bool withAxialForce = false;
    double mnUtilization = 0;
    bool webWeldOk = false;
    bool flangeWeldOk = false;
    bool boltsOk = false;
    double vwpEd = 0;
    double vwpRd = 0;
    double vwpUtilization = 0;
    double fcwcRd = 0;
    double fcwcUtilization = 0;
    bool columnWebCompressionChecked = false;
    bool compressionZoneStiffened = false;
    double beffCwc = 0;
    double fcfbRd = 0;
    double fcfbUtilization = 0;
    double fcHaunchRd = 0;
    double fcHaunchEd = 0;
    double haunchUtilization = 0;
    Joint::CutBy cutBy = Joint::CutBy::none;  // what cut the row forces
    GirderProof* beamProof = nullptr;    // owned
    GirderProof* columnProof = nullptr;  // owned; the column above the joint, at its face
    GirderProof* lowerColumnProof = nullptr;  // owned; the column below the joint, at its face
    double fcStiffenerRd = 0;           // the compression stiffener with its strip of web
    double fcStiffenerUtilization = 0;  // 0 without a stiffener at the compression flange
    double beamMplRd = 0;               // the beam's plastic moment, the full-strength limit
    bool fullStrength = false;
    JointClassification classification;
    double k1 = 0;
    double k2 = 0;
    double k3 = 0;
    double k4 = 0;
    double k5 = 0;
    double k10 = 0;
    double keq = 0;
    double sj = 0;
    double sjIni = 0;

private:
    // Takes the load case's forces as the calculation's (the first as the joint's items hold them).
    void setCaseForces(std::size_t index, const LoadCase& loadCase);
    // The outcome of the load case whose results the variant holds.
    LoadCaseResult summary(const std::string& name) const;
    void makeCaseForces();
    std::unique_ptr<Forces> caseBeam;
    std::unique_ptr<Forces> caseColumn;
    std::unique_ptr<Forces> caseColumnBelow;
    // The rows' tension resistances before any load case's cut, one per row in list order.
    std::vector<double> rowForcesBeforeCut;

    // Runs a part's dialog in new mode; the new part, stored in the variant and put into the model
    // tree, and the variant recalculated and shown.
    void insertPart(int dialog);

    // The "Einfuegen" entries for new bolt rows, stiffeners, haunch, web plate and backing plate.
    static const int insertEntryCount = 5;
    FX::FXMenuCommand* insertEntries[insertEntryCount] = {};

    // Frees the parts while the variant is not in the model tree; once placed, the tree owns them.
    void discardParts();

    OSCBJoint* owner = nullptr;
    bool placed = false;
};

// The result item "Ergebnis" of a variant of the one-sided joint: the whole design check.
class OSCBJoint::OSCBResult : public Result {
    FXDECLARE(OSCBJoint::OSCBResult)
protected:
    OSCBResult() {}

public:
    explicit OSCBResult(OSCBJoint::Model* model);
    Outline details() const override;

private:
    OSCBJoint::Model const* variant = nullptr;
};

#endif
