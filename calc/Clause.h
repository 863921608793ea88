#ifndef NODRIN_CLAUSE_H
#define NODRIN_CLAUSE_H

// The clauses of EN 1993-1-8 behind the calculation's results and checks (Clause); a clause of
// another part of EN 1993 names the part. A check carries its clause from here, and so does every
// line of the result outline that shows one of these results, whatever its text says.

namespace Clause {

// The joint's resistances and the moment proof.
constexpr const char* leverArm = "6.2.7.2";
constexpr const char* momentResistance = "6.2.7.2";
constexpr const char* rowForceCut = "6.2.7.2 (7)";
constexpr const char* tensionResistance = "6.2.7.1 (3)";
constexpr const char* compressionResistance = "6.2.6.2, 6.2.6.7";
constexpr const char* shearResistance = "3.6.1, Tab. 3.4";
constexpr const char* momentProof = "6.2.7.1 (1)";
constexpr const char* momentAndAxialProof = "6.2.7.1 (3)";

// The joint's classes and its rotation capacity.
constexpr const char* strengthClass = "5.2.3";
constexpr const char* stiffnessClass = "5.2.2.5";
constexpr const char* rotationCapacity = "6.4.2 (2)";

// The end plate's welds and the bolts.
constexpr const char* weld = "4.5.3";
constexpr const char* bolts = "3.6.1, Tab. 3.4";

// The cross-section proof of a member.
constexpr const char* memberMoment = "EN 1993-1-1, 6.2.5";
constexpr const char* memberAxial = "EN 1993-1-1, 6.2.4";
constexpr const char* memberShear = "EN 1993-1-1, 6.2.6";
constexpr const char* memberShearReduction = "EN 1993-1-1, 6.2.8";
constexpr const char* memberSection = "EN 1993-1-1, 6.2.1 (7)";

// The column web: panel in shear (its action from the columns' and the beam's forces), in
// compression, and a stiffener at the compression flange.
constexpr const char* webPanelShear = "6.2.6.1";
constexpr const char* webPanelAction = "5.3 (3)";
constexpr const char* columnWebCompression = "6.2.6.2";
constexpr const char* compressionStiffener = "EN 1993-1-5, 9.1";

// The beam's flange and web in compression, also at a haunch.
constexpr const char* beamFlangeCompression = "6.2.6.7";

// Stiffness.
constexpr const char* stiffnessCoefficient = "6.3.2, Tab. 6.11";
constexpr const char* equivalentStiffness = "6.3.3.1";
constexpr const char* initialStiffness = "6.3.1 (4)";
constexpr const char* secantStiffness = "6.3.1 (6)";
constexpr const char* frameStiffness = "5.1.2 (3), Tab. 5.2";

}  // namespace Clause

#endif
