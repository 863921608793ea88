#ifndef NODRIN_FORCES_H
#define NODRIN_FORCES_H

// Internal forces of a member (Forces): moment, normal and shear force.

#include <string>

#include "model/Component.h"

// One set of internal forces at the joint (kNcm, kN) and its values at the cut, shifted from the
// other member's axis to its face by half that member's depth.
class Forces : public Component {
    FXDECLARE(Forces)

public:
    Forces();
    Forces(double msd, double nsd, double vsd, double distance, const char* label, const char* elementName);
    Forces(XMLBlock* block, double distance, const char* label);
    explicit Forces(const char* label);
    Forces(Forces const& other);
    Forces(Forces* other, double distance);

    void doRightClick(FX::FXObject* sender, int x, int y) override;
    long onChange(FX::FXObject*, FX::FXSelector, void*) override;

    void recalc();
    void recalc(double distance);

    XMLBlock* getXMLBlock() const override;
    Outline details() const override;

    double msd = 0;
    double nsd = 0;
    double vsd = 0;
    double msdCut = 0;
    double nsdCut = 0;
    double vsdCut = 0;
    double distance = 0;
    std::string elementName;
    bool editable = true;
};

#endif
