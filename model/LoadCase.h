#ifndef NODRIN_LOADCASE_H
#define NODRIN_LOADCASE_H

// A load case of a joint (LoadCase): one named design combination of the frame analysis with the
// forces of the beam and of the column above the joint, and the rules its list keeps.

#include <string>
#include <vector>

#include "model/Check.h"
#include "model/JointError.h"

// The forces of one member at the joint's node: moment (kNcm), normal force and shear (kN).
struct ForceSet {
    double msd = 0;
    double nsd = 0;
    double vsd = 0;
};

struct LoadCase {
    std::string name;
    ForceSet beam;
    ForceSet column;  // the column above the joint

    // The name of the only load case of a joint whose file holds none of its own.
    static const char* const firstName;

    // Why the list cannot be a joint's load cases, or nothing: an empty list, a load case without a
    // name or with one too long for the file, or two of one name (which no output could tell apart).
    static std::string refusal(const std::vector<LoadCase>& cases);

    // The name itself when no load case has it, else the first free one of "name (2)", "name (3)"...
    static std::string freeName(const std::vector<LoadCase>& cases, const std::string& name);
};

// What a load case gave in one variant.
struct LoadCaseResult {
    std::string name;
    double maxRatio = 0;  // the largest ratio of its checks; infinite for a demand without resistance
    Check governing{};    // the check with that ratio (the first of equals), when it has checks
    bool hasChecks = false;
    Verdict verdict = Verdict::passes;  // fails on a failed check or an error finding of its forces
    std::vector<JointError> findings;   // the findings on its forces
};

bool operator==(const ForceSet& a, const ForceSet& b);
bool operator==(const LoadCase& a, const LoadCase& b);
inline bool operator!=(const LoadCase& a, const LoadCase& b) { return !(a == b); }

#endif
