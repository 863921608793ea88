#ifndef NODRIN_ENDPLATE_H
#define NODRIN_ENDPLATE_H

// The end plate (EndPlate) with its flange and web welds.

#include <string>

#include "model/Component.h"

class BaseSteel;
class Weld;

// The end plate welded to the beam end and bolted to the column flange ("Stirnblech").
class EndPlate : public Component {
    FXDECLARE(EndPlate)
protected:
    EndPlate() {}

public:
    EndPlate(double t, double h, double b, double posz, double webweld, double flangeweld, BaseSteel const* steel,
             const char* elementName);
    explicit EndPlate(XMLBlock* block);
    EndPlate(EndPlate const& other);
    ~EndPlate() override;

    // Reduction of the lever distances by the fillet welds: 0.8 sqrt(2) a.
    double rRedVertical() const;    // flange weld
    double rRedHorizontal() const;  // web weld
    double upperEdge() const { return posz + h / 2; }
    double lowerEdge() const { return posz - h / 2; }

    void doRightClick(FX::FXObject* sender, int x, int y) override;
    long onChange(FX::FXObject*, FX::FXSelector, void*) override;
    XMLBlock* getXMLBlock() const override;
    Outline details() const override;

    BaseSteel const* material = nullptr;
    double h = 0;
    double t = 0;
    double b = 0;
    double posz = 0;
    double viewX = 0;
    std::string elementName;
    // Both welds are model-tree items under the weld group, freed with the tree.
    Weld* flangeweld = nullptr;
    Weld* webweld = nullptr;
    // Set when the welds are put into the model tree; until then the plate frees them itself.
    bool weldsPlaced = false;
};

#endif
