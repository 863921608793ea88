#ifndef NODRIN_HAUNCH_H
#define NODRIN_HAUNCH_H

// The haunch under the beam (Haunch).

#include "model/Component.h"

class BaseSteel;
class Beam;

// The haunch under the beam's lower flange at the column ("Voute").
class Haunch : public Component {
    FXDECLARE(Haunch)
protected:
    Haunch() {}

public:
    Haunch(double h, double w, double b, double tw, double tf, BaseSteel const* steel, Beam const* beam);
    Haunch(XMLBlock* block, Beam const* beam);
    Haunch(Haunch const& other);

    double angle() const;        // inclination of the haunch flange (rad)
    double angleDegree() const;
    double heightAll() const;
    double widthAll() const;
    double sS() const;           // stiff bearing length of the haunch flange

    void doRightClick(FX::FXObject* sender, int x, int y) override;
    long onChange(FX::FXObject*, FX::FXSelector, void*) override;
    long onDelete(FX::FXObject*, FX::FXSelector, void*) override;
    XMLBlock* getXMLBlock() const override;
    Outline details() const override;

    double h = 0;
    double w = 0;
    double b = 0;
    double tw = 0;
    double tf = 0;
    BaseSteel const* material = nullptr;
    Beam const* beam = nullptr;
    double viewX = 0;
    double viewZ = 0;
};

#endif
