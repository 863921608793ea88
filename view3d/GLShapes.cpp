// The shape classes of the 3D view and the coordinate axes.

#include "view3d/GLShapes.h"

#include <cmath>
#include <initializer_list>

#include <GL/gl.h>

FXIMPLEMENT(GLCube, FX::FXGLCube, nullptr, 0)
FXIMPLEMENT(GLCylinder, FX::FXGLCylinder, nullptr, 0)
FXIMPLEMENT(GLCone, FX::FXGLCone, nullptr, 0)
FXIMPLEMENT(GLBoltNut, FX::FXGLShape, nullptr, 0)
FXIMPLEMENT(GLHaunch, FX::FXGLShape, nullptr, 0)

namespace {

const FX::FXuint ownShapeOptions = FX::STYLE_SURFACE | FX::SHADING_SMOOTH;

void turn(const Angles& angles) {
    glRotated(angles.x, 1, 0, 0);
    glRotated(angles.y, 0, 1, 0);
    glRotated(angles.z, 0, 0, 1);
}

// Emits the corners of a face so that they run counter-clockwise seen from the side its normal
// points to: the viewer lights both sides and takes a face's side from its winding.
void face(const Vec3& normal, std::initializer_list<Vec3> corners) {
    const Vec3* p = corners.begin();
    const Vec3 u = {p[1].x - p[0].x, p[1].y - p[0].y, p[1].z - p[0].z};
    const Vec3 v = {p[2].x - p[0].x, p[2].y - p[0].y, p[2].z - p[0].z};
    const Vec3 n = {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const bool reversed = n.x * normal.x + n.y * normal.y + n.z * normal.z < 0;
    glNormal3d(normal.x, normal.y, normal.z);
    const int count = static_cast<int>(corners.size());
    for (int i = 0; i < count; ++i) {
        const Vec3& q = p[reversed ? count - 1 - i : i];
        glVertex3d(q.x, q.y, q.z);
    }
}

void quad(const Vec3& normal, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) { face(normal, {a, b, c, d}); }

}  // namespace

void ShapeAngles::turnSystem() const { turn(system); }
void ShapeAngles::turnShape() const { turn(shape); }

// The toolkit's pick test draws the shapes too, so picking sees the same turns.
#define NODRIN_TURNED_SHAPE(Class, Base)           \
    void Class::draw(FX::FXGLViewer* viewer) {     \
        glPushMatrix();                            \
        turnSystem();                              \
        Base::draw(viewer);                        \
        glPopMatrix();                             \
    }

NODRIN_TURNED_SHAPE(GLCube, FX::FXGLCube)
NODRIN_TURNED_SHAPE(GLCylinder, FX::FXGLCylinder)
NODRIN_TURNED_SHAPE(GLCone, FX::FXGLCone)
NODRIN_TURNED_SHAPE(GLBoltNut, FX::FXGLShape)
NODRIN_TURNED_SHAPE(GLHaunch, FX::FXGLShape)

GLCube::GLCube(float x, float y, float z, float w, float h, float d, const Component* component, GLBase* parent)
    : FX::FXGLCube(x, y, z, w, h, d), GLBase(component, parent) {}

// The toolkit's geometry, turned by the shape angles and marked as its part is.
#define NODRIN_MARKED_SHAPE(Class, Base)                \
    void Class::drawshape(FX::FXGLViewer* viewer) {     \
        glPushMatrix();                                 \
        turnShape();                                    \
        setMarked();                                    \
        Base::drawshape(viewer);                        \
        glPopMatrix();                                  \
    }

NODRIN_MARKED_SHAPE(GLCube, FX::FXGLCube)

GLCylinder::GLCylinder(float x, float y, float z, float length, float radius, const Component* component,
                       GLBase* parent)
    : FX::FXGLCylinder(x, y, z, length, radius), GLBase(component, parent) {}

NODRIN_MARKED_SHAPE(GLCylinder, FX::FXGLCylinder)

GLCone::GLCone(float x, float y, float z, float height, float radius, const Component* component, GLBase* parent)
    : FX::FXGLCone(x, y, z, height, radius), GLBase(component, parent) {}

GLCone::GLCone(float x, float y, float z, float height, float radius, const FX::FXMaterial& material,
               const Component* component, GLBase* parent)
    : FX::FXGLCone(x, y, z, height, radius, material), GLBase(component, parent) {}

void GLCone::drawshape(FX::FXGLViewer* viewer) {
    glPushMatrix();
    turnShape();
    FX::FXGLCone::drawshape(viewer);
    glPopMatrix();
}

GLBoltNut::GLBoltNut(double x, double y, double z, double s, double height, const Component* component,
                     GLBase* parent)
    : FX::FXGLShape(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), ownShapeOptions),
      GLBase(component, parent), x(x), y(y), z(z), s(s), R(s / std::sqrt(3.0)), height(height) {
    range = FX::FXRangef(-R, R, -s / 2, s / 2, -height / 2, height / 2);
}

FX::FXGLObject* GLBoltNut::copy() { return new GLBoltNut(x, y, z, s, height, item(), nullptr); }

