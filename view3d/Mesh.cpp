// The triangles of the 3D view's shapes and their placement in a group.

#include "view3d/Mesh.h"

#include <array>
#include <cmath>

Vec3 Placement::point(const Vec3& local) const { return GEOMETRY::worldPoint(local, position, shape, system); }

Vec3 Placement::direction(const Vec3& local) const {
    return GEOMETRY::rotate(system, GEOMETRY::rotate(shape, local));
}

void Mesh::place(const Placement& where) {
    placement = where;
    placed = true;
}

int Mesh::corner(const Vec3& point, const Vec3& normal) {
    const Vec3 p = placed ? placement.point(point) : point;
    const Vec3 n = placed ? placement.direction(normal) : normal;
    for (double v : {p.x, p.y, p.z}) points.push_back(static_cast<float>(v));
    for (double v : {n.x, n.y, n.z}) normals.push_back(static_cast<float>(v));
    return static_cast<int>(points.size() / 3) - 1;
}

void Mesh::triangle(int a, int b, int c) {
    for (int i : {a, b, c}) order.push_back(static_cast<unsigned int>(i));
}

void Mesh::strip(const Vec3& normal, const std::vector<Vec3>& stripPoints) {
    std::vector<int> at;
    for (const Vec3& p : stripPoints) at.push_back(corner(p, normal));
    for (std::size_t i = 0; i + 2 < at.size(); ++i) {
        if (i % 2 == 0)
            triangle(at[i], at[i + 1], at[i + 2]);
        else
            triangle(at[i + 1], at[i], at[i + 2]);
    }
}

