#ifndef NODRIN_GEOMETRY_H
#define NODRIN_GEOMETRY_H

// Where the 3D view puts every shape of a joint: boxes, cylinders and hexagons with their
// positions, sizes and turning angles, computed without any drawing so that they can be checked
// without a display. Scene axes: X along the beam, Y up (the joint's z), Z across (the joint's y);
// lengths in cm, angles in degrees.

#include <array>
#include <vector>

#include "model/OSCBJoint.h"

class IProfile;
class Profile;
class Bolt;
class BoltRow;
class EndPlate;
class WebPlate;
class BackingPlate;
class HStiffener;
class Haunch;

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

struct Vec2 {
    double x = 0;
    double y = 0;
};

// Turns about X, then Y, then Z, as three OpenGL rotations in that order.
struct Angles {
    double x = 0;
    double y = 0;
    double z = 0;
};

// A box centred on its position.
struct BoxShape {
    Vec3 centre;
    Vec3 size;
    Angles shape;   // about the box's own centre
    Angles system;  // about the world origin
};

// A cylinder or cone: the centre of its base at its position, its axis along +Y before turning.
struct CylinderShape {
    Vec3 base;
    double length = 0;
    double radius = 0;
    Angles shape;
};

// A hexagonal prism (bolt head or nut) centred on its position, its axis local Z before turning.
struct HexagonShape {
    Vec3 centre;
    double s = 0;       // width across flats
    double height = 0;
    Angles shape;
};

// One bolt, in the order its shapes are drawn.
struct BoltShapes {
    CylinderShape shank;
    CylinderShape outerWasher;
    HexagonShape innerHexagon;
    HexagonShape outerHexagon;
    CylinderShape innerWasher;
};

// The haunch in its own frame: origin where the column face meets the lower face of the beam's
// lower flange, X along the beam, Y up.
struct HaunchOutline {
    std::array<Vec2, 3> web;  // (0, 0), (0, -h), (w, 0)
    Vec2 columnUpper, columnLower;  // ends of the flange on the column face
    Vec2 beamInner, beamOuter;      // ends of the flange on the beam flange
    bool flangeDrawable = false;    // false when the flange lies along the column or the beam
};

// An arrow head of the coordinate axes.
struct ArrowHead {
    CylinderShape cone;  // length = cone height
    std::array<float, 4> colour;
};

namespace GEOMETRY {

// Sets the drawing positions the parts cannot know themselves: where the beam stub starts and
// ends, the faces the plates lie against, the stiffeners' length, the haunch's corner and every
// row's clamped plies.
void placeParts(OSCBJoint::Model& model);

// The matrix of three turns about X, Y and Z applied to a point (R = Rx * Ry * Rz).
Vec3 rotate(const Angles& angles, const Vec3& point);
// Where a point given in a shape's own frame lands in the world.
Vec3 worldPoint(const Vec3& local, const Vec3& position, const Angles& shape, const Angles& system);

// An I-section stub of length L along X from x0, its section centred at (y0, z0), every box
// turned by the system angles: web, flanges (with toe roundings for tapered flanges), root fillets.
std::vector<BoxShape> profileBoxes(const IProfile& profile, double x0, double y0, double z0, double L,
                                   const Angles& system);

BoxShape endPlateBox(const EndPlate& plate);
// One box per plate: in front of the column web, behind it, or both.
std::vector<BoxShape> webPlateBoxes(const WebPlate& plate);
// Two boxes against the inner face of the column flange, one over each flange outstand.
std::vector<BoxShape> backingPlateBoxes(const BackingPlate& plate);
BoxShape stiffenerBox(const HStiffener& stiffener);

// Positions across (scene Z) of a row's bolts, in drawing order.
std::vector<double> boltPositionsAcross(const BoltRow& row);
// A bolt whose clamped plies reach from x0 to x0 + L, at height y and across position zAcross.
BoltShapes boltShapes(const Bolt& bolt, double x0, double zAcross, double y, double L);

// Corners of a hexagon of width s across flats, two of them on local X.
std::array<Vec2, 6> hexagonCorners(double s);
// Outward normals of the six sides, the side from corner i to corner i + 1 first.
std::array<Vec2, 6> hexagonSideNormals();

HaunchOutline haunchOutline(double h, double w, double tf);

// The three arrow heads of the axes drawn from (x, y, z) with lengths lx, ly, lz.
std::array<ArrowHead, 3> axisArrowHeads(double x, double y, double z, double lx, double ly, double lz);

}  // namespace GEOMETRY

#endif
