// The sane ranges of the numbers that the joint files and the catalogue may hold.
#include "base/NumberRange.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {
const double maxThickness = 20.0;   // cm
const double maxLength = 1000.0;    // cm, ten metres
const double maxMemberLength = 10000.0;  // cm, a hundred metres of span or storey
const double maxForce = 1e6;        // kN
const double maxMoment = 1e8;       // kNcm
const double maxStrength = 1e3;     // kN/cm2
const double maxSectionValue = 1e9; // cm2, cm3, cm4
const double maxFactor = 10.0;
const double maxSlope = 1.0;
// Characters of a number written without exponent in a message; more take the exponent form.
const long longestFixed = 20;
}  // namespace

const NumberRange NumberRange::thickness{0.0, maxThickness, false};
const NumberRange NumberRange::size{0.0, maxLength, false};
const NumberRange NumberRange::gap{0.0, maxLength, true};
const NumberRange NumberRange::partThickness{0.0, maxThickness, true};
const NumberRange NumberRange::partSize{0.0, maxLength, true};
const NumberRange NumberRange::position{-maxLength, maxLength, true};
const NumberRange NumberRange::memberLength{0.0, maxMemberLength, true};
const NumberRange NumberRange::force{-maxForce, maxForce, true};
const NumberRange NumberRange::moment{-maxMoment, maxMoment, true};
const NumberRange NumberRange::strength{0.0, maxStrength, false};
const NumberRange NumberRange::sectionValue{0.0, maxSectionValue, false};
const NumberRange NumberRange::factor{0.0, maxFactor, false};
const NumberRange NumberRange::slope{0.0, maxSlope, true};

bool NumberRange::contains(double value) const {
    // Written so that not-a-number lies outside every range.
    return (lowIncluded ? value >= low : value > low) && value <= high;
}

std::string NumberRange::text() const {
    return (lowIncluded ? "" : "ueber ") + numberText(low) + " bis " + numberText(high);
}

std::string numberText(double value) {
    // Without an exponent, as the user writes dimensions and forces; a value whose fixed form
    // would be longer than any sane dimension (tiny or huge) takes the shortest exponent form,
    // as %g writes it, instead of hundreds of digits.
    char buffer[400];  // the longest fixed form of a double is about 330 characters
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (written.ec == std::errc() && written.ptr - buffer <= longestFixed) return std::string(buffer, written.ptr);
    written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
    return std::string(buffer, written.ptr);
}
