#ifndef NODRIN_CLASSIFICATION_H
#define NODRIN_CLASSIFICATION_H

// The joint's classification by stiffness and strength, its spring for the frame model and its
// rotation capacity (JointClassification, EN 1993-1-8 5.1.2, 5.2.2, 5.2.3, 6.4.2).

#include "model/JointClassification.h"

// The formulas of the classification, each of one rule.
namespace CLASSIFICATION {

// Stiffness factor kb of the rigid boundary: 8 for a braced frame, 25 for an unbraced one.
double rigidFactor(bool braced);
// The beam's stiffness E Ib / Lb (kNcm/rad).
double beamStiffness(double ib, double lb);
// The joint factor η of a beam-to-column end-plate joint for the frame model.
double frameStiffnessModifier();
// Stiffness class of Sj,ini against the boundaries; rigidAllowed false where an unbraced frame's
// Kb/Kc is below 0.1 or not known.
JointClassification::Stiffness stiffnessClass(double sjIni, double rigidLimit, double pinnedLimit, bool rigidAllowed);
// Strength class of Mj,Rd against the beam's plastic moment.
JointClassification::Strength strengthClass(double mjRd, double mplRd);
// The largest plate thickness with enough rotation capacity: 0.36 d sqrt(fub / fy).
double rotationThicknessLimit(double d, double fub, double fy);

}  // namespace CLASSIFICATION

#endif
