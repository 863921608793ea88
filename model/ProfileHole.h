#ifndef NODRIN_PROFILEHOLE_H
#define NODRIN_PROFILEHOLE_H

// The rectangle one bolt hole removes from a flange, seen in the member's cross-section (cm).
class ProfileHole {
public:
    ProfileHole(double z, double t, double d0) : z(z), t(t), d0(d0), area(t * d0) {}
    virtual ~ProfileHole() = default;

    // First moment of the hole's area about the section's origin.
    double s() const { return area * z; }
    // Second moment about the section's origin.
    double i() const { return d0 * t * t * t / 12.0 + area * z * z; }
    // Second moment about an axis that lies x below the section's origin.
    double i(double x) const { return d0 * t * t * t / 12.0 + area * (z + x) * (z + x); }

    double z;
    double t;
    double d0;
    double area;
};

#endif
