#ifndef NODRIN_BOLT_H
#define NODRIN_BOLT_H

// A bolt size of the catalogue (Bolt) with its dimensions and resistance formulas.

#include <string>

class BoltSteel;
class BaseSteel;

// A bolt size of the catalogue (bolt, nut and washer). Lengths in cm, areas in cm2.
class Bolt {
public:
    Bolt(const std::string& name, double d, double A, double As, double m, double k, double dmHead,
         double dmNut, double s, double e, double washerDiameter, double washerThickness);

    std::string name;
    double d;               // nominal diameter
    double A;               // shank area
    double As;              // tensile stress area
    double m;               // nut height
    double k;               // head height
    double dmHead;          // mean width of the head
    double dmNut;           // mean width of the nut
    double s;               // stored only
    double e;               // stored only
    double washerDiameter;
    double washerThickness;

    // Shear resistance of one shear plane (kN).
    double fvRd(BoltSteel const* grade) const;
    // Tension resistance (kN).
    double ftRd(BoltSteel const* grade) const;
    // Punching shear resistance of head or nut through a plate of thickness t (kN).
    double bpRd(double t, BaseSteel const* plate) const;
};

#endif
