// Joint-level steps of the component method: row order and row groups, reconciliation of the
// T-stub resistances, lever arm, and the resistances of the tension, compression and shear
// components. Units: cm, kN, kNcm, kN/cm2.

#include <algorithm>
#include <cmath>

#include "base/Constants.h"
#include "calc/TStub.h"
#include "files/BaseSteel.h"
#include "files/Profile.h"
#include "model/BaseModel.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/Joint.h"
#include "model/WebPlate.h"
#include "model/Weld.h"

namespace {


// A row whose tension force reaches this share of its bolts' resistance is governed by the bolts.
const double boltGovernedShare = 0.95;

// The lowest row has no row below it: its pitch is taken as practically infinite.
const double pitchOfLowestRow = 1000000.0;
// The column is continuous: the end distance of the bolts in the column flange is large.
const double endDistanceInColumn = 100.0;

// The strip of web that works with a stiffener: 15 ε twc on each side. ε = sqrt(23.5 / fy).
const double stiffenerWebStrips = 30.0;
const double referenceYieldStrength = 23.5;

// Beam plus haunch deeper than this (cm): the web at the haunch flange keeps only a fifth.
const double deepHaunchLimit = 60.0;
const double deepHaunchFactor = 0.2;

// Plate slenderness of a web in compression: λp = 0.932 sqrt(beff dwc fy / (E twc^2)).
double webSlenderness(double beff, double dwc, double fy, double twc) {
    return 0.932 * std::sqrt(beff * dwc * fy / (twc * twc * youngsModulus));
}

// Buckling reduction of the web: ρ = 1 for λp <= 0.72, else (λp - 0.2) / λp^2.
double webBucklingReduction(double lambdaP) {
    if (lambdaP <= 0.72) return 1.0;
    return (lambdaP - 0.2) / (lambdaP * lambdaP);
}

// Largest compressive stress in the web where it meets a flange, compression counted positive:
// σcom,Ed = -N/A + (|M| / Wel,y) (UFL / UFU). The normal force is negative in compression, so a
// compressive N adds to the stress and a tensile N relieves it; a moment of either sign compresses
// one of the two flanges.
double webRootStress(double n, double m, Profile const* profile) {
    return -n / profile->area +
           (std::fabs(m) / profile->wyElastic) * (profile->upperFlangeLowerEdge() / profile->upperFlangeUpperEdge());
}

// Reduction for the longitudinal stress in the web: kwc = 1 for σ <= 0.7 fy, else 1.7 - σ/fy, but
// never below 0: a web stressed that far has no compression resistance left.
double webStressReduction(double sigma, double fy) {
    if (sigma <= 0.7 * fy) return 1.0;
    return std::max(0.0, 1.7 - sigma / fy);
}

// Load spread of the end plate under the compression flange (EN 1993-1-8 6.2.6.2(1)): the 45° spread
// through the plate, sp = tp + min(o, tp) with o the plate's length below the flange, so at least tp
// and at most 2tp where the plate runs on far enough.
double endPlateSpread(double tp, double overhang) {
    return tp + std::min(std::max(overhang, 0.0), tp);
}

// Web thickness in compression with supplementary plates: 1.5 tw on one side, 2 tw on both.
double compressedWebThickness(double tw, WebPlate const* webPlate) {
    if (!webPlate) return tw;
    if (webPlate->position != WebPlate::Position::bothSides) return 1.5 * tw;
    return 2.0 * tw;
}

}  // namespace

bool Joint::boltsort(BoltRow const* a, BoltRow const* b) {
    return a->posz > b->posz;
}

bool Joint::tstubsort(TStub const* a, TStub const* b) {
    return a->rows.size() < b->rows.size();
}

void Joint::sort(std::vector<BoltRow*>& rows) {
    std::sort(rows.begin(), rows.end(), boltsort);
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->rowIndex = static_cast<int>(i);
}

void Joint::generateTStubs(std::vector<std::vector<BoltRow*>>& groups, std::vector<BoltRow*>& rows) {
    for (BoltRow* row : rows) row->resetStiffnessValues();
    // A group starts only at a row in tension: started at a row without tension it would repeat the
    // groups of the next tension row, and the group limit written into one copy would never reach
    // the row (EN 1993-1-8 6.2.7.2(6)).
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]->bendingmoment) continue;
        std::vector<BoltRow*> group;
        for (size_t j = i; j < rows.size(); ++j) {
            if (!rows[j]->bendingmoment) continue;
            group.push_back(rows[j]);
            groups.push_back(group);
        }
    }
}

