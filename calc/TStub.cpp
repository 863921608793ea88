// The equivalent T-stubs of the tension zone: effective lengths of the yield-line patterns, the
// resistances of the failure modes and of the web in tension, for single rows and row groups, on
// the end-plate side and on the column side. Units: cm, kN, kNcm, kN/cm2.

#include "calc/TStub.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calc/TStubPrivate.h"
#include "files/BaseSteel.h"
#include "files/Bolt.h"
#include "files/BoltSteel.h"
#include "files/Profile.h"
#include "model/BackingPlate.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/WebPlate.h"

using namespace TSTUB_PRIVATE;

namespace {

// Distance returned when there is no neighbour (cm).
const double noNeighbour = 1000000.0;
// The column is continuous beyond the row: its end distance counts as this large value (cm).
const double continuousColumnE1 = 100.0;
// Lever distance of a four-bolt extension row: the extension has no web side (cm).
const double extensionFourBoltM = 1000.0;
// The washer spreads the bolt force over a quarter of its diameter: ew = dw / 4.
const double washerShare = 0.25;
// m may grow to n = 1.25 m at most.
const double nLimitFactor = 1.25;
// Reduction factor ω of the end-plate side: the beam web sees no column shear.
const double noWebReduction = 1.0;

const char* const noRow = "Keine Schraubenreihe";
const char* const belowBeamIgnored = "Schraubenreihe ist unterhalb des unteren Traegerflansches und wird ignoriert";
const char* const twoRowsOutside = "Zwei Schraubenreihen ausserhalb des Traegerflansches sind nicht moeglich.";
const char* const onlyTwoOrFour = "Es sind nur T-Stummel mit 2 oder 4 Schrauben moeglich.";
const char* const groupOutside =
    "Schraubengruppen mit einer Schraubenreihe ausserhalb des Traegerflansches sind unmoeglich.";
const char* const belowBeam = "Schraubenreihe unterhalb des unteren Traegerflansches";
const char* const fourBoltGroup = "4-Schrauben-T-Stummel mit 2 oder mehr Reihen sind unmoeglich.";
const char* const stiffenerInGroup = "Innerhalb einer Schraubengruppe darf sich keine Steife befinden.";
const char* const mixedBoltCount =
    "Schraubengruppen bestehend aus Reihen mit verschiedener Schraubenanzahl sind unmoeglich.";
const char* const mixedGauge = "Innerhalb einer Schraubengruppe mussen die Schrauben denselben Abstand vom Steg aufweisen.";
const char* const mixedDiameter = "Alle Schraubenreihen einer Schraubengruppe muessen denselben Durchmesser aufweisen.";
const char* const backingPlateShort = "Das Verstaerkungsblech umfasst nicht alle Schraubenreihen.";
const char* const noRoomNote = "Schraube zu nah an der Schweissnaht oder am Steg";

// Position of the row in the model's sorted rows; -1 when it is not one of them.
int indexOf(BoltRow const* row, const std::vector<BoltRow*>& rows) {
    auto it = std::find(rows.begin(), rows.end(), row);
    return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

bool exists(int index, const std::vector<BoltRow*>& rows) {
    return index >= 0 && index < static_cast<int>(rows.size());
}

// Among rows without row itself, the nearest one (the first wins a tie); the signed distance
// z - z_row, or noNeighbour when there is none.
double nearestBolt(BoltRow const* row, const std::vector<BoltRow*>& rows, BoltRow*& out) {
    out = nullptr;
    double best = noNeighbour;
    for (BoltRow* other : rows) {
        if (other == row) continue;
        const double d = other->posz - row->posz;
        if (!out || std::fabs(d) < std::fabs(best)) {
            best = d;
            out = other;
        }
    }
    return best;
}

// The stiffener face nearest to a row. Only a variant with stiffeners has one, so a caller
// cannot reach a stiffener that is not there.
struct NearestStiffener {
    HStiffener* stiffener;
    double distance;  // signed: face - z_row
};

std::optional<NearestStiffener> nearestStiffener(BoltRow const* row, const std::vector<HStiffener*>& stiffeners) {
    std::optional<NearestStiffener> nearest;
    for (HStiffener* s : stiffeners) {
        const double lower = s->lowerFace() - row->posz;
        const double upper = s->upperFace() - row->posz;
        if (!nearest || std::fabs(lower) < std::fabs(nearest->distance)) nearest = NearestStiffener{s, lower};
        if (std::fabs(upper) < std::fabs(nearest->distance) && std::fabs(upper) < std::fabs(lower))
            nearest = NearestStiffener{s, upper};
    }
    return nearest;
}

// The signed distance to the nearest stiffener face, or noNeighbour without stiffeners.
double stiffenerDistance(const std::optional<NearestStiffener>& nearest) {
    return nearest ? nearest->distance : noNeighbour;
}

// Whether the stiffener face at the signed distance d is the row's neighbour, i.e. the nearest
// bolt row (signed distance b) does not lie between them.
bool stiffenerIsAdjacent(double d, double b) {
    return (d < 0 && (b > 0 || b < d)) || (d > 0 && (b < 0 || d < b));
}

// Axial stiffness of the row's bolt.
double boltStiffness(BoltRow const* row) { return cBolt(row->bolt->As, row->clampOuter, row->clampInner); }

}  // namespace

TStub::TStub(Beam const* beam, double bfc, EndPlate const* plate, std::vector<BoltRow*>& allRows,
             std::vector<BoltRow*> group) {
    steel = plate->material;
    // The web behind the end plate is the beam's, of the beam's steel.
    webSteel = beam->steel();
    setleff = &BoltRow::setleffBeam;
    buildBoltRows(allRows);
    rows = std::move(group);
    calcEndPlateTStub(beam, bfc, plate, allRows);
}

TStub::TStub(Beam const* beam, Column const* column, EndPlate const* plate, const std::vector<HStiffener*>& stiffeners,
             WebPlate const* webPlate, BackingPlate* backing, std::vector<BoltRow*>& allRows,
             std::vector<BoltRow*> group) {
    steel = column->steel();
    webSteel = steel;
    backingPlate = backing;
    setleff = &BoltRow::setleffColumn;
    buildBoltRows(allRows);
    rows = std::move(group);
    calcColumnTStub(beam, column, plate, stiffeners, webPlate, allRows);
}

TStub* TStub::singleRow(const std::vector<TStub*>& tstubs, BoltRow const* row, bool fromEnd) {
    if (fromEnd) {
        for (auto it = tstubs.rbegin(); it != tstubs.rend(); ++it)
            if ((*it)->numberOfRows() == 1 && (*it)->rows.front() == row) return *it;
    } else {
        for (TStub* t : tstubs)
            if (t->numberOfRows() == 1 && t->rows.front() == row) return t;
    }
    return nullptr;
}

double TStub::minLength() const { return std::min(leffCircular, leff1); }

void TStub::setError(const std::string& text, bool fatal) {
    error = text;
    fatalError = fatal;
}

bool TStub::validStub() {
    if (leff1 > 0 && leff2 > 0) valid = true;
    return valid;
}

bool TStub::checkRoom(double lever) {
    if (lever > 0 && leff1 > 0 && leff2 > 0 && leffCircular > 0) return false;
    noRoom = true;
    setError(noRoomNote, false);
    leff1 = leff2 = leffCircular = 0;
    for (BoltRow* row : rows) (row->*setleff)(0);
    return true;
}

// A mode with a negative resistance (a pattern shorter than nothing) carries nothing.
void TStub::setFtRd(double x) { ftRd = x < 0 ? 0 : x; }

BoltRow* TStub::rowByPosition(int i) const { return exists(i, rows) ? rows[i] : nullptr; }

void TStub::buildBoltRows(std::vector<BoltRow*>& allRows) {
    tensionRows.clear();
    for (BoltRow* row : allRows)
        if (row->bendingmoment) tensionRows.push_back(row);
}

// Groups exist only of two-bolt rows; the group check has made sure all rows have the same count.
bool TStub::groupBoltCountError(BoltRow const* first) {
    if (first->numberOfBolts() == 4) {
        setError(fourBoltGroup, true);
        return true;
    }
    if (first->numberOfBolts() != 2) {
        setError(onlyTwoOrFour, true);
        return true;
    }
    return false;
}

bool TStub::checkMultipleRowErrors(const std::vector<BoltRow*>& group) {
    BoltRow const* reference = group.front();
    for (BoltRow* row : group) {
        if (row->numberOfBolts() != reference->numberOfBolts()) {
            setError(mixedBoltCount, true);
            return true;
        }
        if (row->posY() != reference->posY()) {
            setError(mixedGauge, true);
            return true;
        }
        if (row->bolt->d != reference->bolt->d) {
            setError(mixedDiameter, true);
            return true;
        }
        if (backingPlate && !backingPlate->isRow(row)) {
            setError(backingPlateShort, false);
            return true;
        }
    }
    return false;
}

void TStub::calcTwoBoltSingleRowStub(double eValue, double e1Value, double mValue, double m2, double w, double bp,
                                     RowType type, BoltRow* row) {
    e = eValue;
    e1 = e1Value;
    double lcp, lnc;
    twoBoltSingleRowLengths(type, eValue, e1Value, mValue, m2, w, bp, lcp, lnc);
    leff1 = std::min(lnc, lcp);
    leff2 = lnc;
    leffCircular = lcp;
    // A row's length for its stiffness is never below nothing.
    (row->*setleff)(std::max(0.0, std::min(lnc, lcp)));
}

void TStub::calcTwoBoltMultipleRowStub(double eValue, double e1Value, double mValue, double m2, double p, RowType type,
                                       BoltRow* row) {
    double lcp, lnc;
    twoBoltGroupRowLengths(type, eValue, e1Value, mValue, m2, p, lcp, lnc);
    leffCircular += lcp;
    leff1 += lnc;
    leff2 += lnc;
    // The group ends here: mode 1 may not exceed the circular patterns.
    if (type == RowType::otherEndRow) leff1 = std::min(leff1, leffCircular);
    (row->*setleff)(std::max(0.0, std::min(lnc, lcp)));
}

void TStub::calcFourBoltSingleRowStub(double mu, double nu, double mValue, double p, double m2, double bp, RowType type,
                                      BoltRow* row) {
    FourBoltRow const* four = dynamic_cast<FourBoltRow const*>(row);
    double lcp, lnc;
    fourBoltSingleRowLengths(type, mu, nu, mValue, p, m2, e, bp, four->posy1, four->posy2, lcp, lnc);
    leff1 = lcp;
    leffCircular = lcp;
    leff2 = lnc;
    (row->*setleff)(std::max(0.0, std::min(lnc, lcp)));
}

void TStub::calcTwoBoltTensionResistance(double t, double mValue, double emin, double ew, double sumFtRd, double tw,
                                         double omega, bool checkWeb) {
    const double fy = steel->fy(t);
    const double mpl1 = 0.25 * leff1 * t * t * fy;
    const double mpl2 = 0.25 * leff2 * t * t * fy;
    const double n = std::min(emin, nLimitFactor * mValue);
    const double denominator = 2 * mValue * n - ew * (mValue + n);
    // At the pole of the formula (for example a bolt at the plate's edge, n = 0, without washer) mode 1
    // has no resistance to give: 0, as a negative value would become, instead of an infinity or 0/0.
    const bool modeOneDefined = denominator != 0;

    if (backingPlate) {
        const double tbp = backingPlate->t;
        const double fyBp = backingPlate->material->fy(t);
        // The plate's own plastic moment: the flange is already in Mpl,1, so it must not be counted
        // again through a combined thickness.
        const double mbp = 0.25 * leff1 * tbp * tbp * fyBp;
        ftRd1 = modeOneDefined ? ((8 * n - 2 * ew) * mpl1 + 4 * n * mbp) / denominator : 0;
        if (leff1 > backingPlate->h) backingPlate->shortfall = std::max(backingPlate->shortfall, leff1 - backingPlate->h);
    } else {
        ftRd1 = modeOneDefined ? (8 * n - 2 * ew) * mpl1 / denominator : 0;
    }
    ftRd2 = (2 * mpl2 + n * sumFtRd) / (mValue + n);
    ftRd3 = sumFtRd;
    setFtRd(std::min({ftRd1, ftRd2, ftRd3}));

    if (checkWeb) {
        ftRdWeb = omega * std::min(leff1, leff2) * tw * webSteel->fy(tw);
        setFtRd(std::min(ftRd, ftRdWeb));
    }
}

void TStub::calcFourBoltTensionResistance(RowType type, double t, double eValue, double mValue, double p, double m2,
                                          double sumFtRd, double tw, double mu, double nu, double chi, BoltRow* row,
                                          double omega, bool checkWeb) {
    // The two bolts on one side of the web.
    const double f = sumFtRd / 2;
    mpl = 0.25 * leff2 * t * t * steel->fy(t);
    const double betaValue = beta(mpl, mValue, row->bolt->ftRd(row->material));
    // Bolts on or beyond the weld or the face (no lever m or m2) or outer bolts not outside the
    // inner ones (no pitch p) leave the formulas without meaning: the plate then carries nothing,
    // as a negative resistance would, and the detailing checks name the cause.
    const bool leversDefined = mValue > 0 && p > 0 && mu > 0;
    const bool faceLeverDefined = leversDefined && m2 > 0;

    switch (type) {
    case RowType::withinFlangeRow:
    case RowType::stiffenedRow:
    case RowType::flangeRow:
        if (!faceLeverDefined) {
            ftRd1 = ftRd2 = ftRd3 = 0;
            break;
        }
        ftRd1 = 4 * mpl / m2;
        ftRd2 = (2 * mpl + nLimitFactor * m2 * f) / (m2 + nLimitFactor * m2);
        ftRd3 = f * (1 + sMode3Zeta(m2 / p, chi, mu));
        break;
    case RowType::extensionRow:
        checkWeb = false;
        if (!(m2 > 0)) {
            ftRd1 = ftRd2 = ftRd3 = 0;
            break;
        }
        // m2 is the distance mx to the beam flange.
        ftRd1 = 4 * mpl / m2;
        ftRd2 = (2 * mpl + nLimitFactor * m2 * f) / (m2 + nLimitFactor * m2);
        ftRd3 = 2 * f;
        break;
    case RowType::endRow:
    case RowType::innerRow: {
        mpl2 = mpl;
        if (!leversDefined) {
            ftRd1 = ftRd2 = ftRd3 = 0;
            break;
        }
        ftRd1 = 4 * mpl / mValue;
        const double zeta2 = nSMode2Zeta(betaValue, chi, mu, nu);
        ftRd2 = 2 * (mpl + f * mu * (1 + nu + nu * zeta2) / (1 + mu + mu * nu));
        ftRd3a = f * (1 + nSMode3aZeta(chi, mu, nu));
        const double zetaB = nSMode3bZeta(chi, mu);
        ftRd3b = f * (1 + zetaB);
        const double limit = 2 * chi * zetaB * p / mu / (1 + zetaB + 2 * mu * zetaB + mu * mu * zetaB);
        ftRd3 = eValue <= limit ? ftRd3b : ftRd3a;
        break;
    }
    default:
        break;
    }
    setFtRd(std::min({ftRd1, ftRd2, ftRd3}));

    if (checkWeb) {
        ftRdWeb = omega * leff2 * tw * webSteel->fy(tw);
        setFtRd(std::min(ftRd, ftRdWeb));
    }
}

void TStub::calcEndPlateTStub(Beam const* beam, double bfc, EndPlate const* plate, std::vector<BoltRow*>& allRows) {
    Profile const* section = beam->profile();
    const double ufu = section->upperFlangeUpperEdge();
    const double ufl = section->upperFlangeLowerEdge();
    const double lfu = section->lowerFlangeUpperEdge();
    const double tp = plate->t;
    const double hp = plate->h;
    const double bp = plate->b;
    const double zp = plate->posz;
    const double af = plate->rRedVertical();
    const double aw = plate->rRedHorizontal();
    const double tw = section->webThickness();
    // The plate bends against the column flange: beyond the flange's width it has nothing to pry
    // against, so its edge distance and width count only as far as the flange reaches.
    const double beff = std::min(bp, bfc);

    if (rows.empty()) {
        setError(noRow, false);
        return;
    }

    if (rows.size() == 1) {
        BoltRow* row = rows.front();
        const int i = indexOf(row, allRows);
        const double z = row->posz;
        const double y = row->posY();
        const int bolts = row->numberOfBolts();
        FourBoltRow const* four = dynamic_cast<FourBoltRow const*>(row);
        const double sumFtRd = row->tensionResistanceSum(tp, plate->material);

        if (z < lfu) {
            setError(belowBeamIgnored, false);
            return;
        }
        if (bolts != 2 && !(bolts == 4 && four)) {
            setError(onlyTwoOrFour, true);
            return;
        }
        fourBolt = bolts == 4;

        RowType type = RowType::withinFlangeRow;
        double m2 = 0;
        double p = 0;
        bool extension = false;
        if (z > ufu) {
            if (exists(i + 1, allRows) && allRows[i + 1]->posz > ufu) {
                setError(twoRowsOutside, true);
                return;
            }
            extension = true;
            type = RowType::extensionRow;
            const double mx = z - ufu - af;
            m2 = mx;
            if (!fourBolt) {
                m = mx;
                // The distance to the plate's upper edge takes the place of both edge distances.
                const double ex = hp / 2 + zp - z;
                calcTwoBoltSingleRowStub(ex, 0, m, 0, 2 * y, beff, type, row);
            } else {
                p = four->posy2 - y;
                e = beff / 2 - four->posy2;
                m = extensionFourBoltM;
                extensionLever = mx;
                calcFourBoltSingleRowStub(mu(p, extensionFourBoltM), nu(e, p), m, p, mx, beff, type, row);
            }
        } else if (z < ufl) {
            if (i == 0 || (exists(i - 1, allRows) && allRows[i - 1]->posz >= ufl))
                type = RowType::flangeRow;
            else if (exists(i + 1, allRows))
                type = RowType::otherEndRow;
            else
                type = RowType::innerRow;
            m = y - tw / 2 - aw;
            m2 = ufl - z - af;
            if (!fourBolt) {
                e = beff / 2 - y;
                calcTwoBoltSingleRowStub(e, 0, m, m2, 2 * y, beff, type, row);
            } else {
                p = four->posy2 - y;
                e = beff / 2 - four->posy2;
                calcFourBoltSingleRowStub(mu(p, m), nu(e, p), m, p, m2, beff, type, row);
            }
        }
        // A row within the beam flange gets no yield lines, nor does a four-bolt row with rows above and
        // below; any other needs room for its own.
        if (type != RowType::withinFlangeRow && !(fourBolt && type == RowType::otherEndRow)) checkRoom(extension ? m2 : m);

        // On the extension the plate ends above the bolts: the distance ex to its upper edge limits
        // n as well (EN 1993-1-8 6.2.6.5, ex and mx).
        const double emin = extension && !fourBolt ? std::min(beff / 2 - y, hp / 2 + zp - z) : beff / 2 - y;
        const double ew = washerShare * row->bolt->washerDiameter;
        // The row's stiffness takes the lever it really has: on the extension that is mx, also for a
        // four-bolt row whose resistances take m as practically infinite for want of a web side.
        row->mBeam = noRoom ? 0 : extension ? m2 : m;
        row->tEndPlate = tp;

        if (!validStub()) return;
        if (!fourBolt) {
            calcTwoBoltTensionResistance(tp, m, emin, ew, sumFtRd, tw, noWebReduction, !extension);
        } else {
            const double chiValue = chi(cPlate(leff2, m, tp), boltStiffness(row));
            calcFourBoltTensionResistance(type, tp, e, m, p, m2, sumFtRd, tw, mu(p, m), nu(e, p), chiValue, row,
                                          noWebReduction, true);
        }
        return;
    }

    BoltRow* first = rows.front();
    const double y = first->posY();
    m = y - tw / 2 - aw;
    if (first->posz > ufu) {
        setError(groupOutside, false);
        return;
    }
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if ((*it)->posz < lfu) {
            setError(belowBeam, false);
            return;
        }
    }
    if (checkMultipleRowErrors(rows) || groupBoltCountError(first)) return;

