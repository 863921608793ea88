// Cross-sections: the I profile's dimensions, section values and flange edges from the catalogue.

#include "files/Profile.h"

#include <algorithm>
#include <cmath>

Profile::Profile(const std::string& name, double area, double iy, double radiusY, double wyElastic,
                 double wyPlastic, double iz, double wzElastic, double wzPlastic, double it)
    : name(name), area(area), iy(iy), radiusY(radiusY), wyElastic(wyElastic), wyPlastic(wyPlastic),
      iz(iz), wzElastic(wzElastic), wzPlastic(wzPlastic), it(it) {}

Profile::~Profile() = default;

namespace {
// Straight depth of the web. With sloped flanges the root fillet meets the flange a little further in
// than with parallel ones, so the slope over the distance from b/4 (where tf is measured) shortens it.
double webDepthOf(double h, double b, double tw, double tf, double r1, double flangeSlope) {
    const double alpha = std::atan(flangeSlope);
    const double parallelPart = h - 2 * (tf + r1 * std::cos(alpha));
    if (r1 > 0) return parallelPart - 2 * flangeSlope * (b / 4 - tw / 2 - (r1 - r1 * std::sin(alpha)));
    return parallelPart;
}

// Shear area of a rolled I or H section loaded parallel to its web, at least tw * dc.
double shearAreaOf(double A, double b, double tw, double tf, double r1, double dc) {
    return std::max(A - 2 * b * tf + (tw + 2 * r1) * tf, tw * dc);
}
}

IProfile::IProfile(const std::string& name, const double values[16])
    : Profile(name, values[6], values[8], values[9], values[10], values[11], values[12], values[13],
              values[14], values[15]),
      h(values[0]), b(values[1]), tw(values[2]), tf(values[3]), rootRadius(values[4]), toeRadius(values[5]),
      flangeSlope(values[7]),
      webDepth(webDepthOf(h, b, tw, tf, rootRadius, flangeSlope)) {
    shearArea = shearAreaOf(area, b, tw, tf, rootRadius, webDepth);
}

// The part of a bolt's distance from the web centre line that the web and its root fillet take up.
double IProfile::rRed() const { return 0.8 * rootRadius + 0.5 * tw; }
double IProfile::upperFlangeUpperEdge() const { return h / 2; }
double IProfile::upperFlangeLowerEdge() const { return h / 2 - tf; }
double IProfile::lowerFlangeUpperEdge() const { return -h / 2 + tf; }
double IProfile::lowerFlangeLowerEdge() const { return -h / 2; }
double IProfile::upperFlangeCenter() const { return upperFlangeLowerEdge() + tf / 2; }
double IProfile::lowerFlangeCenter() const { return lowerFlangeLowerEdge() + tf / 2; }
double IProfile::dc() const { return webDepth; }
// The joint formulas call the root radius of a rolled section s.
double IProfile::s() const { return rootRadius; }
double IProfile::flangeWidth() const { return b; }
double IProfile::flangeThickness() const { return tf; }
// Straight flange outstand on one side of the web, from the root fillet to the flange edge.
double IProfile::flangeWidthInnerSide() const { return (b - tw - 2 * rootRadius) / 2; }
double IProfile::webThickness() const { return tw; }
double IProfile::webHeight() const { return webDepth; }
double IProfile::height() const { return h; }
double IProfile::r1() const { return rootRadius; }
double IProfile::r2() const { return toeRadius; }
