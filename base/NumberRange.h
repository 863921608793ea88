#ifndef NODRIN_NUMBERRANGE_H
#define NODRIN_NUMBERRANGE_H

// The sane ranges of the numbers a joint file or the catalogue may hold (NumberRange).

#include <cstddef>
#include <string>

// The values a number of a joint file or of the catalogue may take: what makes physical sense
// and keeps every intermediate value of the calculation finite. Lengths in cm, forces in kN,
// moments in kNcm, strengths in kN/cm2.
struct NumberRange {
    double low;
    double high;
    bool lowIncluded;  // false: the value must lie above low (a dimension that must be positive)

    bool contains(double value) const;
    // "0 bis 20" or "ueber 0 bis 20", for a message.
    std::string text() const;

    // Plates, stiffeners, flanges and webs.
    static const NumberRange thickness;
    // Heights, widths, diameters and the other sizes of a part.
    static const NumberRange size;
    // Weld throats, hole clearances, radii: none is possible, less is not.
    static const NumberRange gap;
    // Thicknesses and sizes of the parts of a variant (plates, stiffeners, haunch, bolt spacing):
    // their dialogs start at 0 and such a part is calculated and reported, so a joint saved with
    // one must open again.
    static const NumberRange partThickness;
    static const NumberRange partSize;
    // Places on the joint's axes.
    static const NumberRange position;
    // A beam's span or a column's storey height (cm); 0 where it is not known.
    static const NumberRange memberLength;
    static const NumberRange force;
    static const NumberRange moment;
    // Strengths of steels and bolts.
    static const NumberRange strength;
    // Areas, section moduli, second moments of area of the catalogue.
    static const NumberRange sectionValue;
    // Dimensionless factors and slopes of the catalogue.
    static const NumberRange factor;
    static const NumberRange slope;
};

// The longest text an element of a joint file or a catalogue line may hold, and so the longest name
// of a variant: far more than any name or catalogue entry needs, and little enough for a window to draw.
const std::size_t maxTextLength = 200;

// A number as the shortest text that reads back as it: without exponent up to 20 characters,
// else in exponent form ("1e+300", "1e-07").
std::string numberText(double value);

#endif
