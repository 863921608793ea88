// The checks of a variant of the one-sided joint as values, each with its clause, in the order the
// result outline shows them. The ratios come from the proofs of the calculation; a check only
// records what they found.

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "calc/Clause.h"
#include "calc/GirderProof.h"
#include "calc/Utilization.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/OSCBJoint.h"
#include "model/Weld.h"

namespace {

Check ratioCheck(CheckId id, const char* clause, const char* symbols, const char* resistanceSymbol, double action,
                 double resistance, double ratio, const FX::FXTreeItem* part) {
    return Check{id, clause, symbols, resistanceSymbol, action, resistance, ratio, verdictOf(ratio), part};
}

// The cross-section proof of a member: moment and axial force together; without a resistance it
// names the one that is missing.
Check sectionCheck(CheckId id, GirderProof const* proof, const FX::FXTreeItem* member) {
    const bool noMoment = proof->mRd <= 0;
    Forces const* f = proof->forces;
    const double action = !f ? 0.0 : noMoment ? std::fabs(f->msdCut) : std::fabs(f->nsd);
    return ratioCheck(id, Clause::memberSection, "Msd/Mrd+Nsd/Nrd", noMoment ? "Mrd" : "Nrd", action,
                      noMoment ? proof->mRd : proof->nRd, proof->utilization, member);
}

// A weld's stress proof, passed or not. A weld without thickness has nothing to resist with.
Check weldCheck(CheckId id, Weld const* weld, bool ok) {
    if (!(weld->thickness > 0))
        return Check{id, Clause::weld, "sqrt(Sigma^2+Tau^2)/fvwd", "fvwd", 0.0, 0.0,
                     std::numeric_limits<double>::infinity(), Verdict::noResistance, weld};
    const double stress = std::sqrt(weld->sigma * weld->sigma + weld->tau * weld->tau);
    // The proof decided; the ratio repeats it in numbers.
    return Check{id, Clause::weld, "sqrt(Sigma^2+Tau^2)/fvwd", "fvwd", stress, weld->fvwd,
                 utilization(stress, weld->fvwd), ok ? Verdict::passes : Verdict::fails, weld};
}

}  // namespace

void OSCBJoint::Model::recordChecks() {
    checkList.clear();
    checkList.reserve(16 + 6 * rows.size());  // the joint's, the members' and welds', and each row's
    auto record = [this](Check&& c) { checkList.push_back(std::move(c)); };

    // The joint's moment, with the axial force where it counts. Without a resistance the check names
    // the one it lacks: the moment resistance when a moment met none, else that of the axial force.
    Forces const* forces = beamForces();
    const double moment = forces ? std::max(std::fabs(forces->msd), std::fabs(forces->msdCut)) : 0.0;
    const bool noMomentResistance = mjRd <= 0 && forces && forces->msd != 0;
    const double axialResistance = forces && forces->nsd > 0 ? ntRd : ncRd;
    record(ratioCheck(CheckId::jointMoment, withAxialForce ? Clause::momentAndAxialProof : Clause::momentProof,
                      withAxialForce ? "Msd/Mrd+Nsd/Nrd" : "Msd/Mrd", noMomentResistance ? "Mrd" : "Nrd",
                      noMomentResistance ? moment : (forces ? std::fabs(forces->nsd) : 0.0),
                      noMomentResistance ? mjRd : axialResistance, mnUtilization, nullptr));

    if (endPlate) {
        record(weldCheck(CheckId::webWeld, endPlate->webweld, webWeldOk));
        record(weldCheck(CheckId::flangeWeld, endPlate->flangeweld, flangeWeldOk));
    }

    // Each row's bolts; the interaction divides the shear by the smaller of the shear and the
    // bearing resistance, and names that one when it is missing.
    for (BoltRow const* row : rows) {
        const double fvRd = row->fvRdSum();
        auto interaction = [&](CheckId id, double fbRd, double ratio) {
            const bool shearGoverns = fvRd <= fbRd;
            record(ratioCheck(id, Clause::bolts, "FvEd/FvRd+FtEd/(1.4*FtRd)", shearGoverns ? "FvRd" : "FbRd",
                              row->fvEd, shearGoverns ? fvRd : fbRd, ratio, row));
        };
        record(ratioCheck(CheckId::boltTension, Clause::bolts, "FtEd/FtRd", "FtRd", row->ftEd, row->ftRdTStub,
                          row->ftUtilization, row));
        record(ratioCheck(CheckId::boltShear, Clause::bolts, "FvEd/FvRd", "FvRd", row->fvEd, fvRd, row->fvUtilization,
                          row));
        record(ratioCheck(CheckId::boltBearingColumn, Clause::bolts, "FvEd/FbRd", "FbRd", row->fvEd, row->fbRdColumn,
                          row->bearingUtilizationColumn, row));
        interaction(CheckId::boltInteractionColumn, row->fbRdColumn, row->interactionColumn);
        record(ratioCheck(CheckId::boltBearingBeam, Clause::bolts, "FvEd/FbRd", "FbRd", row->fvEd, row->fbRdBeam,
                          row->bearingUtilizationBeam, row));
        interaction(CheckId::boltInteractionBeam, row->fbRdBeam, row->interactionBeam);
    }

    // The column: both sections at their faces, the web panel in shear, the web in compression or
    // the stiffener that takes its place.
    if (columnProof) record(sectionCheck(CheckId::upperColumnSection, columnProof, column));
    if (lowerColumnProof) record(sectionCheck(CheckId::lowerColumnSection, lowerColumnProof, column));
    record(ratioCheck(CheckId::webPanelShear, Clause::webPanelShear, "VwpEd/VwpRd", "VwpRd", vwpEd, vwpRd,
                      vwpUtilization, column));
    if (columnWebCompressionChecked)
        record(ratioCheck(CheckId::columnWebCompression, Clause::columnWebCompression, "FcwcEd/FcwcRd", "FcwcRd",
                          fcEd, fcwcRd, fcwcUtilization, column));
    if (compressionZoneStiffened)
        record(ratioCheck(CheckId::compressionStiffener, Clause::compressionStiffener, "FcEd/NcsRd", "NcsRd", fcEd,
                          fcStiffenerRd, fcStiffenerUtilization,
                          Joint::getLowerFlangeStiffener(counted.stiffeners, beam, counted.haunch)));

    // The beam: its section, its flange and web in compression, and at the haunch.
    if (beamProof) record(sectionCheck(CheckId::beamSection, beamProof, beam));
    record(ratioCheck(CheckId::beamFlangeCompression, Clause::beamFlangeCompression, "FcEd/FcfbRd", "FcfbRd", fcEd,
                      fcfbRd, fcfbUtilization, beam));
    if (counted.haunch)
        record(ratioCheck(CheckId::haunchCompression, Clause::beamFlangeCompression,
                          "Druck (Voute)/Widerstand Druck (Voute)", "Widerstand Druck (Voute)", fcHaunchEd,
                          fcHaunchRd, haunchUtilization, counted.haunch));
}
