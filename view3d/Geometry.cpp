// Positions, sizes and angles of the shapes of every part of a joint in the 3D view.

#include "view3d/Geometry.h"

#include <algorithm>
#include <cmath>

#include "files/Bolt.h"
#include "files/Profile.h"
#include "model/BackingPlate.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/WebPlate.h"

namespace {

// pi to double precision; radians and degrees convert angles given in degrees, which every shape
// angle here uses.
const double pi = 3.14159265358979323846;
double radians(double degrees) { return degrees * pi / 180; }
double degrees(double radians) { return radians * 180 / pi; }

// Fans of thin boxes approximate the roundings: this many steps over a quarter circle.
const int roundingSteps = 20;
// The beam stub reaches this far beyond the end plate.
const double beamStubLength = 50;
// A stiffener stops short of the column flanges' outer faces by this much.
const double stiffenerShortfall = 0.5;
// The shank stands out beyond the clamped plies by the head height and this much.
const double shankOverhang = 0.5;

// Right-handed turn about X: x stays while y and z mix. For example, 90 degrees takes (0,1,0) to
// (0,0,1).
Vec3 rotateX(double angle, const Vec3& p) {
    const double c = std::cos(radians(angle)), s = std::sin(radians(angle));
    return {p.x, c * p.y - s * p.z, s * p.y + c * p.z};
}
// Turn about Y: 90 degrees takes (1,0,0) to (0,0,-1).
Vec3 rotateY(double angle, const Vec3& p) {
    const double c = std::cos(radians(angle)), s = std::sin(radians(angle));
    return {c * p.x + s * p.z, p.y, -s * p.x + c * p.z};
}
// Turn about Z: 90 degrees takes (1,0,0) to (0,1,0).
Vec3 rotateZ(double angle, const Vec3& p) {
    const double c = std::cos(radians(angle)), s = std::sin(radians(angle));
    return {c * p.x - s * p.y, s * p.x + c * p.y, p.z};
}

// Only the shape angle about X is set. The other shape angles stay as Angles default-constructs
// them, and the system angles are passed through.
BoxShape box(double x, double y, double z, double sx, double sy, double sz, double shapeAboutX,
             const Angles& system) {
    BoxShape b;
    b.centre = {x, y, z};
    b.size = {sx, sy, sz};
    b.shape.x = shapeAboutX;
    b.system = system;
    return b;
}

// A cylinder or cone turned so that it runs along -X from its base.
const Angles alongMinusX = {0, 0, 90};
// A hexagon turned so that its axis runs along X.
const Angles hexagonAlongX = {0, 90, 0};

}  // namespace

