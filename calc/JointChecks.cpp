// Detailing rules of a variant: hole and edge distances, room for the wrench, sizes of the plates,
// weld thicknesses, steel grades and the shape of the haunch. Every violated rule becomes an error
// or a warning of the variant; nothing is changed. Lengths in cm, shown in mm.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/Constants.h"
#include "base/Text.h"
#include "calc/IntToString.h"
#include "files/BaseSteel.h"
#include "files/Bolt.h"
#include "files/Profile.h"
#include "model/BackingPlate.h"
#include "model/BaseModel.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/Joint.h"
#include "model/WebPlate.h"
#include "model/Weld.h"

std::string intToString(int value) {
    return std::to_string(value);
}

int saturatedInt(double whole) {
    if (std::isnan(whole)) return 0;
    return static_cast<int>(std::clamp(whole, double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

namespace {

// Positions and sizes that agree to within this (cm) meet their limit: a value computed to lie
// exactly on a limit must not turn into a finding through rounding.
const double detailingTolerance = 1e-9;

// Minimum distances as multiples of the hole diameter d0.
const double holeDistanceAlongForce = 2.2;
const double holeDistanceAcrossForce = 2.4;
const double edgeDistance = 1.2;

// Clearance for the wrench beyond the nut: c = 0.9 d + 2, at most 3.5 cm.
const double maximumClearance = 3.5;

// Steepest recommended haunch flange (degrees).
const double steepestHaunch = 45.0;

// "a < b" and "a > b" for the detailing limits.
bool fallsShort(double a, double b) {
    return a < b - detailingTolerance;
}
bool exceeds(double a, double b) {
    return a > b + detailingTolerance;
}

double clearance(Bolt const* bolt) {
    return std::min(0.9 * bolt->d + 2, maximumClearance);
}

// A shortfall in cm as whole millimetres, the fraction cut off. The same tolerance as the limits keeps a
// difference of inexact decimals (15.0 - 14.3 = 0.6999999999999993) from losing a whole millimetre.
// A shortfall below one millimetre is shown in tenths, raised to the next one, so that a finding
// never reads "um 0 mm".
std::string millimetres(double cm) {
    const int whole = saturatedInt(std::trunc(cm * mmPerCm + mmPerCm * detailingTolerance));
    if (whole != 0) return intToString(whole);
    const double tenths = std::max(1.0, std::ceil(cm * mmPerCm * 10 - mmPerCm * 10 * detailingTolerance));
    return Text::format("%.1f", tenths / 10);
}

// "15 mm < 2.2 d0 = 57 mm": a length below its limit, both in mm; in whole millimetres, or finer
// where whole ones would not show the difference.
std::string belowLimit(double cm, const std::string& limitName, double limitCm) {
    const char* const precisions[] = {"%.0f", "%.1f", "%.2f"};
    std::string value, limit;
    for (const char* precision : precisions) {
        value = Text::format(precision, cm * mmPerCm);
        limit = Text::format(precision, limitCm * mmPerCm);
        if (value != limit) break;
    }
    return value + " mm < " + (limitName.empty() ? "" : limitName + " = ") + limit + " mm";
}

// The smaller distance of z to either face.
double distanceToFaces(double z, double face1, double face2) {
    return std::min(std::fabs(z - face1), std::fabs(z - face2));
}

// A finding about a bolt row: it names the row, and the statement says by how much.
void rowFinding(BaseModel* model, BoltRow* row, const char* title, const char* text, bool isError,
                const std::string& statement) {
    model->addError(JointError(title, text, row, isError, row->shortName(), statement));
}

// A finding about a part that says which part it is and how far it misses.
void partFinding(BaseModel* model, Component* part, const char* title, const std::string& text, bool isError,
                 const std::string& statement) {
    model->addError(JointError(title, text, part, isError, part->name(), statement));
}

// A catalogue record's name, or nothing for a missing one.
template <typename Record>
std::string recordName(Record const* record) {
    return record ? record->name : std::string();
}

// A missing weld thickness in cm as millimetres raised to the next whole number; the tolerance keeps
// 0.45 - 0.35 = 0.10000000000000003 at 1 mm.
std::string millimetresRoundedUp(double cm) {
    return intToString(saturatedInt(std::ceil(cm * mmPerCm - mmPerCm * detailingTolerance)));
}

// The outer bolts of a four-bolt row; none for a two-bolt row.
FourBoltRow const* fourBolt(BoltRow const* row) {
    return dynamic_cast<FourBoltRow const*>(row);
}

// Whether a row lies closer than the limit to either face of a flange or plate.
bool nearFaces(double z, double face1, double face2, double limit) {
    return fallsShort(std::fabs(z - face1), limit) || fallsShort(std::fabs(z - face2), limit);
}

// The room for the wrench beside a face: too little for the nut (an error), or less than the
// clearance c (a warning). "kind" names the face as the finding's kind does ("zu Horizontalsteife"),
// "shown" as the user reads it ("zu Horizontalsteife oben").
void accessFinding(BaseModel* model, BoltRow* row, const std::string& kind, const std::string& shown, double room,
                   bool nut, const char* nutName, double e, double c) {
    const std::string text = "Konstruktiver Abstand " + kind + (nut ? " zu gering" : " evt. zu gering");
    const std::string statement = "Konstruktiver Abstand " + shown + " " +
                                  (nut ? belowLimit(room, nutName, e) : belowLimit(room, "c", c) + " (evt. zu gering)");
    rowFinding(model, row, "Zugaenglichkeit", text.c_str(), nut, statement);
}

// At most one finding for a row next to a beam flange: the wrench does not fit, or barely.
void checkFlangeAccess(BoltRow* row, double upperFace, double lowerFace, double e, double c, BaseModel* model) {
    const double room = distanceToFaces(row->posz, upperFace, lowerFace);
    if (nearFaces(row->posz, upperFace, lowerFace, e))
        accessFinding(model, row, "zum Traegerflansch", "zum Traegerflansch", room, true, "dm/2", e, c);
    else if (nearFaces(row->posz, upperFace, lowerFace, c))
        accessFinding(model, row, "zum Traegerflansch", "zum Traegerflansch", room, false, "dm/2", e, c);
}

void checkEndPlateRow(size_t i, EndPlate* plate, Profile const* beam, const std::vector<BoltRow*>& rows,
                      BaseModel* model) {
    BoltRow* row = rows[i];
    FourBoltRow const* four = fourBolt(row);
    double d0 = row->d0();
    double y1 = row->posY();

    for (size_t j = i + 1; j < rows.size(); ++j) {
        BoltRow const* q = rows[j];
        const double distance = std::fabs(row->posz - q->posz);
        const double limit = holeDistanceAlongForce * std::max(d0, q->d0());
        if (fallsShort(distance, limit))
            rowFinding(model, row, "Lochabstand", "Lochabstand in Kraftrichtung zu gering", true,
                       "Lochabstand in Kraftrichtung " + belowLimit(distance, "2.2 d0", limit));
    }
    if (four && exceeds(holeDistanceAcrossForce * d0, four->posy2 - four->posy1))
        rowFinding(model, row, "Lochabstand", "Lochabstand quer zur Kraftrichtung zu gering", true,
                   "Lochabstand quer zur Kraftrichtung " +
                       belowLimit(four->posy2 - four->posy1, "2.4 d0", holeDistanceAcrossForce * d0));
    // "kind" as the finding's kind names it, "where" which edge.
    auto edgeFinding = [&](const std::string& kind, const char* where, double distance) {
        if (exceeds(edgeDistance * d0, distance))
            rowFinding(model, row, "Randabstand", (kind + " zu gering").c_str(), true,
                       kind + " " + where + " " + belowLimit(distance, "1.2 d0", edgeDistance * d0));
    };
    const std::string across = "Randabstand quer zur Kraftrichtung", along = "Randabstand in Kraftrichtung";
    edgeFinding(across, "am Stirnblech", plate->b / 2 - y1);
    if (four) edgeFinding(across, "am Stirnblech", plate->b / 2 - four->posy2);
    edgeFinding(along, "zum oberen Stirnblechrand", plate->upperEdge() - row->posz);
    edgeFinding(along, "zum unteren Stirnblechrand", row->posz - plate->lowerEdge());

    // The wrench needs half the nut width beside the bolt axis on the end plate.
    double e = row->bolt->dmNut / 2;
    double c = clearance(row->bolt);
    double besideWeb = y1 - beam->webThickness() / 2;
    if (exceeds(e, besideWeb))
        accessFinding(model, row, "zum Traegersteg", "zum Traegersteg", besideWeb, true, "dm/2", e, c);
    else if (exceeds(c, besideWeb))
        accessFinding(model, row, "zum Traegersteg", "zum Traegersteg", besideWeb, false, "dm/2", e, c);

    checkFlangeAccess(row, beam->upperFlangeUpperEdge(), beam->upperFlangeLowerEdge(), e, c, model);
    checkFlangeAccess(row, beam->lowerFlangeUpperEdge(), beam->lowerFlangeLowerEdge(), e, c, model);
}

void checkColumnRow(BoltRow* row, Profile const* column, const std::vector<HStiffener*>& stiffeners,
                    BaseModel* model) {
    FourBoltRow const* four = fourBolt(row);
    double d0 = row->d0();
    double y1 = row->posY();
    auto edgeFinding = [&](double distance) {
        if (exceeds(edgeDistance * d0, distance))
            rowFinding(model, row, "Randabstand", "Randabstand quer zur Kraftrichtung zu gering", true,
                       "Randabstand quer zur Kraftrichtung am Stuetzenflansch " +
                           belowLimit(distance, "1.2 d0", edgeDistance * d0));
    };
    edgeFinding(column->flangeWidth() / 2 - y1);
    if (four) edgeFinding(column->flangeWidth() / 2 - four->posy2);

    // Inside the column the wrench needs the full nut width.
    double e = row->bolt->dmNut;
    double c = clearance(row->bolt);
    double besideWeb = y1 - column->webThickness() / 2;
    if (exceeds(e, besideWeb))
        accessFinding(model, row, "zum Stuetzensteg", "zum Stuetzensteg", besideWeb, true, "dm", e, c);
    else if (exceeds(c, besideWeb))
        accessFinding(model, row, "zum Stuetzensteg", "zum Stuetzensteg", besideWeb, false, "dm", e, c);

    for (HStiffener const* stiffener : stiffeners) {
        const double room = distanceToFaces(row->posz, stiffener->upperFace(), stiffener->lowerFace());
        const std::string shown = "zu " + stiffener->name();
        if (nearFaces(row->posz, stiffener->upperFace(), stiffener->lowerFace(), e))
            accessFinding(model, row, "zu Horizontalsteife", shown, room, true, "dm", e, c);
        else if (nearFaces(row->posz, stiffener->upperFace(), stiffener->lowerFace(), c))
            accessFinding(model, row, "zu Horizontalsteife", shown, room, false, "dm", e, c);
    }
}

void checkBackingPlate(BackingPlate* plate, const std::vector<HStiffener*>& stiffeners,
                       const std::vector<BoltRow*>& rows, BaseModel* model) {
    if (exceeds(plate->shortfall, 0))
        model->addError("Unterlagsblech", "Hoehe des Unterlagsblech um " + millimetres(plate->shortfall) + " mm zu kurz",
                        true, plate);
    // Which row the plate falls short of.
    auto shortOfRow = [&](BoltRow const* row, const std::string& text) {
        model->addError(JointError("Unterlagsblech", text, plate, true, std::string(),
                                   text + " (" + row->shortName() + ")"));
    };

    bool coversRow = false;
    for (BoltRow const* row : rows) {
        if (!plate->isRow(row)) continue;
        coversRow = true;
        // The plate reaches two bolt diameters beyond every row it covers.
        double top = plate->upperEdge() - row->posz - 2 * row->bolt->d;
        if (fallsShort(top, 0)) shortOfRow(row, "Unterlagsblech oben um " + millimetres(-top) + " mm zu kurz");
        double bottom = plate->lowerEdge() + 2 * row->bolt->d - row->posz;
        if (exceeds(bottom, 0)) shortOfRow(row, "Unterlagsblech unten um " + millimetres(bottom) + " mm zu kurz");
    }
    if (!coversRow)
        model->addError("Unterlagsblech", "Unterlagsblech umfasst keine einzige Schraubenreihe", true, plate);

    auto inside = [plate](double face) {
        return exceeds(face, plate->lowerEdge()) && fallsShort(face, plate->upperEdge());
    };
    for (HStiffener* stiffener : stiffeners) {
        if (inside(stiffener->upperFace()) || inside(stiffener->lowerFace()))
            partFinding(model, stiffener, "Steife", "Kollision: Unterlagsblech-Steife", true,
                        "Kollision mit dem Unterlagsblech");
    }
}

void checkWebPlate(WebPlate* plate, Column const* column, Beam const* beam, EndPlate const* endPlate,
                   Haunch const* haunch, BaseModel* model) {
    Profile const* beamProfile = beam->profile();
    Profile const* columnProfile = column->profile();
    // The plate must cover the spread of both beam flange forces in the column web.
    double beff = Joint::calcColumnWebBEff(column, beam, endPlate);
    double missingTop = beamProfile->upperFlangeCenter() + beff / 2 - (plate->posz + plate->h / 2);
    if (exceeds(missingTop, 0))
        model->addError("Zusaetzliches Stegblech", "Stegblech oben um " + millimetres(missingTop) + " mm zu kurz",
                        true, plate);
    double compression =
        haunch ? beamProfile->lowerFlangeLowerEdge() - haunch->h : beamProfile->lowerFlangeCenter();
    double reserveBottom = compression - beff / 2 - (plate->posz - plate->h / 2);
    if (fallsShort(reserveBottom, 0))
        model->addError("Zusaetzliches Stegblech", "Stegblech unten um " + millimetres(-reserveBottom) + " mm zu kurz",
                        true, plate);
    if (exceeds(columnProfile->webThickness(), plate->t))
        model->addError(JointError("Zusaetzliches Stegblech",
                                   "Zusaetzliches Stegblech darf nicht duenner als der Stuetzensteg sein.", plate, true,
                                   std::string(),
                                   "Zusaetzliches Stegblech duenner als der Stuetzensteg: t = " +
                                       belowLimit(plate->t, "tw", columnProfile->webThickness())));
    double weldMissing = Joint::weldTooSmall(plate->weld, plate->t, columnProfile->webThickness(), 0);
    if (exceeds(weldMissing, 0))
        model->addError("Zusaetzliches Stegblech",
                        "Schweissnaht am zusaetzlichen Stegblech um " + millimetres(weldMissing) + " mm zu schwach.",
                        false, plate);
}

}  // namespace

void Joint::checkPlausibility(EndPlate* endPlate, Beam const* beam, Haunch* haunch,
                              const std::vector<BoltRow*>& rows, BaseModel* model) {
    Profile const* profile = beam->profile();
    for (size_t i = 0; i < rows.size(); ++i) checkEndPlateRow(i, endPlate, profile, rows, model);

    double plateEnd = haunch ? profile->lowerFlangeCenter() - haunch->h : profile->lowerFlangeLowerEdge();
    double reserveBelow = plateEnd - 0.5 * endPlate->flangeweld->getThickness() / std::sqrt(2.0) - endPlate->lowerEdge();
    if (fallsShort(reserveBelow, 0))
        model->addError("Stirnblech", "Stirnblech unten um " + millimetres(-reserveBelow) + " mm zu kurz", true,
                        endPlate);

    // The plate must reach above the beam's tension flange and its weld as it must below the compression flange.
    double reserveAbove = endPlate->upperEdge() -
                          (profile->upperFlangeUpperEdge() + 0.5 * endPlate->flangeweld->getThickness() / std::sqrt(2.0));
    if (fallsShort(reserveAbove, 0))
        model->addError("Stirnblech", "Stirnblech oben um " + millimetres(-reserveAbove) + " mm zu kurz", true,
                        endPlate);

    double narrower = profile->flangeWidth() - endPlate->b;
    if (exceeds(narrower, 0))
        model->addError("Stirnblech", "Stirnblech um " + millimetres(narrower) + " mm zu schmall", true, endPlate);

    double flangeWeldMissing = weldTooSmall(endPlate->flangeweld, endPlate->t, profile->flangeThickness(), 0);
    if (exceeds(flangeWeldMissing, 0))
        model->addError("Stirnblech", "Flanschnaht um " + millimetresRoundedUp(flangeWeldMissing) + " mm zu schwach.",
                        false, endPlate->flangeweld);
    double webWeldMissing = weldTooSmall(endPlate->webweld, endPlate->t, profile->webThickness(), 0);
    if (exceeds(webWeldMissing, 0))
        model->addError("Stirnblech", "Stegnaht um " + millimetresRoundedUp(webWeldMissing) + " mm zu schwach.", false,
                        endPlate->webweld);

    if (haunch) {
        if (exceeds(profile->flangeWidth(), haunch->b))
            model->addError(JointError("Voute", "Die Voutenbreite muss mindestens der des Traegerflansch entsprechen",
                                       haunch, true, std::string(),
                                       "Voutenbreite " + belowLimit(haunch->b, "Traegerflansch", profile->flangeWidth())));
        if (exceeds(haunch->angleDegree(), steepestHaunch))
            model->addError(JointError("Voute", "Die Voute sollte nicht steiler als 45\xB0 sein", haunch, false,
                                       std::string(),
                                       Text::format("Die Voute sollte nicht steiler als 45\xB0 sein (%.1f\xB0)",
                                                    haunch->angleDegree())));
        if (haunch->material != beam->steel())
            model->addError(JointError("Voute", "Voute und Traeger haben unterschiedliche Stahlgueten", haunch, true,
                                       std::string(),
                                       "Voute und Traeger haben unterschiedliche Stahlgueten (" +
                                           recordName(haunch->material) + " / " + recordName(beam->steel()) + ")"));
    }
}

void Joint::checkPlausibility(Column* column, Beam const* beam, EndPlate const* endPlate, WebPlate* webPlate,
                              Haunch const* haunch, BackingPlate* backingPlate,
                              const std::vector<HStiffener*>& stiffeners, const std::vector<BoltRow*>& rows,
                              BaseModel* model) {
    Profile const* profile = column->profile();
    for (BoltRow* row : rows) checkColumnRow(row, profile, stiffeners, model);

    for (HStiffener* stiffener : stiffeners) {
        if (stiffener->material != column->steel())
            partFinding(model, stiffener, "Steife", "Steife und Stuetze haben unterschiedliche Stahlgueten", true,
                        "Steife und Stuetze haben unterschiedliche Stahlgueten (" + recordName(stiffener->material) +
                            " / " + recordName(column->steel()) + ")");
        double weldMissing =
            weldTooSmall(stiffener->weld, stiffener->t, profile->webThickness(), profile->flangeThickness());
        if (exceeds(weldMissing, 0))
            partFinding(model, stiffener, "Horizontalsteife",
                        "Schweissnaht an horizontaler Steife um " + millimetres(weldMissing) + " mm zu schwach.", false,
                        "Schweissnaht um " + millimetres(weldMissing) + " mm zu schwach.");
    }

    if (backingPlate) checkBackingPlate(backingPlate, stiffeners, rows, model);
    if (webPlate) checkWebPlate(webPlate, column, beam, endPlate, haunch, model);
}
