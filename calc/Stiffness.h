#ifndef NODRIN_STIFFNESS_H
#define NODRIN_STIFFNESS_H

// Rotational stiffness of the joint (JOINT_STIFFNESS): initial and secant stiffness, the curve.

#include <initializer_list>

// Rotational stiffness of a joint by the component method. Spring coefficients k in cm, lever
// arm z in cm, stiffness in kNcm/rad.
namespace JOINT_STIFFNESS {

// Initial stiffness of the springs k in series at the lever arm z: E z^2 / Σ 1/k.
double initialStiffness(double z, std::initializer_list<double> k);

// Secant stiffness at the moment resistance: Sj,ini / 1.5^2.7.
double secantStiffness(double sjIni);

}  // namespace JOINT_STIFFNESS

#endif
