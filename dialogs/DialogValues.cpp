// The value rules of the part dialogs that need no window (see DialogValues.h).

#include "dialogs/DialogValues.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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

}  // namespace DIALOG_VALUES
