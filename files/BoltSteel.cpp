// Bolt grades of the catalogue: yield and ultimate strength and the grade key.

#include "files/BoltSteel.h"

#include <stdexcept>

namespace {
// Shear factor of the ductile classes 4.6, 5.6 and 8.8 and of all others.
const double alphaVDuctile = 0.6;
const double alphaVOther = 0.5;

std::string gradeKey(const std::string& name) {
    if (name.size() < 2) throw std::invalid_argument("bolt grade name too short: " + name);
    return name.substr(1, name.size() - 2);
}

double shearFactor(const std::string& grade) {
    return grade == "4.6" || grade == "5.6" || grade == "8.8" ? alphaVDuctile : alphaVOther;
}
}

BoltSteel::BoltSteel(const std::string& name, double fyb, double fub)
    : name(name), grade(gradeKey(name)), fyb(fyb), fub(fub), alphaV(shearFactor(grade)) {}
