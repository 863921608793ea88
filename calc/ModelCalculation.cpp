// The calculation of a variant of the one-sided joint, from the T-stubs to the detailing checks,
// and the joint-level preparation of the internal forces.

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "calc/GirderProof.h"
#include "calc/IntToString.h"
#include "calc/TStub.h"
#include "calc/Utilization.h"
#include "files/BaseSteel.h"
#include "files/Bolt.h"
#include "files/Profile.h"
#include "model/BackingPlate.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/OSCBJoint.h"
#include "model/WebPlate.h"
#include "model/Weld.h"
#include "model/Workspace.h"

namespace {

// An axial force below this share of the joint's axial resistance is neglected in the M-N proof.
const double negligibleAxialShare = 0.05;

// The finding for a beam moment with tension at the bottom.
const char* const negativeMomentTitle = "Schnittgroessen";
const char* const negativeMomentText = "Negatives Traegermoment: Zug unten ist mit diesem Modell nicht nachweisbar";
const char* const negativeFaceMomentText =
    "Negatives Traegermoment am Anschnitt: Zug unten ist mit diesem Modell nicht nachweisbar";

// The finding for a row whose bolts leave no lever or no yield line on a side.
const char* const noRoomTitle = "Schraubenreihe";
const char* const noRoomText = "Schraube zu nah an der Schweissnaht oder am Steg";

// Slenderness limit of the column web panel (times ε) up to which the shear theory holds.
const double webPanelSlendernessLimit = 69.0;

}  // namespace

void OSCBJoint::reCalcJoint() {
    beamForces->recalc(column->profile()->height());
    columnForces->recalc(beam->profile()->height());
    Forces* bottom = result(columnForces, beamForces);
    bottom->editable = false;
    // The new set takes the old one's place in the model tree.
    Forces* old = columnBottomForces;
    FX::FXTreeList* tree = workspace ? workspace->modelTree() : nullptr;
    if (tree && old && old->getParent()) {
        tree->insertItem(old, old->getParent(), bottom);
        tree->removeItem(old);
    } else {
        if (tree && forcesItem) tree->appendItem(forcesItem, bottom);
        delete old;
    }
    columnBottomForces = bottom;
}

Forces* OSCBJoint::result(Forces* a, Forces* b) {
    Forces* f = new Forces("Stuetze unten");
    f->distance = a->distance;
    f->msd = a->msd - b->msd;
    f->nsd = f->nsdCut = a->nsd - b->vsd;
    f->vsd = f->vsdCut = a->vsd - b->nsd;
    // The lower column's face lies half the beam's height below the node: in the sign convention of
    // the column above, its moment there grows by the shear times that distance.
    f->msdCut = f->msd + f->vsd * f->distance / 2;
    return f;
}

void OSCBJoint::Model::clear() {
    for (TStub* t : columnTStubs) delete t;
    for (TStub* t : endPlateTStubs) delete t;
    columnTStubs.clear();
    endPlateTStubs.clear();
    beffCwc = 0;
    k1 = k2 = k3 = k4 = k5 = k10 = keq = 0;
    cutBy = Joint::CutBy::none;
    if (backingPlate) backingPlate->shortfall = 0;
}

// Touches no part: in the variant's destructor they may be gone already.
void OSCBJoint::Model::releaseResults() {
    for (TStub* t : columnTStubs) delete t;
    for (TStub* t : endPlateTStubs) delete t;
    columnTStubs.clear();
    endPlateTStubs.clear();
    delete beamProof;
    delete columnProof;
    delete lowerColumnProof;
    beamProof = columnProof = lowerColumnProof = nullptr;
}

void OSCBJoint::Model::calc() {
    // The tree items of the T-stubs point at them: they go before the T-stubs do.
    removeTStubItems();
    clear();
    checkList.clear();
    countParts();
    calcTStubs();
    labelParts();
    // The web panel's slenderness depends on the column alone.
    Profile const* columnProfile = column->profile();
    if (columnProfile->dc() / columnProfile->webThickness() > webPanelSlendernessLimit * column->steel()->epsilon())
        addError("Stegblech - Schubnachweis", "Zu schlankes Stegblech - Theorie evt. nicht ausreichend", false, column);
    calcLoadCases();
    updateItem();
    calcStiffness();
    classify();

    // The variant shows the new T-stubs in its tree; a fatal error of one is a finding there.
    auto showTStubs = [this](std::vector<TStub*>& tstubs, bool columnSide, const char* title) {
        for (TStub* t : tstubs) {
            t->treeItem = placeTStubItem(t, columnSide, t->rows);
            if (t->fatalError) addError(title, t->error, true, t->treeItem);
        }
    };
    showTStubs(columnTStubs, true, "Stuetzen-T-Stummel");
    showTStubs(endPlateTStubs, false, "Kopfplatten-T-Stummel");
    for (BoltRow* row : rowsWithoutRoom)
        addError(JointError(noRoomTitle, std::string(noRoomText) + " (Reihe " + intToString(row->rowIndex) + ")", row,
                            true, row->shortName(), noRoomText));

    Joint::checkPlausibility(endPlate, beam, counted.haunch, rows, this);
    Joint::checkPlausibility(column, beam, endPlate, counted.webPlate, counted.haunch, counted.backingPlate,
                             counted.stiffeners, rows, this);

    if (workspace) workspace->redraw();
}

