// The value rules of the part dialogs that need no window (see DialogValues.h).

#include "dialogs/DialogValues.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/Constants.h"
#include "files/Profile.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Girder.h"
#include "model/Haunch.h"
#include "model/Joint.h"

namespace DIALOG_VALUES {

namespace {

// A value that is a whole millimetre in decimals (1.9 cm) may come out a hair below it in doubles
// (18.999999999999996): cutting off the fraction must not lose that millimetre.
const double wholeMillimetreTolerance = 1e-6;

// The proposed web plate reaches this far (cm) beyond the effective width around each beam flange.
const double webPlateMargin = 0.1;

const double degreesPerRadian = 180.0 / 3.14159265358979323846;

// The inclination of the new haunch that the dialog proposes (degrees): height and width alike.
const double newHaunchAngle = 45.0;
const int newHaunchAxisLength = 100;  // mm

int truncated(double value) {
    return static_cast<int>(std::trunc(value + std::copysign(wholeMillimetreTolerance, value)));
}

// trunc(value) clamped, without converting a value beyond int first.
int truncatedClamped(double value, Range range) {
    if (std::isnan(value)) return range.min;
    if (value <= range.min) return range.min;
    if (value >= range.max) return range.max;
    return truncated(value);
}

// The offset tf/(2 sin a) or tf/(2 cos a) of the haunch, cut to whole millimetres; false where the
// inclination leaves it without a value (the sine or cosine is 0 because a dimension of the ratio is 0).
bool haunchOffset(int tf, double sineOrCosine, bool zero, int& offset) {
    if (tf == 0) {
        offset = 0;
        return true;
    }
    if (zero) return false;
    double value = tf / (2 * sineOrCosine);
    if (!std::isfinite(value)) return false;
    offset = truncatedClamped(value, haunchDimensionRange);
    return true;
}

}  // namespace

int clamped(double value, Range range) {
    if (std::isnan(value) || value <= range.min) return range.min;
    if (value >= range.max) return range.max;
    return static_cast<int>(value);
}

int roundedMillimetres(double cm, Range range) {
    double mm = cm * mmPerCm;
    if (std::isnan(mm)) return range.min;
    return clamped(std::round(std::clamp(mm, double(range.min), double(range.max))), range);
}

int truncatedMillimetres(double cm, Range range) {
    return truncatedClamped(cm * mmPerCm, range);
}

double centimetres(int mm) {
    return mm / mmPerCm;
}

Extent storedExtent(double h, double posz) {
    return {roundedMillimetres(h, extentHeightRange), roundedMillimetres(posz, extentZRange),
            roundedMillimetres(posz + h / 2, extentEdgeRange), roundedMillimetres(posz - h / 2, extentEdgeRange)};
}

void linkExtent(Extent& e, ExtentControl changed, bool typing) {
    switch (changed) {
    case ExtentControl::height:
    case ExtentControl::z:
        e.upper = clamped(double(e.height / 2) + e.z, extentEdgeRange);
        e.lower = clamped(double(e.z) - e.height / 2, extentEdgeRange);
        return;
    case ExtentControl::upper:
        if (e.upper < e.lower && !typing) e.lower = e.upper;
        break;
    case ExtentControl::lower:
        if (e.lower > e.upper && !typing) e.upper = e.lower;
        break;
    case ExtentControl::other:
        return;
    }
    e.height = clamped(double(e.upper) - e.lower, extentHeightRange);
    e.z = clamped((e.upper + e.lower) / 2, extentZRange);
}

Extent newWebPlateExtent(Column const* column, Beam const* beam, EndPlate const* endPlate, Haunch const* haunch) {
    Profile const* profile = beam->profile();
    double beff = Joint::calcColumnWebBEff(column, beam, endPlate);
    double reach = profile->upperFlangeCenter() - profile->lowerFlangeCenter();
    if (haunch) reach = profile->upperFlangeCenter() - profile->lowerFlangeLowerEdge() + haunch->h;
    double height = reach + beff + 2 * webPlateMargin;
    double top = profile->upperFlangeCenter() + beff / 2 + webPlateMargin;
    return {truncatedMillimetres(height, extentHeightRange), truncatedMillimetres(top - height / 2, extentZRange),
            truncatedMillimetres(top, extentEdgeRange), truncatedMillimetres(top - height, extentEdgeRange)};
}

int clearanceEntry(double holediff) {
    for (int i = 0; i < 3; i++)
        if (holediff == BoltRow::holediffs[i]) return i;
    return -1;
}

std::string clearanceText(double holediff) {
    char text[32];
    std::snprintf(text, sizeof text, "%gmm", holediff * mmPerCm);
    return text;
}

void orderBoltDistances(double& inner, double& outer) {
    if (outer < inner) std::swap(inner, outer);
}

FlangePosition stiffenerPosition(double posz, Beam const* beam) {
    if (posz == beam->profile()->upperFlangeCenter()) return FlangePosition::upper;
    if (posz == beam->profile()->lowerFlangeCenter()) return FlangePosition::lower;
    return FlangePosition::free;
}

double stiffenerPositionAt(FlangePosition position, double zFree, Beam const* beam) {
    switch (position) {
    case FlangePosition::upper:
        return beam->profile()->upperFlangeCenter();
    case FlangePosition::lower:
        return beam->profile()->lowerFlangeCenter();
    case FlangePosition::free:
        break;
    }
    return zFree;
}

double stiffenerWidthAsFlange(Beam const* beam, Column const* column) {
    return (beam->profile()->flangeWidth() - column->webThickness()) / 2;
}

// Compared with the very width "wie Flansch" stores: 2 b + tw computed back in doubles need not give the
// flange width bit for bit, and the stiffener would then reopen as "frei waehlen".
bool stiffenerSizeAsFlange(double t, double b, Beam const* beam, Column const* column) {
    return t == beam->profile()->flangeThickness() && b == stiffenerWidthAsFlange(beam, column);
}

HaunchDimensions storedHaunchDimensions(Haunch const* haunch) {
    HaunchDimensions d;
    d.widthAxis = roundedMillimetres(haunch->w, haunchWidthAxisRange);
    d.widthAll = truncatedMillimetres(haunch->widthAll(), haunchDimensionRange);
    d.heightAxis = roundedMillimetres(haunch->h, haunchDimensionRange);
    d.heightAll = truncatedMillimetres(haunch->heightAll(), haunchDimensionRange);
    d.flangeThickness = roundedMillimetres(haunch->tf, haunchPlateThicknessRange);
    d.angle = truncatedClamped(haunch->angleDegree(), haunchAngleRange);
    return d;
}

HaunchDimensions newHaunchDimensions(Beam const* beam) {
    double tf = beam->profile()->flangeThickness() * mmPerCm;
    double alpha = newHaunchAngle / degreesPerRadian;
    HaunchDimensions d;
    d.widthAxis = newHaunchAxisLength;
    d.widthAll = truncatedClamped(newHaunchAxisLength + tf / (2 * std::sin(alpha)), haunchDimensionRange);
    d.heightAxis = newHaunchAxisLength;
    d.heightAll = truncatedClamped(newHaunchAxisLength + tf / (2 * std::cos(alpha)), haunchDimensionRange);
    d.flangeThickness = truncatedClamped(tf, haunchPlateThicknessRange);
    d.angle = static_cast<int>(newHaunchAngle);
    return d;
}

void linkHaunch(HaunchDimensions& d, HaunchControl changed) {
    // The inclination is height over width, of the axis dimensions when those changed, else of the overall ones.
    bool fromAxis = changed == HaunchControl::axis;
    int height = fromAxis ? d.heightAxis : d.heightAll;
    int width = fromAxis ? d.widthAxis : d.widthAll;
    if (height == 0 && width == 0) return;  // no inclination: everything stays as it is
    double alpha = width == 0 ? std::atan(1.0) * 2 : std::atan(double(height) / width);
    d.angle = truncatedClamped(alpha * degreesPerRadian, haunchAngleRange);
    if (changed == HaunchControl::other) return;
    // An overall dimension of 0 makes the overall pair no ratio to derive from.
    if (!fromAxis && (height == 0 || width == 0)) return;

    int overSine = 0;
    int overCosine = 0;
    bool hasOverSine = haunchOffset(d.flangeThickness, std::sin(alpha), height == 0, overSine);
    bool hasOverCosine = haunchOffset(d.flangeThickness, std::cos(alpha), width == 0, overCosine);
    if (changed == HaunchControl::overall) {
        if (hasOverSine) d.widthAxis = clamped(double(d.widthAll) - overSine, haunchWidthAxisRange);
        if (hasOverCosine) d.heightAxis = clamped(double(d.heightAll) - overCosine, haunchDimensionRange);
    } else {
        if (hasOverSine) d.widthAll = clamped(double(d.widthAxis) + overSine, haunchDimensionRange);
        if (hasOverCosine) d.heightAll = clamped(double(d.heightAxis) + overCosine, haunchDimensionRange);
    }
}

// ---------------------------------------------------------------------------------------------
// Typed numbers

namespace {

// The shortest form of a value in a message: 5000, -1000000, 12.5.
std::string shown(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

std::string withUnit(const std::string& value, const std::string& unit) {
    return unit.empty() ? value : value + " " + unit;
}

}  // namespace

bool typedNumber(const std::string& text, double& value) {
    std::size_t first = text.find_first_not_of(" \t");
    std::size_t last = text.find_last_not_of(" \t");
    if (first == std::string::npos) return false;
    std::string number = text.substr(first, last - first + 1);
    std::size_t i = 0;
    if (number[i] == '+' || number[i] == '-') ++i;
    bool digits = false;
    bool separator = false;
    for (; i < number.size(); ++i) {
        char c = number[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
            number[i] = '.';
        } else {
            return false;
        }
    }
    if (!digits) return false;
    // The program reads numbers with a decimal point whatever the user's locale.
    char* end = nullptr;
    value = std::strtod(number.c_str(), &end);
    return end && *end == '\0' && std::isfinite(value);
}

Entry checkEntry(const std::string& text, const FieldRule& rule, double& value) {
    double typed = 0;
    if (!typedNumber(text, typed)) return Entry::notANumber;
    if (rule.whole && typed != std::trunc(typed)) return Entry::notWhole;
    if (typed < rule.low || typed > rule.high) return Entry::outOfRange;
    value = typed;
    return Entry::valid;
}

std::string entryMessage(Entry entry, const std::string& text, const FieldRule& rule, const std::string& kept) {
    const std::string range = shown(rule.low) + " bis " + withUnit(shown(rule.high), rule.unit);
    std::string what;
    switch (entry) {
    case Entry::valid:
        return std::string();
    case Entry::notANumber:
        what = "'" + text + "' ist keine Zahl. Moeglich sind Zahlen von " + range + ".";
        break;
    case Entry::notWhole:
        what = withUnit(text, rule.unit) + ": hier sind nur ganze Zahlen von " + range + " moeglich.";
        break;
    case Entry::outOfRange:
        what = withUnit(text, rule.unit) + " liegt nicht im Bereich " + range + ".";
        break;
    }
    return rule.name + ": " + what + "\nEs bleibt der bisherige Wert " + withUnit(kept, rule.unit) + ".";
}

// ---------------------------------------------------------------------------------------------
// Catalogue names

namespace {

// A name split into its series (what comes before the first digit), the number that follows and
// the rest: "HEA1000" is "HEA", 1000, "".
struct NameParts {
    std::string series;
    long size = -1;  // -1: no number
    std::string rest;
};

NameParts parts(const std::string& name) {
    NameParts p;
    std::size_t digit = 0;
    while (digit < name.size() && !std::isdigit(static_cast<unsigned char>(name[digit]))) ++digit;
    p.series = name.substr(0, digit);
    std::size_t end = digit;
    while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end]))) ++end;
    // Sizes of the catalogue are a few digits; a longer run is compared as text.
    const std::size_t sizeDigits = 9;
    if (end > digit && end - digit <= sizeDigits) {
        p.size = std::strtol(name.substr(digit, end - digit).c_str(), nullptr, 10);
        p.rest = name.substr(end);
    } else {
        p.rest = name.substr(digit);
    }
    return p;
}

}  // namespace