namespace GEOMETRY {

// Example: angles (0,0,90) and point (1,0,0). The Z turn gives (0,1,0), and the zero turns about Y
// and X leave it there.
Vec3 rotate(const Angles& angles, const Vec3& point) {
    // glRotate(x) glRotate(y) glRotate(z): the turn about Z acts on the point first.
    return rotateX(angles.x, rotateY(angles.y, rotateZ(angles.z, point)));
}

// Follows the draw order of the shapes. The shape angles turn the local point about the shape's
// position, the position is added, and the system angles then turn the sum about the world origin.
// Example: local (1,0,0), position (10,0,0), shape (0,0,90) and zero system angles give (10,1,0).
Vec3 worldPoint(const Vec3& local, const Vec3& position, const Angles& shape, const Angles& system) {
    Vec3 turned = rotate(shape, local);
    return rotate(system, {position.x + turned.x, position.y + turned.y, position.z + turned.z});
}

// Sets the view-only coordinates that the box functions below read, so it must run before them.
// Column, beam and end plate are dereferenced unchecked, while web plate, backing plate and haunch
// may be null.
void placeParts(OSCBJoint::Model& model) {
    Profile const* columnProfile = model.column->profile();
    const double columnFace = columnProfile->upperFlangeUpperEdge();
    // The beam starts at the end plate's outer face. Example: a column face at 150 and a plate 20
    // thick give a beam stub from 170 to 220.
    model.beam->viewXStart = columnFace + model.endPlate->t;
    model.beam->viewXEnd = model.beam->viewXStart + beamStubLength;
    model.endPlate->viewX = columnFace;
    if (model.webPlate) {
        // The two web plate faces straddle the column web centred on z = 0; a web 10 thick gives
        // +5 and -5.
        model.webPlate->viewFrontFace = columnProfile->webThickness() / 2;
        model.webPlate->viewBackFace = -columnProfile->webThickness() / 2;
    }
    // backingPlateBoxes reads the flange sizes through this pointer.
    if (model.backingPlate) model.backingPlate->column = model.column;
    if (model.haunch) {
        // The haunch starts where the beam does and hangs from the beam's lower flange.
        model.haunch->viewX = columnFace + model.endPlate->t;
        model.haunch->viewZ = model.beam->profile()->lowerFlangeLowerEdge();
    }
    for (HStiffener* stiffener : model.stiffeners) {
        stiffener->viewLength = columnProfile->height();
        stiffener->viewWebThickness = columnProfile->webThickness();
    }
    for (BoltRow* row : model.rows) model.setClamping(row);
}

// Builds an I-profile of length L along X, with boxes centred at x0 + L/2, its height along Y and
// its width along Z about (y0, z0). The web comes first, then the flanges, then the roundings.
std::vector<BoxShape> profileBoxes(const IProfile& p, double x0, double y0, double z0, double L,
                                   const Angles& system) {
    std::vector<BoxShape> boxes;
    const double x = x0 + L / 2;
    const double h = p.h, b = p.b, tw = p.tw, tf = p.tf, r1 = p.rootRadius, r2 = p.toeRadius;
    const double slope = p.flangeSlope;
    // step splits the quarter circle, less the flange slope, into roundingSteps parts. A slope of
    // 0 gives 4.5 degrees; a slope of 0.14 gives atan of about 7.97 degrees and a step of about
    // 4.1.
    const double alpha = std::atan(slope);
    const double v = degrees(alpha);
    const double step = (90 - v) / roundingSteps;

    // The web box covers the depth between the flanges, h - 2 tf, and is tw thick along Z.
    boxes.push_back(box(x, y0, z0, L, h - 2 * tf, tw, 0, system));

    // Without a toe radius, each flange is a single tf by b box at the profile's flange centre.
    if (r2 <= 0) {
        boxes.push_back(box(x, y0 + p.upperFlangeCenter(), z0, L, tf, b, 0, system));
        boxes.push_back(box(x, y0 + p.lowerFlangeCenter(), z0, L, tf, b, 0, system));
    } else {
        // Heights of the centres of the toe roundings: the inner flange face rises toward the toe.
        const double rise = (b / 4 - r2 * (1 - std::sin(alpha))) * slope + r2 * std::cos(alpha);
        const double yTop = y0 + h / 2 - tf + rise;
        const double yBot = y0 - h / 2 + tf - rise;
        const double zR = z0 + b / 2 - r2;
        const double zL = z0 - b / 2 + r2;
        // Each fan box is one arc step thick. Example: r2 4.8 with a 4.5 degree step gives about
        // 0.377. Its centre lies half a radius from the toe centre, turned by plus or minus H so
        // the four toes mirror each other.
        const double arc = r2 * radians(step);
        // The loop is inclusive, so it makes 21 angles and 84 toe boxes.
        for (int i = 0; i <= roundingSteps; ++i) {
            const double H = i * step;
            const double dy = std::sin(radians(H)) * r2 / 2, dz = std::cos(radians(H)) * r2 / 2;
            boxes.push_back(box(x, yTop - dy, zR + dz, L, arc, r2, H, system));
            boxes.push_back(box(x, yTop - dy, zL - dz, L, arc, r2, -H, system));
            boxes.push_back(box(x, yBot + dy, zR + dz, L, arc, r2, -H, system));
            boxes.push_back(box(x, yBot + dy, zL - dz, L, arc, r2, H, system));
        }
        // tTip is the flange thickness outside the toe centres and gets full-width boxes. Beneath
        // each sits a strip r2 cos alpha deep spanning b - 2 r2 between the toes.
        const double tTip = y0 + h / 2 - yTop;
        boxes.push_back(box(x, y0 + h / 2 - tTip / 2, z0, L, tTip, b, 0, system));
        boxes.push_back(box(x, y0 - h / 2 + tTip / 2, z0, L, tTip, b, 0, system));
        const double strip = r2 * std::cos(alpha);
        boxes.push_back(box(x, y0 + h / 2 - tTip - strip / 2, z0, L, strip, b - 2 * r2, 0, system));
        boxes.push_back(box(x, y0 - h / 2 + tTip + strip / 2, z0, L, strip, b - 2 * r2, 0, system));
        // The sloped inner faces of the flanges.
        const double yA = yTop - std::sin(alpha) * b / 4 - std::cos(alpha) * 0.4 * r2;
        const double yB = yBot + std::sin(alpha) * b / 4 + std::cos(alpha) * 0.4 * r2;
        const double zA = zR - std::cos(alpha) * b / 4 + std::sin(alpha) * 0.4 * r2;
        const double zB = zL + std::cos(alpha) * b / 4 - std::sin(alpha) * 0.4 * r2;
        boxes.push_back(box(x, yA, zA, L, 1.2 * r2, b / 2, -v, system));
        boxes.push_back(box(x, yB, zA, L, 1.2 * r2, b / 2, v, system));
        boxes.push_back(box(x, yA, zB, L, 1.2 * r2, b / 2, v, system));
        boxes.push_back(box(x, yB, zB, L, 1.2 * r2, b / 2, -v, system));
    }

    // The root fillets reuse the toe step, so their angle C ends at 90 - v, not 90.
    if (r1 > 0) {
        // Each box's inner face lies on the fillet's circle; the boxes reach deeper near 45 degrees,
        // where the fillet holds the most steel.
        const double w = 0.7 * std::min(tw, tf);
        const double dc = p.webDepth;
        for (int i = 0; i <= roundingSteps; ++i) {
            const double C = i * step;
            // Box depth B grows toward mid-fan. Example: tw 7 and tf 11 give w 4.9, so B is 4.9
            // near the ends, 7.595 between 0.2 and 0.8, and 11.39 between 0.4 and 0.6.
            const double share = static_cast<double>(i) / roundingSteps;
            double B = w;
            if (share > 0.2 && share < 0.8) B = 1.55 * w;
            if (share > 0.4 && share < 0.6) B *= 1.5;
            // The fillet circles are centred dc/2 from y0 and r1 beyond the web face, one at each
            // web-flange corner.
            const double D = B / 2 + r1;
            const double dy = std::sin(radians(C)) * D, dz = std::cos(radians(C)) * D;
            boxes.push_back(box(x, y0 + dc / 2 + dy, z0 + tw / 2 + r1 - dz, L, w, B, C, system));
            boxes.push_back(box(x, y0 + dc / 2 + dy, z0 - tw / 2 - r1 + dz, L, w, B, -C, system));
            boxes.push_back(box(x, y0 - dc / 2 - dy, z0 + tw / 2 + r1 - dz, L, w, B, -C, system));
            boxes.push_back(box(x, y0 - dc / 2 - dy, z0 - tw / 2 - r1 + dz, L, w, B, C, system));
        }
    }
    return boxes;
}

// The plate spans from viewX outward by t, centred at posz in Y and at z = 0, so viewX must
// already be set by placeParts.
BoxShape endPlateBox(const EndPlate& plate) {
    return box(plate.viewX + plate.t / 2, plate.posz, 0, plate.t, plate.h, plate.b, 0, Angles());
}

// Gives one box per chosen face and two for bothSides. Any other position gives none. Each box is
// b() wide along X, centred at x = 0.
std::vector<BoxShape> webPlateBoxes(const WebPlate& plate) {
    std::vector<BoxShape> boxes;
    const double width = plate.b();
    using Position = WebPlate::Position;
    if (plate.position == Position::front || plate.position == Position::bothSides)
        boxes.push_back(box(0, plate.posz, plate.viewFrontFace + plate.t / 2, width, plate.h, plate.t, 0, Angles()));
    if (plate.position == Position::back || plate.position == Position::bothSides)
        boxes.push_back(box(0, plate.posz, plate.viewBackFace - plate.t / 2, width, plate.h, plate.t, 0, Angles()));
    return boxes;
}

// Empty until a column with a profile is set. Each box's outer face lies on the flange's inner
// edge, and the two sit at plus or minus (bc - bi)/2. Example: bc 200 and bi 90 give z = plus or
// minus 55.
std::vector<BoxShape> backingPlateBoxes(const BackingPlate& plate) {
    std::vector<BoxShape> boxes;
    if (!plate.column || !plate.column->profile()) return boxes;
    Profile const* profile = plate.column->profile();
    const double bc = profile->flangeWidth();
    const double bi = profile->flangeWidthInnerSide();
    const double x = profile->upperFlangeLowerEdge() - plate.t / 2;
    boxes.push_back(box(x, plate.posz, bc / 2 - bi / 2, plate.t, plate.h, bi, 0, Angles()));
    boxes.push_back(box(x, plate.posz, -(bc / 2 - bi / 2), plate.t, plate.h, bi, 0, Angles()));
    return boxes;
}

// Across Z it spans both outstands and the web: b 90 and a web 10 thick give 190.
BoxShape stiffenerBox(const HStiffener& stiffener) {
    return box(0, stiffener.posz, 0, stiffener.viewLength - stiffenerShortfall, stiffener.t,
               2 * stiffener.b + stiffener.viewWebThickness, 0, Angles());
}

// Bolts are mirrored about z = 0 in the order plus and minus posy1, then plus and minus posy2. A
// row of neither kind yields none.
std::vector<double> boltPositionsAcross(const BoltRow& row) {
    if (auto* four = dynamic_cast<const FourBoltRow*>(&row)) return {four->posy1, -four->posy1, four->posy2, -four->posy2};
    if (auto* two = dynamic_cast<const TwoBoltRow*>(&row)) return {two->posy1, -two->posy1};
    return {};
}

// Cylinders run along -X from their base. Example: L 40, e 4, m 16, k 13 give a shank from x0 to
// x0 + 53.5, an inner washer from -4 to 0 and an inner hexagon from -20 to -4, all relative to x0.
// They also give an outer washer from 40 to 44 and an outer hexagon from 44 to 60.
BoltShapes boltShapes(const Bolt& bolt, double x0, double zAcross, double y, double L) {
    const double e = bolt.washerThickness;
    const double m = bolt.m;
    BoltShapes shapes;
    const double shankLength = L + bolt.k + shankOverhang;
    shapes.shank = {{x0 + shankLength, y, zAcross}, shankLength, bolt.d / 2, alongMinusX};
    shapes.outerWasher = {{x0 + L + e, y, zAcross}, e, bolt.washerDiameter / 2, alongMinusX};
    // Head and nut lie against their washers.
    shapes.innerHexagon = {{x0 - e - m / 2, y, zAcross}, bolt.dmNut, m, hexagonAlongX};
    shapes.outerHexagon = {{x0 + L + e + m / 2, y, zAcross}, bolt.dmNut, m, hexagonAlongX};
    shapes.innerWasher = {{x0, y, zAcross}, e, bolt.washerDiameter / 2, alongMinusX};
    return shapes;
}

// The corners run counterclockwise from +X in 60 degree steps on circumradius s / sqrt(3).
// Example: s 24 gives R of about 13.86 and a second corner at (6.93, 12).
std::array<Vec2, 6> hexagonCorners(double s) {
    const double R = s / std::sqrt(3.0);
    return {{{R, 0}, {R / 2, s / 2}, {-R / 2, s / 2}, {-R, 0}, {-R / 2, -s / 2}, {R / 2, -s / 2}}};
}

// Outward unit normals in corner order: side i runs from corner i to corner i + 1, so the first
// side faces 30 degrees.
std::array<Vec2, 6> hexagonSideNormals() {
    const double c = std::sqrt(3.0) / 2;
    return {{{c, 0.5}, {0, 1}, {-c, 0.5}, {-c, -0.5}, {0, -1}, {c, -0.5}}};
}

HaunchOutline haunchOutline(double h, double w, double tf) {
    HaunchOutline o;
    o.web = {{{0, 0}, {0, -h}, {w, 0}}};
    // A zero w makes the flange vertical. Example: h 300, w 400 and tf 10 give alpha of about
    // 36.87 degrees, alongColumn 6.25 and alongBeam of about 8.33.
    const double alpha = w == 0 ? pi / 2 : std::atan(h / w);
    // Each end reaches tf / 2 on both sides of the flange's axis, measured square to the flange.
    const double alongColumn = tf / (2 * std::cos(alpha));
    const double alongBeam = tf / (2 * std::sin(alpha));
    o.columnUpper = {0, alongColumn - h};
    o.columnLower = {0, -h - alongColumn};
    o.beamInner = {w - alongBeam, 0};
    o.beamOuter = {w + alongBeam, 0};
    // A zero h or w marks the flange undrawable, even when both lengths are finite.
    o.flangeDrawable = h > 0 && w > 0 && std::isfinite(alongColumn) && std::isfinite(alongBeam);
    return o;
}

// The head size comes from lx alone: lx 100 gives height 10 and radius 1. The X head's -90 turn
// about Z takes (0,1,0) to (1,0,0), and the Z head's 90 turn about X takes it to (0,0,1).
std::array<ArrowHead, 3> axisArrowHeads(double x, double y, double z, double lx, double ly, double lz) {
    const double height = lx / 10, radius = lx / 100;
    std::array<ArrowHead, 3> heads;
    heads[0] = {{{x + lx, y, z}, height, radius, {0, 0, -90}}, {1, 0, 0, 1}};
    heads[1] = {{{x, y + ly, z}, height, radius, {0, 0, 0}}, {0, 1, 0, 1}};
    heads[2] = {{{x, y, z + lz}, height, radius, {90, 0, 0}}, {0, 0, 1, 1}};
    return heads;
}

}  // namespace GEOMETRY
