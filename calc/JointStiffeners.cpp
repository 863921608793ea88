// The column stiffeners at the beam flanges.

#include "files/Profile.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/Joint.h"

// A position matches only strictly inside the open band around b; with _distance 2 and b 30, any a
// from 28 to 32 exclusive matches, while 28 or 32 itself does not.
bool Joint::isInDistance(double a, double b) { return b - _distance < a && a < b + _distance; }

void Joint::getFlangeStiffener(HStiffener*& upper, HStiffener*& lower, const std::vector<HStiffener*>& stiffeners,
                               Beam const* beam, Haunch const* haunch) {
    // Both results start out null, so an empty list or a flange without a stiffener near it yields
    // null.
    upper = nullptr;
    lower = nullptr;
    if (stiffeners.empty()) return;
    Profile const* section = beam->profile();
    const double upperReference = section->upperFlangeCenter();
    // With a haunch the compression flange is the haunch's, at the column face.
    const double lowerReference =
        haunch ? section->lowerFlangeLowerEdge() - haunch->h : section->lowerFlangeCenter();
    // When several stiffeners lie within the band of one flange, the last of them in the list is
    // kept.
    for (HStiffener* s : stiffeners) {
        if (isInDistance(s->posz, upperReference)) upper = s;
        if (isInDistance(s->posz, lowerReference)) lower = s;
    }
}

HStiffener* Joint::getUpperFlangeStiffener(const std::vector<HStiffener*>& stiffeners, Beam const* beam) {
    HStiffener* upper;
    HStiffener* lower;
    // No haunch is passed, because the upper reference is the flange centre either way.
    getFlangeStiffener(upper, lower, stiffeners, beam, nullptr);
    return upper;
}

HStiffener* Joint::getLowerFlangeStiffener(const std::vector<HStiffener*>& stiffeners, Beam const* beam,
                                           Haunch const* haunch) {
    HStiffener* upper;
    HStiffener* lower;
    getFlangeStiffener(upper, lower, stiffeners, beam, haunch);
    return lower;
}
