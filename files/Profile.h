#ifndef NODRIN_PROFILE_H
#define NODRIN_PROFILE_H

// Cross-sections of the catalogue (Profile, IProfile).

#include <string>

// A cross-section of the catalogue. The section's own z axis has its origin at mid-height and is
// positive toward the "upper" flange. Lengths in cm, areas cm2, moduli cm3, second moments cm4.
class Profile {
public:
    Profile(const std::string& name, double area, double iy, double radiusY, double wyElastic,
            double wyPlastic, double iz, double wzElastic, double wzPlastic, double it);
    virtual ~Profile();

    std::string name;
    double area;
    double shearArea = 0.0;  // Av, set by the derived section
    double iy;
    double radiusY;          // stored only
    double wyElastic;
    double wyPlastic;
    double iz;               // stored only
    double wzElastic;        // stored only
    double wzPlastic;        // stored only
    double it;               // stored only

    virtual double rRed() const = 0;
    virtual double upperFlangeUpperEdge() const = 0;
    virtual double upperFlangeLowerEdge() const = 0;
    virtual double lowerFlangeUpperEdge() const = 0;
    virtual double lowerFlangeLowerEdge() const = 0;
    virtual double upperFlangeCenter() const = 0;
    virtual double lowerFlangeCenter() const = 0;
    virtual double dc() const = 0;
    virtual double s() const = 0;
    virtual double flangeWidth() const = 0;
    virtual double flangeThickness() const = 0;
    virtual double flangeWidthInnerSide() const = 0;
    virtual double webThickness() const = 0;
    virtual double webHeight() const = 0;
    virtual double height() const = 0;
    virtual double r1() const = 0;
    virtual double r2() const = 0;
};

// A rolled I or H section, with parallel or sloped inner flange faces.
class IProfile : public Profile {
public:
    // values in catalogue order: h b tw tf r1 r2 A flangeSlope Iy iy Wel,y Wpl,y Iz Wel,z Wpl,z It
    IProfile(const std::string& name, const double values[16]);

    double h;
    double b;
    double tw;
    double tf;
    double rootRadius;   // r1
    double toeRadius;    // r2
    double flangeSlope;  // slope of the inner flange faces, 0 for parallel flanges
    double webDepth;     // dc, straight depth of the web between the root fillets

    double rRed() const override;
    double upperFlangeUpperEdge() const override;
    double upperFlangeLowerEdge() const override;
    double lowerFlangeUpperEdge() const override;
    double lowerFlangeLowerEdge() const override;
    double upperFlangeCenter() const override;
    double lowerFlangeCenter() const override;
    double dc() const override;
    double s() const override;
    double flangeWidth() const override;
    double flangeThickness() const override;
    double flangeWidthInnerSide() const override;
    double webThickness() const override;
    double webHeight() const override;
    double height() const override;
    double r1() const override;
    double r2() const override;
};

#endif
