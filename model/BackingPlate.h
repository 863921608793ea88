#ifndef NODRIN_BACKINGPLATE_H
#define NODRIN_BACKINGPLATE_H

// The backing plate behind the column flange (BackingPlate).

#include "model/Component.h"

class BaseSteel;
class Column;
class BoltRow;

// The backing plate under the nuts on the inner face of the column flange ("Unterlagsblech").
class BackingPlate : public Component {
    FXDECLARE(BackingPlate)
protected:
    BackingPlate() {}

public:
    BackingPlate(double t, double h, double posz, BaseSteel const* steel);
    explicit BackingPlate(XMLBlock* block);
    BackingPlate(BackingPlate const& other);

    // Whether the plate covers the row: strictly between its lower and upper edge.
    bool isRow(BoltRow const* row) const;
    double upperEdge() const { return posz + h / 2; }
    double lowerEdge() const { return posz - h / 2; }

    void doRightClick(FX::FXObject* sender, int x, int y) override;
    long onChange(FX::FXObject*, FX::FXSelector, void*) override;
    long onDelete(FX::FXObject*, FX::FXSelector, void*) override;
    XMLBlock* getXMLBlock() const override;
    Outline details() const override;

    double t = 0;
    double posz = 0;
    double h = 0;
    BaseSteel const* material = nullptr;
    Column const* column = nullptr;
    double shortfall = 0;  // result: how much a mode-1 effective length exceeds h (cm)
};

#endif
