// Builds a one-sided joint from the choices of the new-joint wizard.

#include "model/NewJoint.h"

#include "files/Profile.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/OSCBJoint.h"

OSCBJoint* NewJoint::build() const {
    auto* newBeam = new Beam(beam.profile, beam.steel, beam.typeofproof, "beam1");
    auto* newColumn = new Column(column.profile, column.steel, column.typeofproof);
    newBeam->span = beam.length;
    newBeam->braced = beam.braced;
    newColumn->storeyHeight = column.length;
    // Each set of forces acts at the axis of the other member: half its depth away from the cut.
    auto* beamForces = new Forces(beam.msd, beam.nsd, beam.vsd, column.profile->height(), "Traeger", "beam1");
    auto* columnForces = new Forces(column.msd, column.nsd, column.vsd, beam.profile->height(), "Stuetze", "column");
    return new OSCBJoint(newBeam, newColumn, beamForces, columnForces);
}