void Mesh::face(const Vec3& normal, const std::vector<Vec3>& faceCorners) {
    const Vec3* p = faceCorners.data();
    const Vec3 u = {p[1].x - p[0].x, p[1].y - p[0].y, p[1].z - p[0].z};
    const Vec3 v = {p[2].x - p[0].x, p[2].y - p[0].y, p[2].z - p[0].z};
    const Vec3 n = {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const bool reversed = n.x * normal.x + n.y * normal.y + n.z * normal.z < 0;
    const std::size_t count = faceCorners.size();
    std::vector<int> at;
    for (std::size_t i = 0; i < count; ++i) at.push_back(corner(p[reversed ? count - 1 - i : i], normal));
    for (std::size_t i = 1; i + 1 < count; ++i) triangle(at[0], at[i], at[i + 1]);
}

namespace TESSELLATE {

void box(Mesh& mesh, double width, double height, double depth) {
    const double x0 = -width / 2, x1 = width / 2, y0 = -height / 2, y1 = height / 2, z0 = -depth / 2, z1 = depth / 2;
    mesh.strip({0, 0, -1}, {{x0, y0, z0}, {x0, y1, z0}, {x1, y0, z0}, {x1, y1, z0}});
    mesh.strip({1, 0, 0}, {{x1, y0, z0}, {x1, y1, z0}, {x1, y0, z1}, {x1, y1, z1}});
    mesh.strip({0, 0, 1}, {{x1, y0, z1}, {x1, y1, z1}, {x0, y0, z1}, {x0, y1, z1}});
    mesh.strip({-1, 0, 0}, {{x0, y0, z1}, {x0, y1, z1}, {x0, y0, z0}, {x0, y1, z0}});
    mesh.strip({0, 1, 0}, {{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z0}, {x1, y1, z1}});
    mesh.strip({0, -1, 0}, {{x0, y0, z1}, {x0, y0, z0}, {x1, y0, z1}, {x1, y0, z0}});
}

namespace {

const double pi = 3.14159265358979323846;

// The cylinder's slices are laid out about the Z axis, as the toolkit lays out its own, and stood up
// as the toolkit stands it: a turn of -90 degrees about X takes (x, y, z) to (x, z, -y).
Vec3 upright(double x, double y, double z) { return {x, z, -y}; }

}  // namespace

void cylinder(Mesh& mesh, double radius, double height) {
    std::array<Vec3, slices + 1> rim{};  // unit vectors out from the axis, the first again at the end
    for (int i = 0; i < slices; ++i)
        rim[i] = upright(std::sin(2 * pi * i / slices), std::cos(2 * pi * i / slices), 0);
    rim[slices] = rim[0];
    auto at = [&](int i, double y) { return Vec3{radius * rim[i].x, y, radius * rim[i].z}; };

    // The side as the toolkit's quad strip: the bottom and the top corner of each slice in turn.
    std::array<int, slices + 1> bottom{}, top{};
    for (int i = 0; i <= slices; ++i) {
        bottom[i] = mesh.corner(at(i, 0), rim[i]);
        top[i] = mesh.corner(at(i, height), rim[i]);
    }
    for (int i = 0; i < slices; ++i) {
        mesh.triangle(bottom[i], top[i], bottom[i + 1]);
        mesh.triangle(bottom[i + 1], top[i], top[i + 1]);
    }
    // The end discs as fans, the base facing down and the top up.
    for (double y : {0.0, height}) {
        const Vec3 normal = {0, y > 0 ? 1.0 : -1.0, 0};
        const int centre = mesh.corner({0, y, 0}, normal);
        std::array<int, slices + 1> edge{};
        for (int i = 0; i <= slices; ++i) edge[i] = mesh.corner(at(i, y), normal);
        for (int i = 0; i < slices; ++i) {
            if (y > 0)
                mesh.triangle(centre, edge[slices - i], edge[slices - i - 1]);
            else
                mesh.triangle(centre, edge[i], edge[i + 1]);
        }
    }
}

void hexagonalPrism(Mesh& mesh, double s, double height) {
    const std::array<Vec2, 6> corners = GEOMETRY::hexagonCorners(s);
    const std::array<Vec2, 6> normals = GEOMETRY::hexagonSideNormals();
    const double top = height / 2;
    // Each end face as one strip zigzagging across the hexagon, counter-clockwise seen from outside.
    static const int topOrder[6] = {0, 1, 5, 2, 4, 3};
    static const int bottomOrder[6] = {0, 5, 1, 4, 2, 3};
    for (double end : {top, -top}) {
        std::vector<Vec3> points;
        for (int i : end > 0 ? topOrder : bottomOrder) points.push_back({corners[i].x, corners[i].y, end});
        mesh.strip({0, 0, end > 0 ? 1.0 : -1.0}, points);
    }
    for (int i = 0; i < 6; ++i) {
        const Vec2& a = corners[i];
        const Vec2& b = corners[(i + 1) % 6];
        mesh.face({normals[i].x, normals[i].y, 0}, {{a.x, a.y, -top}, {b.x, b.y, -top}, {b.x, b.y, top}, {a.x, a.y, top}});
    }
}

void haunch(Mesh& mesh, double h, double w, double b, double tf, double tw) {
    const HaunchOutline o = GEOMETRY::haunchOutline(h, w, tf);
    const double zw = tw / 2;
    // The web: two triangles, the face under the beam flange and the face on the column; the
    // sloped side is covered by the flange.
    for (double side : {zw, -zw})
        mesh.face({0, 0, side > 0 ? 1.0 : -1.0},
                  {{o.web[0].x, o.web[0].y, side}, {o.web[1].x, o.web[1].y, side}, {o.web[2].x, o.web[2].y, side}});
    mesh.face({0, 1, 0}, {{0, 0, -zw}, {w, 0, -zw}, {w, 0, zw}, {0, 0, zw}});
    mesh.face({-1, 0, 0}, {{0, 0, -zw}, {0, 0, zw}, {0, -h, zw}, {0, -h, -zw}});
    if (!o.flangeDrawable) return;
    const double zf = b / 2;
    const double alpha = std::atan2(h, w);
    const Vec3 up = {-std::sin(alpha), std::cos(alpha), 0};
    const Vec3 down = {std::sin(alpha), -std::cos(alpha), 0};
    const Vec2 cu = o.columnUpper, cl = o.columnLower, bi = o.beamInner, bo = o.beamOuter;
    mesh.face({-1, 0, 0}, {{cu.x, cu.y, -zf}, {cu.x, cu.y, zf}, {cl.x, cl.y, zf}, {cl.x, cl.y, -zf}});
    mesh.face({0, 1, 0}, {{bi.x, bi.y, -zf}, {bo.x, bo.y, -zf}, {bo.x, bo.y, zf}, {bi.x, bi.y, zf}});
    mesh.face(up, {{cu.x, cu.y, -zf}, {bi.x, bi.y, -zf}, {bi.x, bi.y, zf}, {cu.x, cu.y, zf}});
    mesh.face(down, {{cl.x, cl.y, -zf}, {cl.x, cl.y, zf}, {bo.x, bo.y, zf}, {bo.x, bo.y, -zf}});
    for (double side : {zf, -zf})
        mesh.face({0, 0, side > 0 ? 1.0 : -1.0},
                  {{cu.x, cu.y, side}, {bi.x, bi.y, side}, {bo.x, bo.y, side}, {cl.x, cl.y, side}});
}

}  // namespace TESSELLATE
