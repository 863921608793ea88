#ifndef NODRIN_NEWJOINT_H
#define NODRIN_NEWJOINT_H

// The choices of the new-joint wizard. The joint is built from them only once the document has let
// go of the joint it held, because a new joint puts its items into the model tree at once.

#include "model/Girder.h"

class Profile;
class BaseSteel;
class OSCBJoint;

struct NewJoint {
    struct Member {
        Profile const* profile = nullptr;
        BaseSteel const* steel = nullptr;
        Girder::TypeOfProof typeofproof = Girder::TypeOfProof::elastic;
        double msd = 0;       // kNcm
        double nsd = 0;       // kN
        double vsd = 0;       // kN
        double length = 0;    // the beam's span or the column's storey height (cm), 0 when not known
        bool braced = true;   // the beam's frame is braced
    };
    Member column;
    Member beam;

    // The one-sided joint of these choices, without a model variant; owned by the caller.
    OSCBJoint* build() const;
};

#endif
