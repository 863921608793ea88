#ifndef NODRIN_BASESTEEL_H
#define NODRIN_BASESTEEL_H

// A structural steel grade of the catalogue (BaseSteel).

#include <string>

// A structural steel grade of the catalogue. Strengths in kN/cm2; the product standards give
// lower values for parts thicker than 4 cm.
class BaseSteel {
public:
    BaseSteel(const std::string& name, double fyThin, double fuThin, double fyThick, double fuThick,
              double betaW);

    std::string name;
    double fyThin;   // fy for t <= 4 cm
    double fuThin;   // fu for t <= 4 cm
    double fyThick;  // fy for t > 4 cm
    double fuThick;  // fu for t > 4 cm
    double betaW;    // correlation factor of fillet welds

    // Yield and tensile strength of a part of thickness t (cm).
    double fy(double t) const;
    double fu(double t) const;
    // sqrt(235 / fy) with fy of a 1 cm part.
    double epsilon() const;
};

#endif
