// The shapes of every part of a joint, placed after view3d/Geometry.

#include "view3d/PartDrawing.h"

#include "files/Bolt.h"
#include "files/Profile.h"
#include "model/BackingPlate.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/WebPlate.h"
#include "view3d/GLShapes.h"
#include "view3d/Geometry.h"

namespace {

// The column stub stands along Y: built along X and turned about Z.
const double columnTurn = 90;

// The toolkit's cube and cylinder are given floats; the geometry is computed in double.
float f(double value) { return static_cast<float>(value); }

// Both sets of angles go to the cube: the shape angles turn it about its own centre, the system
// angles about the origin, which is what stands a column's boxes up.
void append(GLGroup* group, const BoxShape& b) {
    auto* cube = new GLCube(f(b.centre.x), f(b.centre.y), f(b.centre.z), f(b.size.x), f(b.size.y), f(b.size.z),
                            nullptr, group);
    cube->setAngles(b.shape);
    cube->setAnglesSystem(b.system);
    group->append(cube);
}

void append(GLGroup* group, const CylinderShape& c) {
    auto* cylinder = new GLCylinder(f(c.base.x), f(c.base.y), f(c.base.z), f(c.length), f(c.radius), nullptr, group);
    cylinder->setAngles(c.shape);
    group->append(cylinder);
}

void append(GLGroup* group, const HexagonShape& hx) {
    auto* nut = new GLBoltNut(hx.centre.x, hx.centre.y, hx.centre.z, hx.s, hx.height, nullptr, group);
    nut->setAngles(hx.shape);
    group->append(nut);
}

}  // namespace

// The system angles turn every box about the world origin, so x0 and L are measured along the stub
// before the turn: with x0 = -50, L = 100 and az = 90 the stub from x -50 to 50 ends up from y -50
// to 50.
GLGroup* drawGL(const IProfile& profile, double x0, double y0, double z0, double L, double ax, double ay, double az,
                const Component* owner) {
    auto* group = new GLGroup(owner);
    for (const BoxShape& b : GEOMETRY::profileBoxes(profile, x0, y0, z0, L, {ax, ay, az})) append(group, b);
    return group;
}

GLGroup* drawGL(const Beam& beam) {
    auto* profile = dynamic_cast<const IProfile*>(beam.profile());
    // A profile other than an I-section draws nothing, but the caller still gets a group tied to
    // the member to own.
    if (!profile) return new GLGroup(&beam);
    return drawGL(*profile, beam.viewXStart, 0, 0, beam.viewXEnd - beam.viewXStart, 0, 0, 0, &beam);
}

GLGroup* drawGL(const Column& column) {
    auto* profile = dynamic_cast<const IProfile*>(column.profile());
    if (!profile) return new GLGroup(&column);
    // Only the difference of the view fields is used: viewZBottom -60 and viewZTop 40 give L =
    // 100, drawn from -50 to 50 and then stood up along Y.
    const double L = column.viewZTop - column.viewZBottom;
    return drawGL(*profile, -L / 2, 0, 0, L, 0, 0, columnTurn, &column);
}

GLGroup* drawGL(const Girder& member) {
    if (auto* beam = dynamic_cast<const Beam*>(&member)) return drawGL(*beam);
    if (auto* column = dynamic_cast<const Column*>(&member)) return drawGL(*column);
    // Any other member gets no group at all, so a caller of this overload must check for null.
    return nullptr;
}

GLGroup* drawGL(const EndPlate& plate) {
    auto* group = new GLGroup(&plate);
    append(group, GEOMETRY::endPlateBox(plate));
    return group;
}

GLGroup* drawGL(const WebPlate& plate) {
    auto* group = new GLGroup(&plate);
    for (const BoxShape& b : GEOMETRY::webPlateBoxes(plate)) append(group, b);
    return group;
}

GLGroup* drawGL(const BackingPlate& plate) {
    auto* group = new GLGroup(&plate);
    for (const BoxShape& b : GEOMETRY::backingPlateBoxes(plate)) append(group, b);
    return group;
}

GLGroup* drawGL(const HStiffener& stiffener) {
    auto* group = new GLGroup(&stiffener);
    append(group, GEOMETRY::stiffenerBox(stiffener));
    return group;
}

// The haunch's joint z goes to scene Y (up), and it sits on the plane z = 0 across.
GLGroup* drawGL(const Haunch& haunch) {
    auto* group = new GLGroup(&haunch);
    group->append(new GLHaunch(haunch.viewX, haunch.viewZ, 0, haunch.h, haunch.w, haunch.b, haunch.tf, haunch.tw,
                               nullptr, group));
    return group;
}

GLGroup* drawGL(const BoltRow& row) {
    auto* group = new GLGroup(&row);
    // A row without a bolt yields an empty group.
    if (!row.bolt) return group;
    // The shank spans the clamped plies from clampInner to clampOuter, which must be set before:
    // 10 and 14 give L = 4, starting at x = 10.
    const double L = row.clampOuter - row.clampInner;
    for (double across : GEOMETRY::boltPositionsAcross(row))
        group->append(drawBolt(*row.bolt, row.clampInner, across, row.posz, L, group));
    return group;
}

GLGroup* drawBolt(const Bolt& bolt, double x0, double zAcross, double y, double L, GLGroup* parent) {
    auto* group = new GLGroup(nullptr, parent);
    const BoltShapes shapes = GEOMETRY::boltShapes(bolt, x0, zAcross, y, L);
    append(group, shapes.shank);
    append(group, shapes.outerWasher);
    append(group, shapes.innerHexagon);
    append(group, shapes.outerHexagon);
    append(group, shapes.innerWasher);
    return group;
}
