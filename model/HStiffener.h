#ifndef NODRIN_HSTIFFENER_H
#define NODRIN_HSTIFFENER_H

// A horizontal column stiffener (HStiffener) with its welds.

#include "model/Component.h"

class BaseSteel;
class Beam;
class Column;
class Weld;

// A horizontal column stiffener: a pair of plates, one on each side of the column web.
class HStiffener : public Component {
    FXDECLARE(HStiffener)
protected:
    HStiffener() {}

public:
    HStiffener(double t, double b, double posz, double weld, BaseSteel const* steel, Beam const* beam,
               Column const* column);
    HStiffener(XMLBlock* block, Beam const* beam, Column const* column);
    HStiffener(HStiffener const& other);
    ~HStiffener() override;

    double rRed() const;   // 0.8 sqrt(2) a of its weld
    double mplRd() const;  // plastic moment of the pair of plates (kNcm)
    double upperFace() const { return posz + t / 2; }
    double lowerFace() const { return posz - t / 2; }

    void doRightClick(FX::FXObject* sender, int x, int y) override;

    // Where the stiffener sits: at the beam's upper flange, at its compression flange (the haunch's
    // where there is one), or elsewhere.
    enum class Place { upperFlange, lowerFlange, elsewhere };
    // Names the tree item after the place: "Horizontalsteife oben", "Horizontalsteife unten", else
    // after its height "Horizontalsteife (z = 150 mm)".
    void relabel(Place place);
    long onChange(FX::FXObject*, FX::FXSelector, void*) override;
    long onDelete(FX::FXObject*, FX::FXSelector, void*) override;
    XMLBlock* getXMLBlock() const override;
    Outline details() const override;

    double t = 0;
    double b = 0;
    double posz = 0;
    BaseSteel const* material = nullptr;
    Beam const* beam = nullptr;
    Column const* column = nullptr;
    Weld* weld = nullptr;  // owned
    double viewWebThickness = 0;
    double viewLength = 0;
};

#endif
