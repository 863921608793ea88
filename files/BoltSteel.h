#ifndef NODRIN_BOLTSTEEL_H
#define NODRIN_BOLTSTEEL_H

// A bolt grade of the catalogue (BoltSteel).

#include <string>

// A bolt grade (property class) of the catalogue, named with the class enclosed in one character on
// each side, for example "(8.8)". Strengths in kN/cm2.
class BoltSteel {
public:
    // Throws std::invalid_argument for a name of fewer than two characters: its grade key cannot be formed.
    BoltSteel(const std::string& name, double fyb, double fub);

    std::string name;
    std::string grade;  // the name without its first and its last character
    double fyb;         // stored only; no calculation reads it
    double fub;
    double alphaV;      // shear factor: 0.6 for 4.6, 5.6 and 8.8, else 0.5
};

#endif
