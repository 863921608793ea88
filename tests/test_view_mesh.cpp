// The triangles of the 3D view's shapes: closed solids facing outward (the view leaves out the
// faces turned away from the eye, so a face wound the wrong way would vanish), corners where the
// shape's surface is, and shapes placed in their part's frame as the view turns them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "view3d/Mesh.h"

namespace {

Vec3 cornerPoint(const Mesh& mesh, unsigned int i) {
    const std::vector<float>& p = mesh.cornerPoints();
    return {p[3 * i], p[3 * i + 1], p[3 * i + 2]};
}

Vec3 cornerNormal(const Mesh& mesh, unsigned int i) {
    const std::vector<float>& n = mesh.cornerNormals();
    return {n[3 * i], n[3 * i + 1], n[3 * i + 2]};
}

Vec3 minus(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 cross(const Vec3& a, const Vec3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Every triangle runs counter-clockwise seen from outside a convex solid around the centre, and
// its corners' normals point to the same side; every edge is shared by exactly two triangles,
// once in each direction, so the surface has no hole.
void expectClosedAndFacingOutward(const Mesh& mesh, const Vec3& centre, const std::string& what) {
    ASSERT_GT(mesh.triangles(), 0) << what;
    using Point = std::tuple<float, float, float>;
    std::map<std::pair<Point, Point>, int> edges;
    const std::vector<unsigned int>& order = mesh.triangleCorners();
    for (int t = 0; t < mesh.triangles(); ++t) {
        const unsigned int* c = &order[3 * t];
        const Vec3 a = cornerPoint(mesh, c[0]), b = cornerPoint(mesh, c[1]), d = cornerPoint(mesh, c[2]);
        const Vec3 facing = cross(minus(b, a), minus(d, a));
        if (dot(facing, facing) < 1e-12) continue;  // no area, nothing to see
        const Vec3 middle = {(a.x + b.x + d.x) / 3, (a.y + b.y + d.y) / 3, (a.z + b.z + d.z) / 3};
        EXPECT_GT(dot(facing, minus(middle, centre)), 0) << what << ": triangle " << t << " faces inward";
        for (int k = 0; k < 3; ++k)
            EXPECT_GT(dot(facing, cornerNormal(mesh, c[k])), 0) << what << ": triangle " << t << " against its normal";
        for (int k = 0; k < 3; ++k) {
            const Vec3 p = cornerPoint(mesh, c[k]), q = cornerPoint(mesh, c[(k + 1) % 3]);
            ++edges[{Point(p.x, p.y, p.z), Point(q.x, q.y, q.z)}];
        }
    }
    for (const auto& edge : edges) {
        const auto back = edges.find({edge.first.second, edge.first.first});
        EXPECT_TRUE(edge.second == 1 && back != edges.end() && back->second == 1) << what << ": an open edge";
    }
}

TEST(ShapeMeshes, SolidsAreClosedAndFaceOutward) {
    struct Case {
        const char* name;
        std::function<void(Mesh&)> make;
        Vec3 centre;
    } cases[] = {
        {"box", [](Mesh& m) { TESSELLATE::box(m, 4, 2, 6); }, {0, 0, 0}},
        {"flat box", [](Mesh& m) { TESSELLATE::box(m, 50, 0.2, 30); }, {0, 0, 0}},
        {"cylinder", [](Mesh& m) { TESSELLATE::cylinder(m, 1, 5.7); }, {0, 5.7 / 2, 0}},
        {"washer", [](Mesh& m) { TESSELLATE::cylinder(m, 1.85, 0.4); }, {0, 0.2, 0}},
        {"hexagon", [](Mesh& m) { TESSELLATE::hexagonalPrism(m, 3.3515, 1.6); }, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Mesh mesh;
        c.make(mesh);
        expectClosedAndFacingOutward(mesh, c.centre, c.name);
    }
}

TEST(ShapeMeshes, CylinderIsOneStackOfTwentySlicesWithFlatEnds) {
    const double r = 2, h = 5;
    Mesh mesh;
    TESSELLATE::cylinder(mesh, r, h);
    // Side: 2 triangles a slice; each end disc a fan of 20.
    EXPECT_EQ(mesh.triangles(), 2 * 20 + 2 * 20);
    for (int i = 0; i < mesh.triangles() * 3; ++i) {
        const unsigned int c = mesh.triangleCorners()[i];
        const Vec3 p = cornerPoint(mesh, c), n = cornerNormal(mesh, c);
        EXPECT_NEAR(dot(n, n), 1, 1e-6);
        EXPECT_TRUE(std::fabs(p.y) < 1e-6 || std::fabs(p.y - h) < 1e-6) << "a corner between the ends";
        const double fromAxis = std::hypot(p.x, p.z);
        if (std::fabs(n.y) < 1e-6) {
            // On the side the normal points straight out from the axis, through the corner.
            EXPECT_NEAR(fromAxis, r, 1e-6);
            EXPECT_NEAR(n.x * r, p.x, 1e-6);
            EXPECT_NEAR(n.z * r, p.z, 1e-6);
        } else {
            EXPECT_TRUE(fromAxis < 1e-6 || std::fabs(fromAxis - r) < 1e-6);
            EXPECT_NEAR(n.y, p.y > 0 ? 1 : -1, 1e-6) << "an end faces along the axis";
        }
    }
    // Stood up as the toolkit's cylinder: the first slice at -Z (its GLU +Y turned -90 degrees about
    // X), the second 18 degrees on toward +X.
    const Vec3 first = cornerPoint(mesh, mesh.triangleCorners()[0]);
    EXPECT_NEAR(first.x, 0, 1e-6);
    EXPECT_NEAR(first.z, -r, 1e-6);
    const Vec3 second = cornerPoint(mesh, mesh.triangleCorners()[2]);
    const double step = 18 * std::acos(-1.0) / 180;
    EXPECT_NEAR(second.x, r * std::sin(step), 1e-6);
    EXPECT_NEAR(second.z, -r * std::cos(step), 1e-6);
}

TEST(ShapeMeshes, PlacedAsTheViewTurnsAndMovesTheShape) {
    // A box 2 x 4 x 6, turned 90 degrees about X (shape), moved to (10, 0, 0), then turned 90
    // degrees about Z about the origin (system): the corner (1, 2, 3) of its own frame goes to
    // (1, -3, 2) by the shape turn, (11, -3, 2) by the move and (3, 11, 2) by the system turn. Its
    // face normal (0, 0, 1) turns to (0, -1, 0) and then to (1, 0, 0).
    Mesh mesh;
    mesh.place({{10, 0, 0}, {90, 0, 0}, {0, 0, 90}});
    TESSELLATE::box(mesh, 2, 4, 6);
    bool found = false;
    for (int i = 0; i < mesh.triangles() * 3; ++i) {
        const unsigned int c = mesh.triangleCorners()[i];
        const Vec3 p = cornerPoint(mesh, c), n = cornerNormal(mesh, c);
        if (std::fabs(p.x - 3) < 1e-5 && std::fabs(p.y - 11) < 1e-5 && std::fabs(p.z - 2) < 1e-5 &&
            std::fabs(n.x - 1) < 1e-6) {
            found = true;
        }
    }
    EXPECT_TRUE(found) << "no corner at (3, 11, 2) facing +X";
    expectClosedAndFacingOutward(mesh, {0, 10, 0}, "turned box");  // its centre turned with it
}

TEST(ShapeMeshes, FacesFaceTheirNormalWhicheverWayTheCornersRun) {
    for (const bool reversed : {false, true}) {
        Mesh mesh;
        std::vector<Vec3> corners = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        if (reversed) std::reverse(corners.begin(), corners.end());
        mesh.face({0, 0, 1}, corners);
        ASSERT_EQ(mesh.triangles(), 2);
        for (int t = 0; t < 2; ++t) {
            const unsigned int* c = &mesh.triangleCorners()[3 * t];
            const Vec3 a = cornerPoint(mesh, c[0]), b = cornerPoint(mesh, c[1]), d = cornerPoint(mesh, c[2]);
            EXPECT_GT(cross(minus(b, a), minus(d, a)).z, 0) << (reversed ? "reversed" : "in order");
        }
    }
}

}  // namespace
