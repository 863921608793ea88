// The shape classes of the 3D view, a part's shapes drawn as one mesh, and the coordinate axes.

#include "view3d/GLShapes.h"

#include <GL/gl.h>

#include <cmath>
#include <utility>

FXIMPLEMENT(GLCube, FX::FXGLCube, nullptr, 0)
FXIMPLEMENT(GLCylinder, FX::FXGLCylinder, nullptr, 0)
FXIMPLEMENT(GLCone, FX::FXGLCone, nullptr, 0)
FXIMPLEMENT(GLBoltNut, FX::FXGLShape, nullptr, 0)
FXIMPLEMENT(GLHaunch, FX::FXGLShape, nullptr, 0)
FXIMPLEMENT(GLMesh, FX::FXGLShape, nullptr, 0)

namespace {

// The toolkit's own shapes are drawn smooth-shaded as surfaces; ours alike.
const FX::FXuint ownShapeOptions = FX::STYLE_SURFACE | FX::SHADING_SMOOTH;

void turn(const Angles& angles) {
    glRotated(angles.x, 1, 0, 0);
    glRotated(angles.y, 0, 1, 0);
    glRotated(angles.z, 0, 0, 1);
}

// In the current material, matrix and marking.
void drawTriangles(const Mesh& mesh) {
    if (mesh.triangles() == 0) return;
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, mesh.cornerPoints().data());
    glNormalPointer(GL_FLOAT, 0, mesh.cornerNormals().data());
    glDrawElements(GL_TRIANGLES, 3 * mesh.triangles(), GL_UNSIGNED_INT, mesh.triangleCorners().data());
    glPopClientAttrib();
}

Vec3 vec(const FX::FXVec3f& v) { return {v[0], v[1], v[2]}; }

}  // namespace

void ShapeAngles::turnSystem() const { turn(system); }
void ShapeAngles::turnShape() const { turn(shape); }

void MeshShape::addPlaced(Mesh& mesh) const {
    mesh.place({origin(), angles(), anglesSystem()});
    addTriangles(mesh);
}

void MeshShape::drawAlone() const {
    glPushMatrix();
    turnShape();
    setMarked();
    Mesh mesh;
    addTriangles(mesh);
    drawTriangles(mesh);
    glPopMatrix();
}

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

// The shape's drawing alone comes from its triangles, moved to its position by the toolkit.
#define NODRIN_MESH_SHAPE(Class)                                         \
    void Class::drawshape(FX::FXGLViewer*) { drawAlone(); }              \
    Vec3 Class::origin() const { return vec(position); }

NODRIN_MESH_SHAPE(GLCube)
NODRIN_MESH_SHAPE(GLCylinder)
NODRIN_MESH_SHAPE(GLBoltNut)
NODRIN_MESH_SHAPE(GLHaunch)

GLCube::GLCube(float x, float y, float z, float w, float h, float d, const Component* component, GLBase* parent)
    : FX::FXGLCube(x, y, z, w, h, d), MeshShape(component, parent) {}

void GLCube::addTriangles(Mesh& mesh) const { TESSELLATE::box(mesh, width, height, depth); }

GLCylinder::GLCylinder(float x, float y, float z, float length, float radius, const Component* component,
                       GLBase* parent)
    : FX::FXGLCylinder(x, y, z, length, radius), MeshShape(component, parent) {}

void GLCylinder::addTriangles(Mesh& mesh) const { TESSELLATE::cylinder(mesh, radius, height); }

GLCone::GLCone(float x, float y, float z, float height, float radius, const Component* component, GLBase* parent)
    : FX::FXGLCone(x, y, z, height, radius), GLBase(component, parent) {}

GLCone::GLCone(float x, float y, float z, float height, float radius, const FX::FXMaterial& material,
               const Component* component, GLBase* parent)
    : FX::FXGLCone(x, y, z, height, radius, material), GLBase(component, parent) {}

// The toolkit's cone: a cone of one stack would shade its tip otherwise, as a cylinder of one does not.
void GLCone::drawshape(FX::FXGLViewer* viewer) {
    glPushMatrix();
    turnShape();
    FX::FXGLCone::drawshape(viewer);
    glPopMatrix();
}

GLBoltNut::GLBoltNut(double x, double y, double z, double s, double height, const Component* component,
                     GLBase* parent)
    : FX::FXGLShape(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), ownShapeOptions),
      MeshShape(component, parent), x(x), y(y), z(z), s(s), R(s / std::sqrt(3.0)), height(height) {
    range = FX::FXRangef(-R, R, -s / 2, s / 2, -height / 2, height / 2);
}

FX::FXGLObject* GLBoltNut::copy() { return new GLBoltNut(x, y, z, s, height, item(), nullptr); }

void GLBoltNut::addTriangles(Mesh& mesh) const { TESSELLATE::hexagonalPrism(mesh, s, height); }

GLHaunch::GLHaunch(double x, double y, double z, double h, double w, double b, double tf, double tw,
                   const Component* component, GLBase* parent)
    : FX::FXGLShape(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), ownShapeOptions),
      MeshShape(component, parent), x(x), y(y), z(z), h(h), w(w), b(b), tw(tw), tf(tf) {
    range = FX::FXRangef(0, w + tf, -h - tf, 0, -b / 2, b / 2);
}

FX::FXGLObject* GLHaunch::copy() { return new GLHaunch(x, y, z, h, w, b, tf, tw, item(), nullptr); }

void GLHaunch::addTriangles(Mesh& mesh) const { TESSELLATE::haunch(mesh, h, w, b, tf, tw); }

namespace {

// Adds the shapes of the group and of its groups without a part of their own; false when it holds
// anything else. closed stays true while every shape encloses a solid.
bool collect(const FX::FXGLGroup& group, Mesh& mesh, bool& closed) {
    for (int i = 0; i < group.no(); ++i) {
        FX::FXGLObject* child = group.child(i);
        if (auto* shape = dynamic_cast<const MeshShape*>(child)) {
            shape->addPlaced(mesh);
            closed = closed && shape->closed();
            continue;
        }
        auto* inner = dynamic_cast<const GLGroup*>(child);
        if (!inner || inner->tiedToPart() || !collect(*inner, mesh, closed)) return false;
    }
    return true;
}

}  // namespace

GLMesh* GLMesh::ofPart(const GLGroup& group) {
    Mesh mesh;
    bool closed = true;
    if (!collect(group, mesh, closed) || mesh.triangles() == 0) return nullptr;
    return new GLMesh(group, std::move(mesh), closed);
}

// The faces of a solid turned away from the eye lie behind its other faces: they are left out
// rather than drawn and covered.
GLMesh::GLMesh(const GLGroup& group, Mesh triangles, bool closed)
    : FX::FXGLShape(0, 0, 0, ownShapeOptions | (closed ? FX::FACECULLING_ON : 0)),
      GLBase(nullptr, &group),
      mesh(std::move(triangles)) {}

void GLMesh::drawshape(FX::FXGLViewer*) {
    setMarked();
    drawTriangles(mesh);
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
