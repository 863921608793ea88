#ifndef NODRIN_GIRDER_H
#define NODRIN_GIRDER_H

// The members of a joint (Girder, Beam, Column).

#include <string>

#include "model/Component.h"

class Profile;
class BaseSteel;
class Forces;
class Haunch;
class WebPlate;

// A member of the joint: a catalogue cross-section, a steel grade and the type of its
// cross-section proof (1 elastic, 0 plastic).
class Girder : public Component {
    FXDECLARE(Girder)
protected:
    Girder() {}

public:
    // The type of the member's cross-section proof.
    enum class TypeOfProof { plastic, elastic };

    Girder(const char* text, Profile const* profile, BaseSteel const* steel, TypeOfProof typeofproof);

    Profile const* profile() const { return section; }
    BaseSteel const* steel() const { return material; }
    // The type of proof as the file ("typeofproof") writes it: "plastic", anything else is elastic.
    static TypeOfProof typeOfProof(const std::string& text);
    static const char* typeofProof(TypeOfProof value);

    virtual Girder* copy() const { return nullptr; }

    void doRightClick(FX::FXObject* sender, int x, int y) override;
    long onChange(FX::FXObject*, FX::FXSelector, void*) override;
    // The member's detail lines (Allgemeines, Nachweisverfahren), the same for beam and column.
    Outline details() const override;

    // Cross-section values for the member proofs (w after the type of proof; web plate adds to Av).
    void profileValues(double& iy, double& w, double& zero, double& area, double& shearArea, Haunch const* haunch,
                       WebPlate const* webPlate) const;
    // Moment resistance of the member, with a haunch as a deeper doubly symmetric I-section.
    double mcRd(Forces const* forces, Haunch const* haunch) const;
    // The plastic moment Wpl,y fy of the section, whatever the member's type of proof.
    double mplRd() const;

    Profile const* section = nullptr;   // not owned
    BaseSteel const* material = nullptr;  // not owned
    TypeOfProof typeofproof = TypeOfProof::elastic;
};

class Beam : public Girder {
    FXDECLARE(Beam)
protected:
    Beam() {}

public:
    Beam(Profile const* profile, BaseSteel const* steel, TypeOfProof typeofproof, const char* elementName);
    explicit Beam(XMLBlock* block);
    Beam(Beam const& other);
    Girder* copy() const override { return new Beam(*this); }
    XMLBlock* getXMLBlock() const override;

    double viewXStart = 0;
    double viewXEnd = 0;
    std::string elementName;
    // The beam in the frame, for the joint's classification: its span Lb (cm, 0 when not known) and
    // whether the frame is braced (its sway prevented).
    double span = 0;
    bool braced = true;
};

class Column : public Girder {
    FXDECLARE(Column)
protected:
    Column() {}

public:
    Column(Profile const* profile, BaseSteel const* steel, TypeOfProof typeofproof);
    explicit Column(XMLBlock* block);
    Column(Column const& other);
    Girder* copy() const override { return new Column(*this); }
    XMLBlock* getXMLBlock() const override;

    // Column formulas of the web and flange (cm, kN, kNcm); plate is the supplementary web plate or none.
    double webThickness() const;
    double webThicknessSum(WebPlate const* plate) const;
    double mplRdFlange() const;
    double omega1(double beff, WebPlate const* plate) const;
    double omega2(double beff, WebPlate const* plate) const;
    double omega(double beff, WebPlate const* plate) const;
    double k1(double z, bool rigid, WebPlate const* plate) const;
    double k2(double beff, bool rigid, WebPlate const* plate) const;
    double k3(double beff, WebPlate const* plate) const;

    double beta = 1.0;
    // The column's storey height Lc (cm, 0 when not known), for the classification in an unbraced frame.
    double storeyHeight = 0;
    double viewZBottom = 0;
    double viewZTop = 0;
};

#endif