void Joint::alignTStubRows(std::vector<TStub*>& endPlateTStubs, std::vector<TStub*>& columnTStubs) {
    for (TStub* s : endPlateTStubs) {
        if (s->numberOfRows() != 1) continue;
        TStub* t = nullptr;
        for (TStub* c : columnTStubs) {
            if (!c->rows.empty() && c->rows.front() == s->rows.front()) {
                t = c;
                break;
            }
        }
        if (!t) continue;
        double ftRd = std::min(s->ftRd, t->ftRd);
        s->setFtRd(ftRd);
        t->setFtRd(ftRd);
    }
}

void Joint::alignTStubGroups(std::vector<TStub*>& tstubs) {
    // Stable, so that T-stubs with the same number of rows keep their order of construction.
    std::stable_sort(tstubs.begin(), tstubs.end(), tstubsort);
    for (auto git = tstubs.rbegin(); git != tstubs.rend(); ++git) {
        TStub* g = *git;
        if (g->numberOfRows() <= 1) continue;
        // The same group without its last row.
        TStub* h = nullptr;
        for (auto it = tstubs.rbegin(); it != tstubs.rend(); ++it) {
            if ((*it)->numberOfRows() == g->numberOfRows() - 1 && (*it)->rows.front() == g->rows.front()) {
                h = *it;
                break;
            }
        }
        TStub* s = TStub::singleRow(tstubs, g->rows.back(), true);
        if (!h || !s) continue;
        // The last row of a group carries no more than the group less the group without it.
        if (h->ftRd + s->ftRd > g->ftRd) s->setFtRd(g->ftRd - h->ftRd);
    }
}

void Joint::transferForcesFromTStubsToBolts(std::vector<TStub*>& endPlateTStubs, std::vector<BoltRow*>& rows) {
    for (BoltRow* row : rows) {
        // A row without a T-stub of its own carries nothing, also when it carried something before.
        row->ftRdBeforeCut = 0;
        row->ftRdTStub = 0;
        row->ftEd = 0;
        TStub* s = TStub::singleRow(endPlateTStubs, row, false);
        if (!s) continue;
        row->ftRdBeforeCut = s->ftRd;
        row->ftRdTStub = s->ftRd;
        row->ftEd = s->ftRd;
    }
}

Joint::CutBy Joint::cutRowForces(std::vector<BoltRow*>& rows, double panelLimit, double compressionZoneLimit) {
    // EN 1993-1-8 6.2.7.2(7): going down from the top row, the sum of the row forces down to and
    // including each row may not exceed what the web panel in shear and the compression zone can
    // take; the force of the row that would exceed it is reduced to the rest, and the rows below
    // it carry nothing.
    const bool panelGoverns = panelLimit < compressionZoneLimit;
    const double limit = std::max(0.0, std::min(panelLimit, compressionZoneLimit));
    CutBy cut = CutBy::none;
    double sum = 0;
    for (BoltRow* row : rows) {
        row->ftRdBeforeCut = row->ftRdTStub;
        if (!row->bendingmoment) continue;
        const double room = std::max(0.0, limit - sum);
        if (row->ftEd > room) {
            row->ftEd = room;
            row->ftRdTStub = room;
            cut = panelGoverns ? CutBy::webPanel : CutBy::compressionZone;
        }
        sum += row->ftEd;
    }
    return cut;
}

const char* Joint::cutByText(CutBy cut) {
    switch (cut) {
    case CutBy::compressionZone: return "Druckzone";
    case CutBy::webPanel: return "Stegfeld";
    case CutBy::none: break;
    }
    return "";
}

void Joint::checkFtRd(std::vector<BoltRow*>& rows, double zc) {
    size_t governing = rows.size();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->ftEd > boltGovernedShare * rows[i]->ftRdSum()) {
            governing = i;
            break;
        }
    }
    if (governing == rows.size()) return;
    // Below a bolt-governed row the forces may grow no faster than linearly from the centre of compression.
    // A row at or below the centre of compression carries no tension: the line would give it a negative
    // force, which would raise the moment resistance instead of lowering it.
    double zStar = rows[governing]->posz;
    double fStar = rows[governing]->ftEd;
    for (size_t i = governing; i < rows.size(); ++i) {
        double limit = std::max(0.0, fStar * (rows[i]->posz - zc) / (zStar - zc));
        rows[i]->ftEd = std::min(rows[i]->ftEd, limit);
    }
}

double Joint::calcLeverArmColumnBeamJoint(double& z, std::vector<BoltRow*>& rows, Beam const* beam,
                                          Column const* column, Haunch const* haunch, WebPlate const* webPlate) {
    Profile const* profile = beam->profile();
    // With a haunch the compression acts in the axis of the haunch flange at the column face.
    double zc = haunch ? profile->lowerFlangeLowerEdge() - haunch->h : profile->lowerFlangeCenter();
    if (rows.empty()) return 0;
    if (rows.size() == 1) {
        BoltRow* row = rows.front();
        z = row->posz - zc;
        row->leverArm = z;
        row->keffColumnBeamJoint(column->k3(row->leffColumn, webPlate));
        return zc;
    }
    double sumKeffH2 = 0;
    double sumKeffH = 0;
    for (BoltRow* row : rows) {
        if (!row->bendingmoment) continue;
        double keff = row->keffColumnBeamJoint(column->k3(row->leffColumn, webPlate));
        double h = row->posz - zc;
        row->leverArm = h;
        sumKeffH2 += keff * h * h;
        sumKeffH += keff * h;
    }
    // Without any stiff tension row there is no equivalent lever arm.
    z = sumKeffH == 0 ? 0 : sumKeffH2 / sumKeffH;
    return zc;
}

