#ifndef NODRIN_GLSHAPES_H
#define NODRIN_GLSHAPES_H

// The shapes every part is drawn from: box, cylinder, the hexagon of a bolt head or nut and the
// haunch, all made of the triangles of view3d/Mesh, and the cone of the axes. Each can be turned
// about the world origin (system angles) and about its own position (shape angles), carries the
// link to its part and cannot be dragged. A part's shapes are drawn together as one mesh (GLMesh).

#include "view3d/GLBase.h"
#include "view3d/GLGroup.h"
#include "view3d/Geometry.h"
#include "view3d/Mesh.h"

// The two sets of angles of a shape and how they turn the drawing.
class ShapeAngles {
public:
    void setAnglesSystem(double ax, double ay, double az) { system = {ax, ay, az}; }
    void setAngles(double ax, double ay, double az) { shape = {ax, ay, az}; }
    void setAnglesSystem(const Angles& angles) { system = angles; }
    void setAngles(const Angles& angles) { shape = angles; }
    const Angles& anglesSystem() const { return system; }
    const Angles& angles() const { return shape; }

protected:
    void turnSystem() const;
    void turnShape() const;

private:
    Angles system;
    Angles shape;
};

// A shape of a part, made of triangles: alone it draws them itself (the toolkit's pick test draws
// shape by shape), in its part's drawing they join the part's mesh (GLMesh).
class MeshShape : public GLBase, public ShapeAngles {
public:
    MeshShape(const Component* component, const GLBase* parent) : GLBase(component, parent) {}
    // The triangles where the shape lies in its group.
    void addPlaced(Mesh& mesh) const;
    // Whether the triangles enclose a solid, so that the faces turned away from the eye always lie
    // behind others.
    virtual bool closed() const { return true; }

protected:
    MeshShape() {}
    // The triangles in the shape's own frame.
    virtual void addTriangles(Mesh& mesh) const = 0;
    virtual Vec3 origin() const = 0;
    // Draws the triangles in the shape's own frame, turned by the shape angles and marked.
    void drawAlone() const;
};

class GLCube : public FX::FXGLCube, public MeshShape {
    FXDECLARE(GLCube)
protected:
    GLCube() {}
    void drawshape(FX::FXGLViewer* viewer) override;
    void addTriangles(Mesh& mesh) const override;
    Vec3 origin() const override;

public:
    GLCube(float x, float y, float z, float w, float h, float d, const Component* component, GLBase* parent);
    void draw(FX::FXGLViewer* viewer) override;
    FX::FXbool drag(FX::FXGLViewer*, FX::FXint, FX::FXint, FX::FXint, FX::FXint) override { return false; }
};

class GLCylinder : public FX::FXGLCylinder, public MeshShape {
    FXDECLARE(GLCylinder)
protected:
    GLCylinder() {}
    void drawshape(FX::FXGLViewer* viewer) override;
    void addTriangles(Mesh& mesh) const override;
    Vec3 origin() const override;

public:
    GLCylinder(float x, float y, float z, float length, float radius, const Component* component, GLBase* parent);
    void draw(FX::FXGLViewer* viewer) override;
    FX::FXbool drag(FX::FXGLViewer*, FX::FXint, FX::FXint, FX::FXint, FX::FXint) override { return false; }
};

// Cones are only the arrow heads of the axes: never marked, each of its own colour, and drawn by the
// toolkit.
class GLCone : public FX::FXGLCone, public GLBase, public ShapeAngles {
    FXDECLARE(GLCone)
protected:
    GLCone() {}
    void drawshape(FX::FXGLViewer* viewer) override;

public:
    GLCone(float x, float y, float z, float height, float radius, const Component* component, GLBase* parent);
    GLCone(float x, float y, float z, float height, float radius, const FX::FXMaterial& material,
           const Component* component, GLBase* parent);
    void draw(FX::FXGLViewer* viewer) override;
    FX::FXbool drag(FX::FXGLViewer*, FX::FXint, FX::FXint, FX::FXint, FX::FXint) override { return false; }
};

// A hexagonal prism of width s across flats, its axis local Z.
class GLBoltNut : public FX::FXGLShape, public MeshShape {
    FXDECLARE(GLBoltNut)
protected:
    GLBoltNut() {}
    void drawshape(FX::FXGLViewer* viewer) override;
    void addTriangles(Mesh& mesh) const override;
    Vec3 origin() const override;

public:
    GLBoltNut(double x, double y, double z, double s, double height, const Component* component, GLBase* parent);
    void draw(FX::FXGLViewer* viewer) override;
    FX::FXGLObject* copy() override;
    FX::FXbool drag(FX::FXGLViewer*, FX::FXint, FX::FXint, FX::FXint, FX::FXint) override { return false; }

    double x = 0, y = 0, z = 0;
    double s = 0;
    double R = 0;  // circumradius s / sqrt(3)
    double height = 0;
};

// The haunch: a triangular web under the beam's lower flange and an inclined flange from the
// column face down to depth h and back up to the beam at distance w.
class GLHaunch : public FX::FXGLShape, public MeshShape {
    FXDECLARE(GLHaunch)
protected:
    GLHaunch() {}
    void drawshape(FX::FXGLViewer* viewer) override;
    void addTriangles(Mesh& mesh) const override;
    Vec3 origin() const override;

public:
    GLHaunch(double x, double y, double z, double h, double w, double b, double tf, double tw,
             const Component* component, GLBase* parent);
    void draw(FX::FXGLViewer* viewer) override;
    FX::FXGLObject* copy() override;
    FX::FXbool drag(FX::FXGLViewer*, FX::FXint, FX::FXint, FX::FXint, FX::FXint) override { return false; }
    bool closed() const override { return false; }

    double x = 0, y = 0, z = 0;
    double h = 0, w = 0, b = 0, tw = 0, tf = 0;
};

// The shapes of a part drawn as one: their triangles placed in the part's frame once, when the
// part is first drawn, and drawn with one setting of the material and one call on every repaint.
// Its parent is the part's group, so it is marked as the part is. Picking still tests the shapes.
class GLMesh : public FX::FXGLShape, public GLBase {
    FXDECLARE(GLMesh)
protected:
    GLMesh() {}
    void drawshape(FX::FXGLViewer* viewer) override;

public:
    // The mesh of the group's shapes (and those of its groups without a part of their own); none
    // when the group holds anything else.
    static GLMesh* ofPart(const GLGroup& group);
    FX::FXbool drag(FX::FXGLViewer*, FX::FXint, FX::FXint, FX::FXint, FX::FXint) override { return false; }

private:
    GLMesh(const GLGroup& group, Mesh triangles, bool closed);
    Mesh mesh;
};

namespace GLGRATICULE {
// The coordinate axes from (x, y, z) with lengths lx, ly, lz and coloured arrow heads; a new group
// without part, owned by the caller.
GLGroup* draw(double x, double y, double z, double lx, double ly, double lz);
}  // namespace GLGRATICULE

#endif
