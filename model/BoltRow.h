#ifndef NODRIN_BOLTROW_H
#define NODRIN_BOLTROW_H

// Bolt rows (BoltRow, TwoBoltRow, FourBoltRow): the bolts at one height and their calculated values.

#include <cstddef>
#include <string>
#include <vector>

#include "model/Component.h"
#include "model/ProfileHole.h"

class BaseModel;
class BaseSteel;
class BoltSteel;
class Bolt;
class Profile;
class XMLBlock;

// A horizontal row of two or four bolts at one height, with the results the calculation writes into it.
class BoltRow : public Component {
    FXDECLARE(BoltRow)
protected:
    BoltRow() {}

public:
    static const double holediffs[3];  // clearances offered by the bolt-row dialog: 0.03, 0.2, 0.3 cm

    BoltRow(BoltSteel const* material, Bolt const* bolt, double posz, double holediff, BaseModel* model);

    void doRightClick(FX::FXObject* sender, int x, int y) override;
    long onChange(FX::FXObject*, FX::FXSelector, void*) override;
    long onDelete(FX::FXObject*, FX::FXSelector, void*) override;

    virtual BoltRow* copy(BaseModel* model) const { return nullptr; }
    virtual double posY() const;
    virtual void setPosY(double y) {}
    virtual double fvRdSum() const;
    virtual double ftRdSum() const;
    virtual double bpRdSum(double t, BaseSteel const* plate) const;
    virtual double tensionResistanceSum(double t, BaseSteel const* plate) const;
    virtual int numberOfBolts() const { return 0; }
    // Bearing, shear and interaction proof against the column flange (1) or the end plate (2).
    virtual bool proofBolt1(BaseSteel const* plate, double t, double p1, double e1, double e2) { return false; }
    virtual bool proofBolt2(BaseSteel const* plate, double t, double p1, double e1, double e2) { return false; }
    virtual void getProfileHoles(std::vector<ProfileHole>& holes, Profile const* profile) const {}

    double d0() const;  // hole diameter

    // The row's number as a person reads it: counted from 1 from the top (the file keeps its own order).
    int number() const { return rowIndex + 1; }
    // "Reihe 2", as findings and outlines name the row.
    std::string shortName() const;
    // Names the row's tree item after its number and height: "Schraubenreihe 1 (z = 225 mm)".
    void relabel();

    // Stiffness coefficients of the row (cm).
    double k4() const;
    double k5() const;
    double k10() const;
    double keffColumnBeamJoint(double k3);
    double keffBeamBeamJoint();
    void setleffColumn(double x);
    void setleffBeam(double x);

    // Resets the values the T-stubs fill in, before they are built.
    void resetStiffnessValues();

    // Input
    BoltSteel const* material = nullptr;
    Bolt const* bolt = nullptr;
    double posz = 0;
    bool bendingmoment = true;
    double holediff = 0;
    BaseModel* model = nullptr;

    // Results
    int rowIndex = 0;
    double leverArm = 0;
    double ftRdBeforeCut = 0;  // the row's T-stub resistance, before the compression zone and panel cut it
    double ftRdTStub = 0;      // the row's effective tension resistance after the cut
    double ftEd = 0;
    double fvEd = 0;
    double clampInner = 0;
    double clampOuter = 0;
    double ftUtilization = 0;
    double fvUtilization = 0;
    double bearingUtilizationColumn = 0;
    double interactionColumn = 0;
    double interactionBeam = 0;
    double bearingUtilizationBeam = 0;
    bool columnProofOk = false;
    bool beamProofOk = false;
    double fbRdColumn = 0;
    double fbRdBeam = 0;
    std::string columnSideName = "Stuetze";
    std::string beamSideName = "Traeger";
    double mColumn = 0;
    double mBeam = 0;
    double leffColumn = 0;
    double leffBeam = 0;
    double tColumnFlange = 0;
    double tEndPlate = 0;
    double k3 = 0;
    double keff = 0;

protected:
    // The common bearing/shear/interaction proof; fbRd, bearing and interaction ratios returned.
    bool proofBolt(BaseSteel const* plate, double t, double p1, double e1, double e2, double& fbRd,
                   double& bearingUtilization, double& interaction);
    // Bearing resistance of the row's bolts (kN) for the given αb, plate strength, thickness and edge distance.
    virtual double bearingResistance(double alphaB, double fu, double t, double e2) const { return 0; }
};