void OSCBJoint::Model::calcTStubs() {
    for (BoltRow* row : rows) setClamping(row);

    Joint::sort(rows);
    std::vector<std::vector<BoltRow*>> groups;
    // The row groups grow with the square of the rows: a variant beyond the limit (which neither a
    // file nor a command lets in) gets no T-stubs instead of a calculation without end.
    if (boltRowsAllowed(rows.size()))
        Joint::generateTStubs(groups, rows);
    else
        addError("Schraubenreihen", tooManyBoltRows(), true, boltRowItem);

    // A T-stub is kept when it is usable or when its error must be reported; one without room stays
    // too, with nothing to carry, so that its row carries nothing on the other side either.
    auto keep = [](std::vector<TStub*>& list, TStub* t) {
        if (t->valid || t->fatalError || t->noRoom)
            list.push_back(t);
        else
            delete t;
    };
    rowsWithoutRoom.clear();
    auto noteRowsWithoutRoom = [this](TStub const* t) {
        if (!t->noRoom) return;
        for (BoltRow* row : t->rows)
            if (std::find(rowsWithoutRoom.begin(), rowsWithoutRoom.end(), row) == rowsWithoutRoom.end())
                rowsWithoutRoom.push_back(row);
    };
    for (const std::vector<BoltRow*>& group : groups) {
        TStub* plateSide = new TStub(beam, column->profile()->flangeWidth(), endPlate, rows, group);
        noteRowsWithoutRoom(plateSide);
        keep(endPlateTStubs, plateSide);
        TStub* columnSide = new TStub(beam, column, endPlate, counted.stiffeners, counted.webPlate,
                                      counted.backingPlate, rows, group);
        noteRowsWithoutRoom(columnSide);
        keep(columnTStubs, columnSide);
    }

    compressionCentre = Joint::calcLeverArmColumnBeamJoint(z, rows, beam, column, counted.haunch, counted.webPlate);

    Joint::alignTStubRows(endPlateTStubs, columnTStubs);
    Joint::alignTStubGroups(endPlateTStubs);
    Joint::alignTStubGroups(columnTStubs);
    Joint::alignTStubRows(endPlateTStubs, columnTStubs);

    Joint::transferForcesFromTStubsToBolts(endPlateTStubs, rows);
    rowForcesBeforeCut.clear();
    for (BoltRow const* row : rows) rowForcesBeforeCut.push_back(row->ftRdBeforeCut);
}

void OSCBJoint::Model::calcForcesOfLoadCase() {
    // Each load case cuts the rows' forces afresh, from what the T-stubs give them.
    for (std::size_t i = 0; i < rows.size() && i < rowForcesBeforeCut.size(); ++i)
        rows[i]->ftRdBeforeCut = rows[i]->ftRdTStub = rows[i]->ftEd = rowForcesBeforeCut[i];
    fcEd = Joint::calcWebPressure(beamForces(), z);
    calcPanelAndCompressionResistances();
    // A stiffened compression zone leaves the beam flange as the only limit of the compression side.
    double compressionZone = columnWebCompressionChecked ? std::min(fcwcRd, fcfbRd) : fcfbRd;
    double beta = joint() ? joint()->beta() : 1.0;
    cutBy = Joint::cutRowForces(rows, vwpRd / beta, compressionZone);
    Joint::checkFtRd(rows, compressionCentre);
    calcOtherProofs();
    recordChecks();
}

void OSCBJoint::Model::setCaseForces(std::size_t index, const LoadCase& loadCase) {
    if (!owner || !owner->beamForces || !owner->columnForces) return;
    // The first load case is the joint's items, with their values at the cut as they stand.
    if (index == 0) {
        caseBeam->takeValues(*owner->beamForces);
        caseColumn->takeValues(*owner->columnForces);
        if (owner->columnBottomForces) {
            caseColumnBelow->takeValues(*owner->columnBottomForces);
            return;
        }
    } else {
        Forces beamSide(loadCase.beam.msd, loadCase.beam.nsd, loadCase.beam.vsd, owner->beamForces->distance, "", "");
        Forces columnSide(loadCase.column.msd, loadCase.column.nsd, loadCase.column.vsd,
                          owner->columnForces->distance, "", "");
        caseBeam->takeValues(beamSide);
        caseColumn->takeValues(columnSide);
    }
    std::unique_ptr<Forces> below(OSCBJoint::result(caseColumn.get(), caseBeam.get()));
    caseColumnBelow->takeValues(*below);
}

