#ifndef NODRIN_JOINT_H
#define NODRIN_JOINT_H

// The joint (Joint): members, forces and its model variants, and the joint-level calculation steps.

#include <iosfwd>
#include <string>
#include <vector>

#include "model/ProjectData.h"

class XMLBlock;
class BaseModel;
enum class BoltForceDistribution;
class BoltRow;
class TStub;
class Beam;
class Column;
class Haunch;
class WebPlate;
class BackingPlate;
class HStiffener;
class EndPlate;
class Forces;
class Weld;

// A joint: the members and forces shared by its designs, and the list of its model variants
// (not owned: they are items of the model tree). The static operations are the joint-level steps
// of the component method, the weld proof of the end plate and the detailing checks.
class Joint {
public:
    virtual ~Joint() = default;
    virtual XMLBlock* getXMLBlock() const = 0;
    virtual void reCalcJoint() = 0;
    virtual double beta() const = 0;
    virtual std::string configuration() const = 0;
    virtual void newModel() {}

    void reCalc();
    // After an accepted change of a member or of the forces: the whole joint is recalculated and
    // the variant that was shown is shown again.
    void changed(BaseModel* shown);
    void removeModel(BaseModel* model);

    // Why a variant may not be given the name (as it is stored, quotes and all), or nothing: a
    // name another variant than the renamed one has ("Ein Modell mit diesem Namen gibt es schon")
    // or one longer than a joint file may hold.
    static const char* const duplicateName;
    std::string nameRefusal(const std::string& name, const BaseModel* renamed = nullptr) const;
    // The name itself when no variant has it, else the first free one of "name (2)", "name (3)"...,
    // the name cut short where it would grow too long.
    std::string freeName(const std::string& name) const;

    std::vector<BaseModel*> models;
    // What the reports' title block names; the joint file keeps it when one field is given.
    ProjectData project;

    // Tolerance in cm with which two positions count as the same.
    static const double _distance;

    // Rows, groups and the reconciliation of the T-stub resistances.
    static bool boltsort(BoltRow const* a, BoltRow const* b);
    static bool tstubsort(TStub const* a, TStub const* b);
    static void sort(std::vector<BoltRow*>& rows);
    static void generateTStubs(std::vector<std::vector<BoltRow*>>& groups, std::vector<BoltRow*>& rows);
    static void alignTStubRows(std::vector<TStub*>& endPlateTStubs, std::vector<TStub*>& columnTStubs);
    static void alignTStubGroups(std::vector<TStub*>& tstubs);
    static void transferForcesFromTStubsToBolts(std::vector<TStub*>& endPlateTStubs, std::vector<BoltRow*>& rows);
    // What limits the sum of the row forces: nothing, the compression zone (column web or beam flange
    // in compression) or the column web panel in shear.
    enum class CutBy { none, compressionZone, webPanel };
    // Reduces the rows' forces from the top down so that their running sum stays within the
    // smallest of the given limits; returns the limit that cut a row, or none.
    static CutBy cutRowForces(std::vector<BoltRow*>& rows, double panelLimit, double compressionZoneLimit);
    // The name of a cut as the result tree and the checker show it ("" when nothing was cut).
    static const char* cutByText(CutBy cut);
    static void checkFtRd(std::vector<BoltRow*>& rows, double zc);

    // Lever arm, actions and resistances of the joint.
    static double calcLeverArmColumnBeamJoint(double& z, std::vector<BoltRow*>& rows, Beam const* beam,
                                              Column const* column, Haunch const* haunch, WebPlate const* webPlate);
    static double calcWebPressure(Forces const* beamForces, double z);
    static double calcBendingMomentResistance(const std::vector<BoltRow*>& rows, BoltForceDistribution distribution);
    static double calcTensionResistance(const std::vector<BoltRow*>& rows);
    static double calcPressureResistance(Column const* column, Beam const* beam, Haunch const* haunch,
                                         const std::vector<HStiffener*>& stiffeners);
    static double calcShearResistance(const std::vector<BoltRow*>& rows);
    // Shear of the column web panel: Mb,face / z - (Vc,above + Vc,below) / 2.
    static double calcColumnWebShear(Forces const* beamForces, Forces const* columnAbove, Forces const* columnBelow,
                                     double z);
    static double calcColumnWebShearResistance(Column const* column, WebPlate const* webPlate,
                                               const std::vector<HStiffener*>& stiffeners, Beam const* beam,
                                               Haunch const* haunch);
    static double calcColumnWebBEff(Column const* column, Beam const* beam, EndPlate const* endPlate);
    static double calcColumnWebPressureResistance(double& beff, Forces const* columnAbove, Forces const* columnBelow,
                                                  Column const* column, Beam const* beam, EndPlate const* endPlate,
                                                  WebPlate const* webPlate);
    // A stiffener at the compression flange with its strip of column web, as a strut.
    static double calcCompressionStiffenerResistance(HStiffener const* stiffener, Column const* column);
    static double calcBeamWebPressureResistance(Beam const* beam, Haunch const* haunch, Forces const* beamForces);
    static double calcBeamWebPressureHaunchResistance(Beam const* beam, Haunch const* haunch,
                                                      Forces const* beamForces);
    static double calcBeamWebPressureHaunch(Haunch const* haunch, double fc);
    static bool checkBolts(EndPlate const* endPlate, Column const* column, Forces const* beamForces,
                           std::vector<BoltRow*>& rows);

    // Stiffeners at the beam flanges.
    static bool isInDistance(double a, double b);
    static void getFlangeStiffener(HStiffener*& upper, HStiffener*& lower, const std::vector<HStiffener*>& stiffeners,
                                   Beam const* beam, Haunch const* haunch);
    static HStiffener* getUpperFlangeStiffener(const std::vector<HStiffener*>& stiffeners, Beam const* beam);
    static HStiffener* getLowerFlangeStiffener(const std::vector<HStiffener*>& stiffeners, Beam const* beam,
                                               Haunch const* haunch);

    // Welds of the end plate.
    static void checkEndPlateWeld(EndPlate* endPlate, Beam const* beam, Forces const* beamForces);
    static double weldTooSmall(Weld const* weld, double t1, double t2, double t3);

    // Detailing checks of the end-plate side and of the column side.
    static void checkPlausibility(EndPlate* endPlate, Beam const* beam, Haunch* haunch,
                                  const std::vector<BoltRow*>& rows, BaseModel* model);
    static void checkPlausibility(Column* column, Beam const* beam, EndPlate const* endPlate, WebPlate* webPlate,
                                  Haunch const* haunch, BackingPlate* backingPlate,
                                  const std::vector<HStiffener*>& stiffeners, const std::vector<BoltRow*>& rows,
                                  BaseModel* model);
};

#endif