class TwoBoltRow : public BoltRow {
    FXDECLARE(TwoBoltRow)
protected:
    TwoBoltRow() {}

public:
    TwoBoltRow(BoltSteel const* material, Bolt const* bolt, double posz, double posy1, bool bendingmoment,
               double holediff, BaseModel* model);
    TwoBoltRow(TwoBoltRow const& other, BaseModel* model);

    BoltRow* copy(BaseModel* model) const override { return new TwoBoltRow(*this, model); }
    double posY() const override { return posy1; }
    void setPosY(double y) override { posy1 = y; }
    double fvRdSum() const override;
    double ftRdSum() const override;
    double bpRdSum(double t, BaseSteel const* plate) const override;
    double tensionResistanceSum(double t, BaseSteel const* plate) const override;
    int numberOfBolts() const override { return 2; }
    bool proofBolt1(BaseSteel const* plate, double t, double p1, double e1, double e2) override;
    bool proofBolt2(BaseSteel const* plate, double t, double p1, double e1, double e2) override;
    void getProfileHoles(std::vector<ProfileHole>& holes, Profile const* profile) const override;

    XMLBlock* getXMLBlock() const override;
    Outline details() const override;

    double posy1 = 0;

protected:
    double bearingResistance(double alphaB, double fu, double t, double e2) const override;
};

class FourBoltRow : public BoltRow {
    FXDECLARE(FourBoltRow)
protected:
    FourBoltRow() {}

public:
    FourBoltRow(BoltSteel const* material, Bolt const* bolt, double posz, double posy1, double posy2,
                bool bendingmoment, double holediff, BaseModel* model);
    FourBoltRow(FourBoltRow const& other, BaseModel* model);

    BoltRow* copy(BaseModel* model) const override { return new FourBoltRow(*this, model); }
    double posY() const override { return posy1; }
    void setPosY(double y) override { posy1 = y; }
    virtual void setPosY2(double y) { posy2 = y; }
    double fvRdSum() const override;
    double ftRdSum() const override;
    double bpRdSum(double t, BaseSteel const* plate) const override;
    double tensionResistanceSum(double t, BaseSteel const* plate) const override;
    int numberOfBolts() const override { return 4; }
    bool proofBolt1(BaseSteel const* plate, double t, double p1, double e1, double e2) override;
    bool proofBolt2(BaseSteel const* plate, double t, double p1, double e1, double e2) override;
    void getProfileHoles(std::vector<ProfileHole>& holes, Profile const* profile) const override;

    XMLBlock* getXMLBlock() const override;
    Outline details() const override;

    double posy1 = 0;
    double posy2 = 0;

protected:
    double bearingResistance(double alphaB, double fu, double t, double e2) const override;
};

// The row of a "boltrow" element of a joint file, belonging to the model variant: a TwoBoltRow or
// a FourBoltRow after its "numbers". Throws FileError for any other number of bolts, when the
// grade or the bolt is missing or not in the catalogue, or a number lies outside its range.
BoltRow* rowFactory(XMLBlock* element, BaseModel* model);

// An end plate holds a few rows; the row groups grow with the square of their number, so a
// variant may hold this many at most (reading a file and inserting a row both keep to it).
constexpr std::size_t maxBoltRows = 20;
// Whether a variant may hold that many rows.
bool boltRowsAllowed(std::size_t count);
// The message that refuses one more row, naming the limit.
std::string tooManyBoltRows();

#endif