double Joint::calcWebPressure(Forces const* beamForces, double z) {
    if (z == 0) return 0;
    return beamForces->msdCut / z - beamForces->nsdCut / 2;
}

double Joint::calcBendingMomentResistance(const std::vector<BoltRow*>& rows, BoltForceDistribution distribution) {
    double mjRd = 0;
    if (distribution == BoltForceDistribution::plastic) {
        for (BoltRow const* row : rows)
            if (row->bendingmoment) mjRd += row->ftEd * row->leverArm;
        return mjRd;
    }
    if (rows.empty()) return 0;
    double h1 = rows.front()->leverArm;
    // Without a lever arm of the highest row the triangular distribution has no scale.
    if (h1 == 0) return 0;
    for (BoltRow const* row : rows)
        if (row->bendingmoment) mjRd += row->ftEd * row->leverArm * row->leverArm / h1;
    return mjRd;
}

// In pure tension neither the compression zone nor the web panel is loaded: the rows' resistances
// before their cut.
double Joint::calcTensionResistance(const std::vector<BoltRow*>& rows) {
    double ntRd = 0;
    for (BoltRow const* row : rows) ntRd += row->ftRdBeforeCut;
    return ntRd;
}

double Joint::calcPressureResistance(Column const* column, Beam const* beam, Haunch const* haunch,
                                     const std::vector<HStiffener*>& stiffeners) {
    double area = beam->profile()->area;
    if (haunch) area += haunch->tf * haunch->b + (haunch->h - haunch->tf / 2) * haunch->tw;
    return beam->steel()->fy(strengthThickness) * area;
}

double Joint::calcShearResistance(const std::vector<BoltRow*>& rows) {
    double vjRd = 0;
    for (BoltRow const* row : rows) vjRd += row->fvRdSum();
    return vjRd;
}

// EN 1993-1-8 5.3(3): Vwp,Ed = (Mb1,Ed - Mb2,Ed) / z - (Vc1,Ed - Vc2,Ed) / 2. The beam's moment at the
// face goes in; the columns' shears, above and below (each in its own sign convention, which makes
// the difference a sum), take off. The beam's shear runs along the column and shears no panel.
double Joint::calcColumnWebShear(Forces const* beamForces, Forces const* columnAbove, Forces const* columnBelow,
                                 double z) {
    if (z == 0 || !beamForces) return 0;
    const double above = columnAbove ? columnAbove->vsdCut : 0;
    const double below = columnBelow ? columnBelow->vsdCut : 0;
    return beamForces->msdCut / z - (above + below) / 2;
}

double Joint::calcColumnWebShearResistance(Column const* column, WebPlate const* webPlate,
                                           const std::vector<HStiffener*>& stiffeners, Beam const* beam,
                                           Haunch const* haunch) {
    Profile const* profile = column->profile();
    double avc = profile->shearArea + (webPlate ? webPlate->av() : 0);
    double vwpRd = 0.9 * column->steel()->fy(profile->webThickness()) * avc / std::sqrt(3.0);
    if (stiffeners.size() < 2) return vwpRd;
    HStiffener* s1 = nullptr;
    HStiffener* s2 = nullptr;
    getFlangeStiffener(s1, s2, stiffeners, beam, haunch);
    if (!s1 || !s2) return vwpRd;
    double ds = s1->posz - s2->posz;
    if (ds <= 0) return vwpRd;
    // The frame of column flanges and stiffeners carries an additional shear.
    double mplFc = column->mplRdFlange();
    double mplSt = std::min(s1->mplRd(), s2->mplRd());
    double vwpAdd = std::min(4 * mplFc / ds, (2 * mplFc + 2 * mplSt) / ds);
    return vwpRd + vwpAdd;
}

double Joint::calcColumnWebBEff(Column const* column, Beam const* beam, EndPlate const* endPlate) {
    Profile const* beamProfile = beam->profile();
    Profile const* columnProfile = column->profile();
    double tfb = beamProfile->flangeThickness();
    double af = endPlate->flangeweld->getThickness();
    double tfc = columnProfile->flangeThickness();
    double s = columnProfile->s();
    double tp = endPlate->t;
    double overhang = beamProfile->lowerFlangeLowerEdge() - (endPlate->posz - endPlate->h / 2);
    double sp = endPlateSpread(tp, overhang);
    return tfb + 2 * std::sqrt(2.0) * af + 5 * (tfc + s) + sp;
}