bool catalogueOrder(const std::string& a, const std::string& b) {
    NameParts pa = parts(a);
    NameParts pb = parts(b);
    if (pa.series != pb.series) return pa.series < pb.series;
    if (pa.size != pb.size) return pa.size < pb.size;
    if (pa.rest != pb.rest) return pa.rest < pb.rest;
    return a < b;
}

int typeAhead(const std::vector<std::string>& names, const std::string& typed) {
    if (typed.empty()) return -1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        if (name.size() < typed.size()) continue;
        bool match = true;
        for (std::size_t k = 0; k < typed.size() && match; ++k)
            match = std::tolower(static_cast<unsigned char>(name[k])) == std::tolower(static_cast<unsigned char>(typed[k]));
        if (match) return static_cast<int>(i);
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Placement of part dialogs

ScreenBox dialogBesideView(const ScreenBox& view, const ScreenBox& screen, int width, int height) {
    ScreenBox box{view.x, view.y, width, height};
    const int leftRoom = view.x - screen.x;
    const int rightRoom = screen.x + screen.w - (view.x + view.w);
    if (leftRoom >= width)
        box.x = view.x - width;
    else if (rightRoom >= width)
        box.x = view.x + view.w;
    else
        box.x = std::max(screen.x, view.x);
    // Within the screen, the top left corner first when the dialog is larger than the screen.
    box.x = std::max(screen.x, std::min(box.x, screen.x + screen.w - width));
    box.y = std::max(screen.y, std::min(box.y, screen.y + screen.h - height));
    return box;
}

}  // namespace DIALOG_VALUES
