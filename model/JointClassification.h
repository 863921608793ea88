#ifndef NODRIN_JOINTCLASSIFICATION_H
#define NODRIN_JOINTCLASSIFICATION_H

// What the classification of a variant found (JointClassification): its stiffness and strength
// classes with the boundaries they were compared with, the spring for the frame model and the
// rotation capacity. The formulas are in calc/Classification.

#include <string>

// What the classification of a variant found. Stiffness in kNcm/rad, moments in kNcm, lengths in cm.
struct JointClassification {
    enum class Stiffness { unknown, rigid, semiRigid, pinned };
    enum class Strength { fullStrength, partialStrength, pinned };

    // Stiffness (EN 5.2.2.5): known only with the beam's span.
    Stiffness stiffness = Stiffness::unknown;
    double kb = 0;             // 8 in a braced frame, 25 in an unbraced one
    double rigidLimit = 0;     // kb E Ib / Lb
    double pinnedLimit = 0;    // 0.5 E Ib / Lb
    double kbOverKc = -1;      // Kb / Kc of an unbraced frame with the column's height; -1 when not known
    // Strength (EN 5.2.3): against the beam's plastic moment.
    Strength strength = Strength::partialStrength;
    double fullStrengthLimit = 0;  // Mpl,Rd of the beam
    double pinnedStrengthLimit = 0;  // 0.25 Mpl,Rd
    // The spring for the frame model (EN 5.1.2(3), Table 5.2): Sj,ini / η with η = 2.
    double sjFrame = 0;
    // Rotation capacity for plastic global analysis (EN 6.4.2(2)).
    bool rotationCapacity = false;
    std::string governing;   // the component that governs Mj,Rd, as the result tree names it
    double thickness = 0;    // t of the column flange or end plate that meets the limit (or the thinner)
    double thicknessLimit = 0;  // 0.36 d sqrt(fub / fy) for it

    static const char* stiffnessText(Stiffness s);
    static const char* strengthText(Strength s);
};

#endif
