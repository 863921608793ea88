// The classification of a variant of the one-sided joint by stiffness and strength, the spring for
// the frame model and the rotation capacity. Stiffness in kNcm/rad, moments in kNcm, lengths in cm.

#include "calc/Classification.h"

#include <algorithm>
#include <cmath>

#include "base/Constants.h"
#include "calc/TStub.h"
#include "files/BaseSteel.h"
#include "files/Bolt.h"
#include "files/BoltSteel.h"
#include "files/Profile.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Girder.h"
#include "model/OSCBJoint.h"

namespace {

// EN 1993-1-8 5.2.2.5: kb of a braced and of an unbraced frame; the nominally pinned boundary.
const double rigidFactorBraced = 8.0;
const double rigidFactorUnbraced = 25.0;
const double pinnedFactor = 0.5;
// An unbraced frame's joint counts as rigid only where Kb / Kc reaches this.
const double leastBeamToColumnStiffness = 0.1;
// EN 1993-1-8 5.2.3: below this share of the full-strength moment a joint is nominally pinned.
const double pinnedStrengthShare = 0.25;
// EN 1993-1-8 Table 5.2: η of beam-to-column joints with bolted end plates.
const double endPlateEta = 2.0;
// EN 1993-1-8 6.4.2(2): t <= 0.36 d sqrt(fub / fy).
const double rotationThicknessFactor = 0.36;

// Two resistances are the same when they differ only in the last digits.
bool same(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b)); }

// What governs a T-stub by itself: "" when its own least resistance is not the given value,
// otherwise the component's name; bending is the flange's or plate's mode 1 or 2.
std::string ownGoverning(TStub const* t, double value, const char* flange, const char* web, bool& bending) {
    bending = false;
    if (!t) return "";
    const bool webChecked = t->ftRdWeb > 0;
    double least = std::min({t->ftRd1, t->ftRd2, t->ftRd3});
    if (webChecked) least = std::min(least, t->ftRdWeb);
    if (!same(least, value)) return "";
    if (same(t->ftRd1, least) || same(t->ftRd2, least)) {
        bending = true;
        return flange;
    }
    if (same(t->ftRd3, least)) return "Schrauben";
    return web;
}

}  // namespace

const char* JointClassification::stiffnessText(Stiffness s) {
    switch (s) {
    case Stiffness::rigid: return "starr";
    case Stiffness::semiRigid: return "verformbar";
    case Stiffness::pinned: return "gelenkig";
    case Stiffness::unknown: break;
    }
    return "";
}

const char* JointClassification::strengthText(Strength s) {
    switch (s) {
    case Strength::fullStrength: return "volltragfaehig";
    case Strength::partialStrength: return "teiltragfaehig";
    case Strength::pinned: return "gelenkig";
    }
    return "";
}

double CLASSIFICATION::rigidFactor(bool braced) { return braced ? rigidFactorBraced : rigidFactorUnbraced; }

double CLASSIFICATION::beamStiffness(double ib, double lb) { return youngsModulus * ib / lb; }

double CLASSIFICATION::frameStiffnessModifier() { return endPlateEta; }

JointClassification::Stiffness CLASSIFICATION::stiffnessClass(double sjIni, double rigidLimit, double pinnedLimit,
                                                              bool rigidAllowed) {
    if (rigidAllowed && sjIni >= rigidLimit) return JointClassification::Stiffness::rigid;
    if (sjIni <= pinnedLimit) return JointClassification::Stiffness::pinned;
    return JointClassification::Stiffness::semiRigid;
}

JointClassification::Strength CLASSIFICATION::strengthClass(double mjRd, double mplRd) {
    if (mjRd >= mplRd) return JointClassification::Strength::fullStrength;
    if (mjRd < pinnedStrengthShare * mplRd) return JointClassification::Strength::pinned;
    return JointClassification::Strength::partialStrength;
}

double CLASSIFICATION::rotationThicknessLimit(double d, double fub, double fy) {
    return rotationThicknessFactor * d * std::sqrt(fub / fy);
}

