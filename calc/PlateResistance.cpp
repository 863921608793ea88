// Contributions of the supplementary web plate and the plastic moment of a column stiffener.
// Units: cm, cm2, kN, kNcm, kN/cm2.

#include <cmath>

#include "base/Constants.h"
#include "files/BaseSteel.h"
#include "files/Profile.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/WebPlate.h"
#include "model/Weld.h"

namespace {

// Factors on the web thickness in tension: weld as thick as the plate (one plate, plates on both
// sides), weld at least ts / sqrt(2) for the steels S235, S275 and S355 and for the others.
const double fullWeldOneSide = 1.5;
const double fullWeldBothSides = 2.0;
const double partialWeldCommonSteel = 1.4;
const double partialWeldOtherSteel = 1.3;
const double noIncrease = 1.0;
// The yield strengths (1 cm part) of S235, S275 and S355.
const double fyS235 = 23.5;
const double fyS275 = 27.5;
const double fyS355 = 35.5;

}  // namespace

double WebPlate::b() const { return column->profile()->webHeight(); }

// EN 1993-1-8 6.2.6.1(6): the plate adds its breadth times the column web's own thickness to the
// shear area, whatever its own thickness, and a second plate on the other side adds nothing more.
double WebPlate::av() const { return b() * column->webThickness(); }

double WebPlate::factorCrossTension() const {
    const double a = weld->getThickness();
    const double ts = t;
    if (a >= ts) return position == Position::bothSides ? fullWeldBothSides : fullWeldOneSide;
    if (a >= ts / std::sqrt(2.0)) {
        const double fy = material->fy(strengthThickness);
        return fy == fyS235 || fy == fyS275 || fy == fyS355 ? partialWeldCommonSteel : partialWeldOtherSteel;
    }
    return noIncrease;
}

// The pair of plates, one on each side of the web, each b wide.
double HStiffener::mplRd() const { return 0.25 * (2 * b) * t * t * material->fy(t); }