void GLBoltNut::drawshape(FX::FXGLViewer*) {
    glPushMatrix();
    turnShape();
    setMarked();
    const std::array<Vec2, 6> corners = GEOMETRY::hexagonCorners(s);
    const std::array<Vec2, 6> normals = GEOMETRY::hexagonSideNormals();
    const double top = height / 2;
    // Each end face as one strip zigzagging across the hexagon, counter-clockwise seen from outside.
    static const int topOrder[6] = {0, 1, 5, 2, 4, 3};
    static const int bottomOrder[6] = {0, 5, 1, 4, 2, 3};
    for (double end : {top, -top}) {
        glBegin(GL_TRIANGLE_STRIP);
        glNormal3d(0, 0, end > 0 ? 1 : -1);
        for (int i : end > 0 ? topOrder : bottomOrder) glVertex3d(corners[i].x, corners[i].y, end);
        glEnd();
    }
    glBegin(GL_QUADS);
    for (int i = 0; i < 6; ++i) {
        const Vec2& a = corners[i];
        const Vec2& b = corners[(i + 1) % 6];
        quad({normals[i].x, normals[i].y, 0}, {a.x, a.y, -top}, {b.x, b.y, -top}, {b.x, b.y, top}, {a.x, a.y, top});
    }
    glEnd();
    glPopMatrix();
}

GLHaunch::GLHaunch(double x, double y, double z, double h, double w, double b, double tf, double tw,
                   const Component* component, GLBase* parent)
    : FX::FXGLShape(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), ownShapeOptions),
      GLBase(component, parent), x(x), y(y), z(z), h(h), w(w), b(b), tw(tw), tf(tf) {
    range = FX::FXRangef(0, w + tf, -h - tf, 0, -b / 2, b / 2);
}

FX::FXGLObject* GLHaunch::copy() { return new GLHaunch(x, y, z, h, w, b, tf, tw, item(), nullptr); }

void GLHaunch::drawshape(FX::FXGLViewer*) {
    glPushMatrix();
    turnShape();
    setMarked();
    const HaunchOutline o = GEOMETRY::haunchOutline(h, w, tf);
    const double zw = tw / 2;
    // The web: two triangles, the face under the beam flange and the face on the column; the
    // sloped side is covered by the flange.
    glBegin(GL_TRIANGLES);
    for (double side : {zw, -zw})
        face({0, 0, side > 0 ? 1.0 : -1.0},
             {{o.web[0].x, o.web[0].y, side}, {o.web[1].x, o.web[1].y, side}, {o.web[2].x, o.web[2].y, side}});
    glEnd();
    glBegin(GL_QUADS);
    quad({0, 1, 0}, {0, 0, -zw}, {w, 0, -zw}, {w, 0, zw}, {0, 0, zw});
    quad({-1, 0, 0}, {0, 0, -zw}, {0, 0, zw}, {0, -h, zw}, {0, -h, -zw});
    if (o.flangeDrawable) {
        const double zf = b / 2;
        const double alpha = std::atan2(h, w);
        const Vec3 up = {-std::sin(alpha), std::cos(alpha), 0};
        const Vec3 down = {std::sin(alpha), -std::cos(alpha), 0};
        const Vec2 cu = o.columnUpper, cl = o.columnLower, bi = o.beamInner, bo = o.beamOuter;
        quad({-1, 0, 0}, {cu.x, cu.y, -zf}, {cu.x, cu.y, zf}, {cl.x, cl.y, zf}, {cl.x, cl.y, -zf});
        quad({0, 1, 0}, {bi.x, bi.y, -zf}, {bo.x, bo.y, -zf}, {bo.x, bo.y, zf}, {bi.x, bi.y, zf});
        quad(up, {cu.x, cu.y, -zf}, {bi.x, bi.y, -zf}, {bi.x, bi.y, zf}, {cu.x, cu.y, zf});
        quad(down, {cl.x, cl.y, -zf}, {cl.x, cl.y, zf}, {bo.x, bo.y, zf}, {bo.x, bo.y, -zf});
        for (double side : {zf, -zf})
            quad({0, 0, side > 0 ? 1.0 : -1.0}, {cu.x, cu.y, side}, {bi.x, bi.y, side}, {bo.x, bo.y, side},
                 {cl.x, cl.y, side});
    }
    glEnd();
    glPopMatrix();
}

namespace GLGRATICULE {

GLGroup* draw(double x, double y, double z, double lx, double ly, double lz) {
    auto* axes = new GLGroup();
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y), fz = static_cast<float>(z);
    axes->append(new FX::FXGLLine(fx, fy, fz, static_cast<float>(x + lx), fy, fz));
    axes->append(new FX::FXGLLine(fx, fy, fz, fx, static_cast<float>(y + ly), fz));
    axes->append(new FX::FXGLLine(fx, fy, fz, fx, fy, static_cast<float>(z + lz)));
    for (const ArrowHead& head : GEOMETRY::axisArrowHeads(x, y, z, lx, ly, lz)) {
        const FX::FXVec4f colour(head.colour[0], head.colour[1], head.colour[2], head.colour[3]);
        const FX::FXMaterial material = {colour, colour, FX::FXVec4f(1, 1, 1, 1), FX::FXVec4f(0, 0, 0, 1), 30};
        const CylinderShape& c = head.cone;
        auto* cone = new GLCone(static_cast<float>(c.base.x), static_cast<float>(c.base.y),
                                static_cast<float>(c.base.z), static_cast<float>(c.length),
                                static_cast<float>(c.radius), material, nullptr, nullptr);
        cone->setAngles(c.shape);
        axes->append(cone);
    }
    return axes;
}

}  // namespace GLGRATICULE
