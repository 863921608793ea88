#ifndef NODRIN_GIRDERPROOF_H
#define NODRIN_GIRDERPROOF_H

// The cross-section proof of a member at the joint (GirderProof): resistances, actions and ratios.

#include <string>
#include <vector>

#include "model/Component.h"
#include "model/ProfileHole.h"

class Girder;
class Profile;
class Forces;
class Haunch;
class WebPlate;

// Cross-section proof of a member at the joint: the beam ("Traegernachweis") with its shear
// reduction, the column ("Stuetzennachweis") also with the bolt holes and a web plate.
class GirderProof : public Component {
    FXDECLARE(GirderProof)
protected:
    GirderProof() {}

public:
    GirderProof(Forces const* forces, Girder const* girder, Haunch const* haunch, std::string name);
    GirderProof(Forces const* forces, Girder const* girder, std::vector<ProfileHole>& holes, std::string name,
                WebPlate const* webPlate);

    Girder const* girder = nullptr;
    Profile const* profile = nullptr;
    std::string proofName;
    std::string secondText;
    Forces const* forces = nullptr;
    Haunch const* haunch = nullptr;
    std::vector<ProfileHole> holes;
    double w = 0;
    double iy = 0;
    double zero = 0;
    double area = 0;
    double shearArea = 0;
    double nRd = 0;
    double mRd = 0;
    double vRd = 0;
    double rho = 0;
    double utilization = 0;

private:
    void proof1(WebPlate const* webPlate);  // column
    void proof2();                          // beam
};

#endif
