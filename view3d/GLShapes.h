#ifndef NODRIN_GLSHAPES_H
#define NODRIN_GLSHAPES_H

// The shapes every part is drawn from: box, cylinder and cone of the toolkit, and the hexagon of a
// bolt head or nut and the haunch, which draw their own geometry. Each can be turned about the
// world origin (system angles) and about its own position (shape angles), carries the link to its
// part and cannot be dragged.

#include "view3d/GLBase.h"
#include "view3d/GLGroup.h"
#include "view3d/Geometry.h"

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

class GLCube : public FX::FXGLCube, public GLBase, public ShapeAngles {
    FXDECLARE(GLCube)
protected:
    GLCube() {}
    void drawshape(FX::FXGLViewer* viewer) override;

public:
    GLCube(float x, float y, float z, float w, float h, float d, const Component* component, GLBase* parent);
    void draw(FX::FXGLViewer* viewer) override;
    FX::FXbool drag(FX::FXGLViewer*, FX::FXint, FX::FXint, FX::FXint, FX::FXint) override { return false; }
};

class GLCylinder : public FX::FXGLCylinder, public GLBase, public ShapeAngles {
    FXDECLARE(GLCylinder)
protected:
    GLCylinder() {}
    void drawshape(FX::FXGLViewer* viewer) override;

public:
    GLCylinder(float x, float y, float z, float length, float radius, const Component* component, GLBase* parent);
    void draw(FX::FXGLViewer* viewer) override;
    FX::FXbool drag(FX::FXGLViewer*, FX::FXint, FX::FXint, FX::FXint, FX::FXint) override { return false; }
};

// Cones are only the arrow heads of the axes: never marked.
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
class GLBoltNut : public FX::FXGLShape, public GLBase, public ShapeAngles {
    FXDECLARE(GLBoltNut)
protected:
    GLBoltNut() {}
    void drawshape(FX::FXGLViewer* viewer) override;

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
class GLHaunch : public FX::FXGLShape, public GLBase, public ShapeAngles {
    FXDECLARE(GLHaunch)
protected:
    GLHaunch() {}
    void drawshape(FX::FXGLViewer* viewer) override;

public:
    GLHaunch(double x, double y, double z, double h, double w, double b, double tf, double tw,
             const Component* component, GLBase* parent);
    void draw(FX::FXGLViewer* viewer) override;
    FX::FXGLObject* copy() override;
    FX::FXbool drag(FX::FXGLViewer*, FX::FXint, FX::FXint, FX::FXint, FX::FXint) override { return false; }

    double x = 0, y = 0, z = 0;
    double h = 0, w = 0, b = 0, tw = 0, tf = 0;
};

namespace GLGRATICULE {
// The coordinate axes from (x, y, z) with lengths lx, ly, lz and coloured arrow heads; a new group
// without part, owned by the caller.
GLGroup* draw(double x, double y, double z, double lx, double ly, double lz);
}  // namespace GLGRATICULE

#endif
