#ifndef NODRIN_WELD_H
#define NODRIN_WELD_H

// A fillet weld (Weld).

#include "model/Component.h"

class BaseSteel;

// A fillet weld: its throat thickness, one- or two-sided, and the results of its last proof.
class Weld : public Component {
    FXDECLARE(Weld)
protected:
    Weld() {}

public:
    Weld(const char* name, int mode);
    Weld(const char* name, double thickness, int mode);
    Weld(Weld const& other);

    void setMode(int m) { mode = (m == 1); }
    bool twoSided() const { return mode; }
    double getThickness() const { return thickness; }
    void setThickness(double a) { thickness = a; }

    // Stress proof of the weld between two parts of steels s1, s2 and thicknesses t1, t2 under the
    // forces per length n (across) and v (along), kN/cm.
    bool proofWeld(BaseSteel const* s1, BaseSteel const* s2, double t1, double t2, double n, double v);

    Outline details() const override;

    double thickness = 0;  // throat thickness a (cm)
    bool mode = false;     // true: two-sided
    BaseSteel const* steel1 = nullptr;
    BaseSteel const* steel2 = nullptr;
    double n = 0;
    double v = 0;
    double sigma = 0;
    double tau = 0;
    double fvwd = 0;  // design shear strength of the weld (kN/cm2); 0 for a weld without thickness
    bool proofOk = false;
};

#endif