LoadCaseResult OSCBJoint::Model::summary(const std::string& name) const {
    LoadCaseResult r;
    r.name = name;
    if (const Check* governing = governingCheck()) {
        r.governing = *governing;
        r.hasChecks = true;
        // A ratio that is no number ranks above every other, as it fails.
        r.maxRatio = std::isnan(governing->ratio) ? std::numeric_limits<double>::infinity() : governing->ratio;
    }
    if (checksFail()) r.verdict = Verdict::fails;
    return r;
}

void OSCBJoint::Model::calcLoadCases() {
    std::vector<LoadCase> cases = owner ? owner->loadCases() : std::vector<LoadCase>(1);
    loadCaseResults.clear();
    governingLoadCase = shownLoadCase = 0;
    if (cases.size() == 1) {
        setCaseForces(0, cases.front());
        calcForcesOfLoadCase();
        loadCaseResults.push_back(summary(cases.front().name));
        return;
    }
    // Each load case's findings on its forces are kept apart, and named after it once all ran.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::size_t before = errorList.size();
        setCaseForces(i, cases[i]);
        calcForcesOfLoadCase();
        LoadCaseResult r = summary(cases[i].name);
        r.findings.assign(errorList.begin() + before, errorList.end());
        errorList.erase(errorList.begin() + before, errorList.end());
        for (const JointError& e : r.findings)
            if (e.isError) r.verdict = Verdict::fails;
        if (loadCaseResults.empty() || outranks(r.verdict, r.maxRatio, loadCaseResults[governingLoadCase].verdict,
                                                loadCaseResults[governingLoadCase].maxRatio))
            governingLoadCase = i;
        loadCaseResults.push_back(std::move(r));
    }
    for (const LoadCaseResult& r : loadCaseResults)
        for (JointError e : r.findings) {
            e.text = r.name + ": " + e.text;
            if (!e.statement.empty()) e.statement = r.name + ": " + e.statement;
            addError(e);
        }
    shownLoadCase = governingLoadCase;
    setCaseForces(shownLoadCase, cases[shownLoadCase]);
    const std::size_t before = errorList.size();
    calcForcesOfLoadCase();
    errorList.erase(errorList.begin() + before, errorList.end());
}

void OSCBJoint::Model::showLoadCase(std::size_t index) {
    const std::vector<LoadCase> cases = owner ? owner->loadCases() : std::vector<LoadCase>();
    if (index >= cases.size()) return;
    shownLoadCase = index;
    // The findings of every load case are in the list already.
    const std::size_t before = errorList.size();
    setCaseForces(index, cases[index]);
    calcForcesOfLoadCase();
    errorList.erase(errorList.begin() + before, errorList.end());
    updateItem();
    classify();
    if (workspace) workspace->redraw();
}

void OSCBJoint::Model::calcPanelAndCompressionResistances() {
    vwpRd = Joint::calcColumnWebShearResistance(column, counted.webPlate, counted.stiffeners, beam, counted.haunch);
    fcStiffenerRd = 0;
    if (HStiffener const* stiffener = Joint::getLowerFlangeStiffener(counted.stiffeners, beam, counted.haunch)) {
        columnWebCompressionChecked = false;
        compressionZoneStiffened = true;
        fcStiffenerRd = Joint::calcCompressionStiffenerResistance(stiffener, column);
    } else {
        fcwcRd = Joint::calcColumnWebPressureResistance(beffCwc, columnForces(), columnBelowForces(), column, beam,
                                                        endPlate, counted.webPlate);
        columnWebCompressionChecked = true;
        compressionZoneStiffened = false;
    }
    fcfbRd = Joint::calcBeamWebPressureResistance(beam, counted.haunch, beamForces());
}

void OSCBJoint::Model::countParts() {
    counted = CountedParts();
    auto usable = [this](Component* part, const char* title, const char* name, double t, double width,
                         const char* widthName) {
        if (!(t > 0)) {
            addError(title, std::string(name) + " ohne Dicke", true, part);
            return false;
        }
        if (!(width > 0)) {
            addError(title, std::string(name) + " " + widthName, true, part);
            return false;
        }
        return true;
    };
    for (HStiffener* s : stiffeners)
        if (usable(s, "Steife", "Steife", s->t, s->b, "ohne Breite")) counted.stiffeners.push_back(s);
    if (webPlate && usable(webPlate, "Zusaetzliches Stegblech", "Zusaetzliches Stegblech", webPlate->t, webPlate->h,
                           "ohne Hoehe"))
        counted.webPlate = webPlate;
    if (backingPlate &&
        usable(backingPlate, "Unterlagsblech", "Unterlagsblech", backingPlate->t, backingPlate->h, "ohne Hoehe"))
        counted.backingPlate = backingPlate;
    if (haunch && usable(haunch, "Voute", "Voutenflansch", haunch->tf, haunch->b, "ohne Breite"))
        counted.haunch = haunch;
}

