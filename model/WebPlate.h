#ifndef NODRIN_WEBPLATE_H
#define NODRIN_WEBPLATE_H

// The supplementary column web plate (WebPlate).

#include "model/Component.h"

class BaseSteel;
class Column;
class Weld;

// The supplementary web plate of the column ("zusaetzliches Stegblech").
class WebPlate : public Component {
    FXDECLARE(WebPlate)
protected:
    WebPlate() {}

public:
    // Where the plates sit on the column web; the dialog offers them in this order.
    enum class Position { front, back, bothSides };

    static const char* const web_position[3];  // "vorne", "hinten", "beidseitig", in that order
    // The position as the texts show it: "vorne", "hinten", "beidseitig", else "undefiniert".
    static const char* positionText(Position position);

    WebPlate(Position position, double t, double posz, double h, double weld, BaseSteel const* steel, Column const* column);
    WebPlate(XMLBlock* block, Column const* column);
    WebPlate(WebPlate const& other);
    ~WebPlate() override;

    double b() const;   // the column's straight web depth
    double av() const;  // shear area the plates add to the column web
    double factorCrossTension() const;  // factor on the web thickness in tension

    void doRightClick(FX::FXObject* sender, int x, int y) override;
    long onChange(FX::FXObject*, FX::FXSelector, void*) override;
    long onDelete(FX::FXObject*, FX::FXSelector, void*) override;
    XMLBlock* getXMLBlock() const override;
    Outline details() const override;

    double t = 0;
    double posz = 0;
    double posy = 0;
    double h = 0;
    BaseSteel const* material = nullptr;
    Column const* column = nullptr;
    Position position = Position::front;
    Weld* weld = nullptr;  // owned
    double viewFrontFace = 0;
    double viewBackFace = 0;
};

#endif
