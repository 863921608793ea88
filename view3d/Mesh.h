#ifndef NODRIN_MESH_H
#define NODRIN_MESH_H

// The triangles of the 3D view's shapes, computed without any drawing so that they can be checked
// without a display: the mesh that holds them with a normal at every corner (Mesh), where a
// shape's own frame lies in its group's (Placement), and the triangles of each kind of shape
// (TESSELLATE). Lengths in cm, angles in degrees, as in view3d/Geometry.

#include <vector>

#include "view3d/Geometry.h"

// The turns and the move that carry a shape's own frame into its group's, in the order the view
// applies them: the shape angles about the shape's position, the move to the position, the system
// angles about the origin.
struct Placement {
    Vec3 position;
    Angles shape;
    Angles system;

    Vec3 point(const Vec3& local) const;
    Vec3 direction(const Vec3& local) const;
};

// Corners are shared by the triangles that meet there with the same normal, so that each is
// lit once per repaint.
class Mesh {
public:
    // Where the corners given from now on lie; until set, a shape's own frame is the mesh's.
    void place(const Placement& where);

    // A new corner with the surface's normal there; its number for the triangles.
    int corner(const Vec3& point, const Vec3& normal);
    // A triangle of three corners; it faces the side from which they run counter-clockwise.
    void triangle(int a, int b, int c);
    // The triangles of an OpenGL triangle strip (every second one with its first two corners
    // swapped, so that all face the same side), one normal for all.
    void strip(const Vec3& normal, const std::vector<Vec3>& points);
    // A flat face of three or four corners in order around it, facing the side its normal points
    // to whichever way the corners run.
    void face(const Vec3& normal, const std::vector<Vec3>& corners);

    int triangles() const { return static_cast<int>(order.size() / 3); }
    // x, y, z of every corner and of its normal; three corner numbers a triangle.
    const std::vector<float>& cornerPoints() const { return points; }
    const std::vector<float>& cornerNormals() const { return normals; }
    const std::vector<unsigned int>& triangleCorners() const { return order; }

private:
    Placement placement;
    bool placed = false;
    std::vector<float> points;
    std::vector<float> normals;
    std::vector<unsigned int> order;
};

namespace TESSELLATE {

// Around a cylinder, as many flat sides as the toolkit's own cylinder has.
constexpr int slices = 20;

// A box of the given size centred on the origin, its faces in the toolkit's order.
void box(Mesh& mesh, double width, double height, double depth);
// A cylinder standing on the origin along +Y, with its end discs. One stack from base to top and
// one ring in each disc: along the axis and across a disc the normals do not change, so more (the
// toolkit's cylinder has 20 stacks and 4 rings) would only draw the same pixels again.
void cylinder(Mesh& mesh, double radius, double height);
// A hexagonal prism of width s across flats centred on the origin, its axis Z.
void hexagonalPrism(Mesh& mesh, double s, double height);
// The haunch in its own frame (see HaunchOutline): the web of thickness tw and, when it can be
// drawn, the inclined flange of width b and thickness tf. Not closed: the sloped side of the web
// lies under the flange.
void haunch(Mesh& mesh, double h, double w, double b, double tf, double tw);

}  // namespace TESSELLATE

#endif
