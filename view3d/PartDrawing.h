#ifndef NODRIN_PARTDRAWING_H
#define NODRIN_PARTDRAWING_H

// The 3D drawing of every part: one group tied to the part, holding its shapes (the shapes have
// no part of their own and the group as parent). The caller owns the group. The drawing positions
// the part cannot know itself (view fields, clamping limits) must be set before.

class Component;
class GLGroup;
class IProfile;
class Girder;
class Beam;
class Column;
class EndPlate;
class WebPlate;
class BackingPlate;
class HStiffener;
class Haunch;
class BoltRow;
class Bolt;

// An I-section stub of length L along X from x0, section centred at (y0, z0), turned by the
// system angles; the group belongs to the owner.
GLGroup* drawGL(const IProfile& profile, double x0, double y0, double z0, double L, double ax, double ay,
                double az, const Component* owner);
GLGroup* drawGL(const Beam& beam);
GLGroup* drawGL(const Column& column);
// A beam or a column after its kind; none for any other member.
GLGroup* drawGL(const Girder& member);
GLGroup* drawGL(const EndPlate& plate);
GLGroup* drawGL(const WebPlate& plate);
GLGroup* drawGL(const BackingPlate& plate);
GLGroup* drawGL(const HStiffener& stiffener);
GLGroup* drawGL(const Haunch& haunch);
// Every bolt of the row between its clamping limits.
GLGroup* drawGL(const BoltRow& row);
// One bolt (shank, two washers, two hexagons) in a group without part under parent.
GLGroup* drawBolt(const Bolt& bolt, double x0, double zAcross, double y, double L, GLGroup* parent);

#endif