void OSCBJoint::Model::calcOtherProofs() {
    Forces const* beamSide = beamForces();
    Profile const* columnProfile = column->profile();

    delete beamProof;
    beamProof = new GirderProof(beamSide, beam, counted.haunch, "Traegernachweis");

    // The row with the most bolt area weakens the column flange the most.
    BoltRow const* weakening = nullptr;
    for (BoltRow const* row : rows) {
        if (!weakening || row->bolt->d * row->numberOfBolts() > weakening->bolt->d * weakening->numberOfBolts())
            weakening = row;
    }
    std::vector<ProfileHole> holes;
    if (weakening) weakening->getProfileHoles(holes, columnProfile);

    // Both columns at their faces: at the top of a column the one below carries the whole beam moment.
    delete columnProof;
    columnProof = new GirderProof(columnForces(), column, holes, "Stuetzennachweis", counted.webPlate);
    delete lowerColumnProof;
    lowerColumnProof = nullptr;
    if (Forces const* below = columnBelowForces()) {
        lowerColumnProof = new GirderProof(below, column, holes, "Stuetzennachweis unten", counted.webPlate);
    }

    double beta = joint() ? joint()->beta() : 1.0;
    // The panel carries the shear whichever way it acts.
    vwpEd = std::fabs(Joint::calcColumnWebShear(beamSide, columnForces(), columnBelowForces(), z)) / beta;
    vwpUtilization = utilization(vwpEd, vwpRd);

    if (counted.haunch) {
        fcHaunchRd = Joint::calcBeamWebPressureHaunchResistance(beam, counted.haunch, beamSide);
        fcHaunchEd = Joint::calcBeamWebPressureHaunch(counted.haunch, fcEd);
        haunchUtilization = utilization(fcHaunchEd, fcHaunchRd);
    } else {
        fcHaunchRd = fcHaunchEd = haunchUtilization = 0;
    }

    mjRd = Joint::calcBendingMomentResistance(rows, distribution);
    ntRd = Joint::calcTensionResistance(rows);
    ncRd = Joint::calcPressureResistance(column, beam, counted.haunch, counted.stiffeners);
    vjRd = Joint::calcShearResistance(rows);
    // Full strength (EN 1993-1-8 5.2.3.3) against the beam's plastic moment, whatever its proof.
    beamMplRd = beam->mplRd();
    fullStrength = mjRd >= beamMplRd;

    // The M-N proof takes the larger of the moments at the node and at the face. The model carries
    // tension in the upper rows only: a moment with tension at the bottom, at the node or at the face,
    // cannot be proven by it, and the ratio of its magnitude must not pass as a negative one.
    if (beamSide->msd < 0)
        addError(negativeMomentTitle, negativeMomentText, true, beamForcesItem());
    else if (beamSide->msdCut < 0)
        addError(negativeMomentTitle, negativeFaceMomentText, true, beamForcesItem());
    double m = std::max(std::fabs(beamSide->msd), std::fabs(beamSide->msdCut));
    double n = beamSide->nsd;
    double axialRatio = 0;
    if (n > 0 && n > negligibleAxialShare * ntRd) {
        axialRatio = utilization(n, ntRd);
        withAxialForce = true;
    } else if (n < 0 && -n > negligibleAxialShare * ncRd) {
        axialRatio = utilization(-n, ncRd);
        withAxialForce = true;
    } else {
        withAxialForce = false;
    }
    // A moment without a moment resistance (no row carries tension) fails the proof.
    mnUtilization = utilization(m, mjRd) + axialRatio;

    Joint::checkEndPlateWeld(endPlate, beam, beamSide);
    flangeWeldOk = endPlate->flangeweld->proofOk;
    webWeldOk = endPlate->webweld->proofOk;

    boltsOk = Joint::checkBolts(endPlate, column, beamSide, rows);

    if (columnWebCompressionChecked) {
        fcwcUtilization = utilization(fcEd, fcwcRd);
    }
    // A stiffener at the compression flange takes the column web's place and is checked itself.
    fcStiffenerUtilization = compressionZoneStiffened ? utilization(fcEd, fcStiffenerRd) : 0;

    fcfbUtilization = utilization(fcEd, fcfbRd);
}