    e = beff / 2 - y;
    const size_t n = rows.size();
    double sumFtRd = 0;
    for (size_t k = 0; k < n; ++k) {
        BoltRow* row = rows[k];
        const double z = row->posz;
        if (k == 0) {
            calcTwoBoltMultipleRowStub(e, 0, m, ufl - z - af, z - rows[1]->posz, RowType::flangeRow, row);
        } else if (k + 1 < n) {
            calcTwoBoltMultipleRowStub(e, 0, m, 0, (rows[k - 1]->posz - rows[k + 1]->posz) / 2, RowType::innerRow, row);
        } else {
            calcTwoBoltMultipleRowStub(e, 0, m, 0, rows[n - 2]->posz - z, RowType::otherEndRow, row);
        }
        sumFtRd += row->tensionResistanceSum(tp, plate->material);
    }
    checkRoom(m);
    const double emin = beff / 2 - y;
    const double ew = washerShare * first->bolt->washerDiameter;
    if (validStub()) calcTwoBoltTensionResistance(tp, m, emin, ew, sumFtRd, tw, noWebReduction, true);
}

void TStub::calcColumnTStub(Beam const* beam, Column const* column, EndPlate const* plate,
                            const std::vector<HStiffener*>& stiffeners, WebPlate const* webPlate,
                            std::vector<BoltRow*>& allRows) {
    Profile const* section = column->profile();
    const double lfu = beam->profile()->lowerFlangeUpperEdge();
    const double tfc = section->flangeThickness();
    const double bfc = section->flangeWidth();
    const double bp = plate->b;
    const double hp = plate->h;
    const double zp = plate->posz;
    const double beff = std::min(bfc, bp);
    const double r = section->rRed();
    // The web plate strengthens the web in tension through the factor on the web's own thickness.
    const double teff = webPlate ? column->webThickness() * webPlate->factorCrossTension() : column->webThickness();
    BaseSteel const* columnSteel = column->steel();

    if (rows.empty()) {
        setError(noRow, false);
        return;
    }

    if (rows.size() == 1) {
        BoltRow* row = rows.front();
        const double z = row->posz;
        const double y = row->posY();
        const int bolts = row->numberOfBolts();
        FourBoltRow const* four = dynamic_cast<FourBoltRow const*>(row);
        m = y - r;
        const double sumFtRd = row->tensionResistanceSum(tfc, columnSteel);
        if (backingPlate && !backingPlate->isRow(row)) backingPlate = nullptr;

        if (z < lfu) {
            setError(belowBeam, false);
            return;
        }
        if (bolts != 2 && !(bolts == 4 && four)) {
            setError(onlyTwoOrFour, true);
            return;
        }
        fourBolt = bolts == 4;

        RowType type;
        double m2 = 0;
        const bool endOfTension =
            !tensionRows.empty() && (row == tensionRows.front() || row == tensionRows.back());
        if (endOfTension) {
            if (tensionRows.size() < 2) {
                if (stiffeners.empty()) {
                    type = RowType::endRow;
                } else {
                    type = RowType::stiffenedRow;
                    const auto nearest = nearestStiffener(row, stiffeners);
                    m2 = absolute(nearest->distance) - nearest->stiffener->rRed();
                }
            } else if (stiffeners.empty()) {
                type = RowType::endRow;
            } else {
                BoltRow* neighbour;
                const auto nearest = nearestStiffener(row, stiffeners);
                const double d = nearest->distance;
                const double b = nearestBolt(row, allRows, neighbour);
                if (stiffenerIsAdjacent(d, b)) {
                    type = RowType::stiffenedRow;
                    HStiffener const* stiffener = nearest->stiffener;
                    const double face = d < 0 ? z - stiffener->upperFace() : stiffener->lowerFace() - z;
                    m2 = face - stiffener->rRed();
                } else {
                    type = RowType::endRow;
                }
            }
        } else if (stiffeners.empty()) {
            type = RowType::innerRow;
        } else {
            BoltRow* neighbour;
            const auto nearest = nearestStiffener(row, stiffeners);
            const double d = nearest->distance;
            const double b = nearestBolt(row, allRows, neighbour);
            if (stiffenerIsAdjacent(d, b)) {
                type = RowType::stiffenedRow;
                m2 = absolute(d) - nearest->stiffener->rRed();
            } else {
                type = RowType::innerRow;
            }
        }

        double p = 0;
        if (!fourBolt) {
            e = bfc / 2 - y;
            calcTwoBoltSingleRowStub(e, continuousColumnE1, m, m2, 0, 0, type, row);
        } else {
            p = four->posy2 - y;
            e = beff / 2 - four->posy2;
            calcFourBoltSingleRowStub(mu(p, m), nu(e, p), m, p, m2, 0, type, row);
        }

        checkRoom(m);
        const double emin = beff / 2 - y;
        const double ew = washerShare * row->bolt->washerDiameter;
        row->mColumn = noRoom ? 0 : m;
        row->tColumnFlange = tfc;

        if (!validStub()) return;
        if (!fourBolt) {
            const double omega = column->omega(minLength(), webPlate);
            calcTwoBoltTensionResistance(tfc, m, emin, ew, sumFtRd, teff, omega, true);
        } else {
            const double chiValue = chi(cPlate(leff2, m, tfc), boltStiffness(row));
            calcFourBoltTensionResistance(type, tfc, e, m, p, m2, sumFtRd, teff, mu(p, m), nu(e, p), chiValue, row,
                                          noWebReduction, true);
        }
        return;
    }

    BoltRow* first = rows.front();
    BoltRow* last = rows.back();
    const size_t n = rows.size();
    for (HStiffener* s : stiffeners) {
        if (first->posz > s->upperFace() && s->lowerFace() > last->posz) {
            setError(stiffenerInGroup, false);
            return;
        }
    }
    if (last->posz < lfu) {
        setError(belowBeam, false);
        return;
    }
    if (checkMultipleRowErrors(rows) || groupBoltCountError(first)) return;

    const double y = first->posY();
    m = y - r;
    e = bfc / 2 - y;
    double sumFtRd = 0;
    for (size_t k = 0; k < n; ++k) {
        BoltRow* row = rows[k];
        const double z = row->posz;
        if (k == 0) {
            const int i0 = indexOf(row, allRows);
            const auto nearest = nearestStiffener(row, stiffeners);
            const double d = stiffenerDistance(nearest);
            const double m2 = nearest ? absolute(d) - nearest->stiffener->rRed() : 0;
            const double p = exists(i0 + 1, allRows) ? z - allRows[i0 + 1]->posz : z - rows[1]->posz;
            if (i0 > 0 && d > allRows[i0 - 1]->posz - z)
                calcTwoBoltMultipleRowStub(e, hp / 2 + zp - z, m, m2, p, RowType::endRow, row);
            else if (stiffeners.empty())
                // The model's first row in an unstiffened column: an end row of the group in a
                // continuous flange, with no stiffener to lean on and no end nearby.
                calcTwoBoltMultipleRowStub(e, continuousColumnE1, m, 0, p, RowType::endRow, row);
            else
                calcTwoBoltMultipleRowStub(e, 0, m, m2, p, RowType::stiffenedRow, row);
        } else if (k + 1 < n) {
            calcTwoBoltMultipleRowStub(e, 0, m, 0, (rows[k - 1]->posz - rows[k + 1]->posz) / 2, RowType::innerRow, row);
        } else {
            const int iLast = indexOf(row, allRows);
            const auto nearest = nearestStiffener(row, stiffeners);
            const double d = stiffenerDistance(nearest);
            const double m2 = nearest ? absolute(d) - nearest->stiffener->rRed() : 0;
            const double p = rows[n - 2]->posz - z;
            if (exists(iLast + 1, allRows) && absolute(z - allRows[iLast + 1]->posz) < absolute(d))
                calcTwoBoltMultipleRowStub(e, z - (zp - hp / 2), m, m2, p, RowType::endRow, row);
            else if (stiffeners.empty())
                // The model's last row in an unstiffened column, as the first row above.
                calcTwoBoltMultipleRowStub(e, continuousColumnE1, m, 0, p, RowType::endRow, row);
            else
                calcTwoBoltMultipleRowStub(e, 0, m, m2, p, RowType::stiffenedRow, row);
        }
        sumFtRd += row->tensionResistanceSum(tfc, columnSteel);
    }
    // Mode 1 of a group may not exceed its circular patterns (EN 1993-1-8 Table 6.4): Σleff,1 =
    // Σleff,nc but not more than Σleff,cp, on the column side as on the end plate.
    leff1 = std::min(leff1, leffCircular);
    checkRoom(m);
    const double emin = beff / 2 - y;
    const double ew = washerShare * first->bolt->washerDiameter;
    if (validStub()) {
        const double omega = column->omega(minLength(), webPlate);
        calcTwoBoltTensionResistance(tfc, m, emin, ew, sumFtRd, teff, omega, true);
    }
}
