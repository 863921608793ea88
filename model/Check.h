#ifndef NODRIN_CHECK_H
#define NODRIN_CHECK_H

// One check of a variant as a value (Check): what it proves, its clause, its numbers and its
// verdict (Verdict), recorded by the calculation like the findings (JointError).

#include <string>

namespace FX {
class FXTreeItem;
}

// The outcome of a check: its ratio holds (at most 1.0), exceeds 1.0, or a demand met no
// resistance at all (an infinite ratio, shown as "kein Widerstand").
enum class Verdict { passes, fails, noResistance };

// The verdict of an action-over-resistance ratio. A ratio fails only above 1.0; a ratio that is no
// number fails too, so that no undefined result can pass.
Verdict verdictOf(double ratio);

inline bool failed(Verdict v) { return v != Verdict::passes; }

// Whether an outcome governs over another: a failing one over a passing one, else the larger ratio.
// A ratio that is no number outranks none, so the first of equals (or of the undefined) stays.
inline bool outranks(Verdict v, double ratio, Verdict other, double otherRatio) {
    return (failed(v) && !failed(other)) || (failed(v) == failed(other) && ratio > otherRatio);
}

// What a check proves.
enum class CheckId {
    jointMoment,            // the joint's moment, with the axial force where it counts
    beamSection,            // cross-section of the beam at the column's face
    upperColumnSection,     // cross-section of the column above the joint at the beam's face
    lowerColumnSection,     // and of the column below
    webPanelShear,          // column web panel in shear
    columnWebCompression,   // column web in transverse compression
    compressionStiffener,   // the stiffener at the beam's compression flange, as a strut
    beamFlangeCompression,  // beam flange and web in compression
    haunchCompression,      // beam web at the haunch's flange
    webWeld,                // end plate's weld to the beam web
    flangeWeld,             // and to the beam flange
    boltTension,            // a row's bolts in tension
    boltShear,              // in shear
    boltBearingColumn,      // in bearing on the column flange
    boltInteractionColumn,  // shear and tension, the column flange's bearing counting
    boltBearingBeam,        // in bearing on the end plate
    boltInteractionBeam,    // shear and tension, the end plate's bearing counting
};

// One check. For an interaction (moment and axial force, shear and tension) the action and the
// resistance are those of the term the ratio is named by when a resistance is missing (the
// resistance symbol); the ratio is the interaction's.
struct Check {
    CheckId id;
    std::string clause;            // of EN 1993-1-8, or of another part named
    std::string symbols;           // "VwpEd/VwpRd"
    std::string resistanceSymbol;  // "VwpRd", named when there is no resistance
    double action;
    double resistance;
    double ratio;  // infinite for a demand without resistance
    Verdict verdict;
    const FX::FXTreeItem* part;  // the part or bolt row it belongs to; none for the joint as a whole
};

#endif
