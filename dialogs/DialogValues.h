#ifndef NODRIN_DIALOGVALUES_H
#define NODRIN_DIALOGVALUES_H

// The value rules of the part dialogs that need no window: typed numbers and their ranges,
// millimetre spinners against centimetre fields, the linked vertical extent of the plates, the hole
// clearance entries of a bolt row, the stiffener "wie Flansch" rules, the haunch's axis and overall
// dimensions through its inclination, the order of catalogue names, and where a dialog stands
// beside the 3D view.

#include <string>
#include <vector>

class Beam;
class Column;
class EndPlate;
class Haunch;

namespace DIALOG_VALUES {

// The range of an integer spinner (whole millimetres or degrees).
struct Range {
    int min;
    int max;
};

int clamped(double value, Range range);

// A number as typed: blanks around it, a sign, digits with a decimal comma or point ("12,5" and
// "12.5" are 12.5). False for anything else, also thousands separators ("1.000,5").
bool typedNumber(const std::string& text, double& value);

// What a field takes: a number from low to high, a whole one where whole is set. name and unit
// are what a message calls the field ("Hoehe", "mm").
struct FieldRule {
    double low;
    double high;
    bool whole;
    std::string name;
    std::string unit;
};
enum class Entry { valid, notANumber, notWhole, outOfRange };
// Whether the typed text is a value the field takes; the value when it is.
Entry checkEntry(const std::string& text, const FieldRule& rule, double& value);
// The message for a refused entry: the field, what was typed, what the field takes and the value
// that stays ("kept", as the field shows it).
std::string entryMessage(Entry entry, const std::string& text, const FieldRule& rule, const std::string& kept);
// A stored length (cm) as the whole millimetres a spinner starts at: rounded to the nearest, so that an
// unchanged value is stored again unchanged, then clamped. Anything not finite gives the range's nearest end.
int roundedMillimetres(double cm, Range range);
// A length (cm) as whole millimetres with the fraction cut off, clamped.
int truncatedMillimetres(double cm, Range range);
// Whole millimetres of a spinner as the centimetres a part stores.
double centimetres(int mm);

// The four linked spinners of a plate's vertical extent, in mm.
struct Extent {
    int height;
    int z;
    int upper;  // "Oberkante:"
    int lower;  // "Unterkante:"
};

enum class ExtentControl { height, z, upper, lower, other };

const Range plateThicknessRange{0, 100};
const Range extentHeightRange{0, 5000};
const Range extentZRange{-1000, 1000};
const Range extentEdgeRange{-10000, 10000};

// The spinners of a stored plate (cm).
Extent storedExtent(double h, double posz);
// Keeps the four values consistent after one of them changed (integer halves toward zero, each
// value clamped to its spinner's range). An edge moved beyond the other pushes it along, but not
// while typing: the keystrokes of "150" pass through 1 and 15, which must not drag the other edge
// down; height and centre then follow the crossed edges (height 0) until the entry is finished.
void linkExtent(Extent& extent, ExtentControl changed, bool typing = false);
// The extent proposed for a new column web plate: beff/2 + 1 mm beyond the centre of the beam's tension
// flange and as far beyond its compression flange, or beyond the lower end of the haunch's flange axis.
Extent newWebPlateExtent(Column const* column, Beam const* beam, EndPlate const* endPlate, Haunch const* haunch);

// Bolt row: the entry of BoltRow::holediffs the stored clearance is, or -1 when it is none of them.
int clearanceEntry(double holediff);
// The clearance box's text for a clearance (cm): "0.3mm", "2mm", "1.5mm".
std::string clearanceText(double holediff);
// The distances of a four-bolt row's inner and outer bolts, smaller first.
void orderBoltDistances(double& inner, double& outer);

// Stiffener: which beam flange a stored position is, compared exactly.
enum class FlangePosition { free, upper, lower };
FlangePosition stiffenerPosition(double posz, Beam const* beam);
double stiffenerPositionAt(FlangePosition position, double zFree, Beam const* beam);
// The width of one stiffener plate "wie Flansch": both plates and the column web as wide as the beam flange.
double stiffenerWidthAsFlange(Beam const* beam, Column const* column);
// Whether stored size values are exactly those "wie Flansch" gives.
bool stiffenerSizeAsFlange(double t, double b, Beam const* beam, Column const* column);

// Haunch: the five dimension spinners and the angle shown, in mm and degrees.
struct HaunchDimensions {
    int widthAxis;   // "Breite (Achse):"
    int widthAll;    // "Gesamtbreite:"
    int heightAxis;  // "Hoehe (Achse):"
    int heightAll;   // "Gesamthoehe:"
    int flangeThickness;  // the flange's "Staerke:", also while "wie Traeger" disables it
    int angle;       // "Winkel:"
};

enum class HaunchControl { axis, overall, flangeThickness, other };

const Range haunchWidthAxisRange{1, 10000};
const Range haunchDimensionRange{0, 10000};
const Range haunchAngleRange{0, 90};
const Range haunchPlateThicknessRange{0, 100};
const Range haunchFlangeWidthRange{0, 1000};

// The spinners of a stored haunch, and of a new one under the beam.
HaunchDimensions storedHaunchDimensions(Haunch const* haunch);
HaunchDimensions newHaunchDimensions(Beam const* beam);
// Derives the overall dimensions from the axis ones or the other way round through the flange's
// inclination. Where an offset tf/(2 sin a) or tf/(2 cos a) has no value (a dimension of the ratio is
// 0), the value it would set is kept.
void linkHaunch(HaunchDimensions& dimensions, HaunchControl changed);

// Catalogue names in the order a person looks for them: by series, then by size as a number
// ("HEA100" < "HEA120" < "HEA1000" < "HEB100"; "M8" < "M12").
bool catalogueOrder(const std::string& a, const std::string& b);
// Type-ahead: the first of the names that begins with the typed text, ignoring case; -1 for none.
int typeAhead(const std::vector<std::string>& names, const std::string& typed);

// A rectangle on the screen (root coordinates).
struct ScreenBox {
    int x;
    int y;
    int w;
    int h;
};
// Where a part dialog of the given size stands: beside the 3D view, on the side with room for it
// (left first), at the view's top; where neither side has room, inside the view at the edge away
// from the joint drawn in its middle, the left one. Always within the screen.
ScreenBox dialogBesideView(const ScreenBox& view, const ScreenBox& screen, int width, int height);

}  // namespace DIALOG_VALUES

#endif