double Joint::calcColumnWebPressureResistance(double& beff, Forces const* columnAbove, Forces const* columnBelow,
                                              Column const* column, Beam const* beam, EndPlate const* endPlate,
                                              WebPlate const* webPlate) {
    Profile const* profile = column->profile();
    beff = calcColumnWebBEff(column, beam, endPlate);
    double dwc = profile->dc();
    double twc = compressedWebThickness(profile->webThickness(), webPlate);
    double fy = column->steel()->fy(twc);
    double rho = webBucklingReduction(webSlenderness(beff, dwc, fy, twc));
    // EN 1993-1-8 6.2.6.2(2): the stress in the web next to the joint, so that of whichever column
    // presses its web harder at its face.
    double sigma = 0;
    bool first = true;
    for (Forces const* f : {columnAbove, columnBelow}) {
        if (!f) continue;
        const double atFace = webRootStress(f->nsdCut, f->msdCut, profile);
        sigma = first ? atFace : std::max(sigma, atFace);
        first = false;
    }
    double kwc = webStressReduction(sigma, fy);
    double omega = column->omega(beff, webPlate);
    return std::min(omega * kwc * beff * twc * fy, omega * kwc * rho * beff * twc * fy);
}

// EN 1993-1-5 9.1 with EN 1993-1-1: the pair of stiffener plates with 15 ε twc of web on each side,
// Nc,s,Rd = (2 bs ts + (30 ε twc + ts) twc) fy, with the lower of the two steels' strengths.
double Joint::calcCompressionStiffenerResistance(HStiffener const* stiffener, Column const* column) {
    const double twc = column->webThickness();
    const double ts = stiffener->t;
    const double fy = std::min(stiffener->material->fy(ts), column->steel()->fy(twc));
    const double epsilon = std::sqrt(referenceYieldStrength / fy);
    return (2 * stiffener->b * ts + (stiffenerWebStrips * epsilon * twc + ts) * twc) * fy;
}

double Joint::calcBeamWebPressureResistance(Beam const* beam, Haunch const* haunch, Forces const* beamForces) {
    Profile const* profile = beam->profile();
    double leverOfFlanges = haunch ? profile->height() + haunch->h : profile->height() - profile->flangeThickness();
    return beam->mcRd(beamForces, haunch) / leverOfFlanges;
}

double Joint::calcBeamWebPressureHaunchResistance(Beam const* beam, Haunch const* haunch,
                                                  Forces const* beamForces) {
    Profile const* profile = beam->profile();
    double beff = 5 * (profile->flangeThickness() + profile->s()) + haunch->sS();
    double dwc = profile->dc();
    double tw = profile->webThickness();
    double fy = beam->steel()->fy(tw);
    double rho = webBucklingReduction(webSlenderness(beff, dwc, fy, tw));
    double sigma = webRootStress(beamForces->nsd, beamForces->msd, profile);
    double kwc = webStressReduction(sigma, fy);
    double resistance = std::min(kwc * beff * tw * fy, kwc * rho * beff * tw * fy);
    if (profile->height() + haunch->heightAll() > deepHaunchLimit) resistance *= deepHaunchFactor;
    return resistance;
}

double Joint::calcBeamWebPressureHaunch(Haunch const* haunch, double fc) {
    return fc * std::tan(haunch->angle());
}

bool Joint::checkBolts(EndPlate const* endPlate, Column const* column, Forces const* beamForces,
                       std::vector<BoltRow*>& rows) {
    int nb = 0;
    for (BoltRow const* row : rows) nb += row->numberOfBolts();
    // The sign of the shear only gives its direction: the bolts carry its magnitude.
    double v = std::fabs(beamForces->vsdCut);
    Profile const* columnProfile = column->profile();
    double tfc = columnProfile->flangeThickness();
    double bfc = columnProfile->flangeWidth();
    bool ok = true;
    for (size_t i = 0; i < rows.size(); ++i) {
        BoltRow* row = rows[i];
        double p1 = i + 1 < rows.size() ? row->posz - rows[i + 1]->posz : pitchOfLowestRow;
        // Each row takes the shear in proportion to its number of bolts.
        row->fvEd = v * row->numberOfBolts() / nb;
        bool columnSide = row->proofBolt1(column->steel(), tfc, p1, endDistanceInColumn, bfc / 2 - row->posY());
        double e1 = endPlate->h / 2 + endPlate->posz - row->posz;
        bool plateSide = row->proofBolt2(endPlate->material, endPlate->t, p1, e1, endPlate->b / 2 - row->posY());
        ok = ok && columnSide && plateSide;
    }
    return ok;
}