void OSCBJoint::Model::classify() {
    using namespace CLASSIFICATION;
    JointClassification& c = classification;
    c = JointClassification();

    c.fullStrengthLimit = beamMplRd;
    c.pinnedStrengthLimit = pinnedStrengthShare * beamMplRd;
    c.strength = strengthClass(mjRd, beamMplRd);
    c.sjFrame = sjIni / frameStiffnessModifier();

    if (beam->span > 0) {
        const double beamK = beamStiffness(beam->profile()->iy, beam->span);
        c.kb = rigidFactor(beam->braced);
        c.rigidLimit = c.kb * beamK;
        c.pinnedLimit = pinnedFactor * beamK;
        bool rigidAllowed = beam->braced;
        if (!beam->braced && column->storeyHeight > 0) {
            // Kb = Ib / Lb, Kc = Ic / Lc.
            c.kbOverKc = (beam->profile()->iy / beam->span) / (column->profile()->iy / column->storeyHeight);
            rigidAllowed = c.kbOverKc >= leastBeamToColumnStiffness;
        }
        c.stiffness = stiffnessClass(sjIni, c.rigidLimit, c.pinnedLimit, rigidAllowed);
    }

    // Rotation capacity: Mj,Rd must come from the column flange or the end plate in bending, in every
    // row that carries a force (not from the bolts, a web, a row group, the compression zone or the
    // web panel), and one of the two plates must be thin enough for the bolts.
    c.governing = "";
    bool bending = true;
    bool anyRow = false;
    double limitFlange = 0, limitPlate = 0;
    bool firstRow = true;
    if (cutBy != Joint::CutBy::none) {
        bending = false;
        c.governing = Joint::cutByText(cutBy);
    }
    for (BoltRow const* row : rows) {
        if (!row->bendingmoment || row->ftEd <= 0) continue;
        anyRow = true;
        const double value = row->ftRdBeforeCut;
        bool columnBending = false, plateBending = false;
        std::string onColumn = ownGoverning(TStub::singleRow(columnTStubs, row), value, "Stuetzenflansch auf Biegung",
                                            "Stuetzensteg auf Zug", columnBending);
        std::string onPlate = ownGoverning(TStub::singleRow(endPlateTStubs, row), value, "Stirnblech auf Biegung",
                                           "Traegersteg auf Zug", plateBending);
        std::string governing = !onColumn.empty() ? onColumn : onPlate;
        if (governing.empty()) governing = "Schraubengruppe";
        // The bolts' own distribution below a bolt-governed row.
        if (row->ftEd < row->ftRdTStub && !same(row->ftEd, row->ftRdTStub)) governing = "Schrauben";
        const bool rowBending = (columnBending || plateBending) && governing.find("Biegung") != std::string::npos;
        if (c.governing.empty() || (!rowBending && bending)) c.governing = governing;
        bending = bending && rowBending;
        // The least limit over the rows' bolts holds for all of them.
        const double fub = row->material->fub;
        const double flangeLimit = rotationThicknessLimit(row->bolt->d, fub,
                                                          column->steel()->fy(column->profile()->flangeThickness()));
        const double plateLimit = rotationThicknessLimit(row->bolt->d, fub, endPlate->material->fy(endPlate->t));
        limitFlange = firstRow ? flangeLimit : std::min(limitFlange, flangeLimit);
        limitPlate = firstRow ? plateLimit : std::min(limitPlate, plateLimit);
        firstRow = false;
    }
    if (!anyRow) {
        c.rotationCapacity = false;
        if (c.governing.empty()) c.governing = "keine Zugreihe";
        return;
    }
    // Either plate may be the thin one (not necessarily the governing component).
    const double tfc = column->profile()->flangeThickness();
    const double tp = endPlate->t;
    const bool flangeThin = tfc <= limitFlange;
    const bool plateThin = tp <= limitPlate;
    if (plateThin || !flangeThin) {
        c.thickness = tp;
        c.thicknessLimit = limitPlate;
    } else {
        c.thickness = tfc;
        c.thicknessLimit = limitFlange;
    }
    c.rotationCapacity = bending && (flangeThin || plateThin);
}
