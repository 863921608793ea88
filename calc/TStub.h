#ifndef NODRIN_TSTUB_H
#define NODRIN_TSTUB_H

// The equivalent T-stub (TStub) of a bolt row or row group, end-plate side or column side.

#include <string>
#include <vector>

namespace FX {
class FXTreeItem;
}
class Beam;
class Column;
class EndPlate;
class WebPlate;
class BackingPlate;
class HStiffener;
class BoltRow;
class BaseSteel;
namespace TSTUB_PRIVATE {
enum class RowType : int;
}

// The equivalent T-stub of one bolt row or a group of consecutive tension rows, on the end-plate
// side or on the column side. Built, computed and judged in its constructor.
class TStub {
public:
    // End-plate side; bfc is the column flange width.
    TStub(Beam const* beam, double bfc, EndPlate const* plate, std::vector<BoltRow*>& allRows,
          std::vector<BoltRow*> group);
    // Column side.
    TStub(Beam const* beam, Column const* column, EndPlate const* plate, const std::vector<HStiffener*>& stiffeners,
          WebPlate const* webPlate, BackingPlate* backingPlate, std::vector<BoltRow*>& allRows,
          std::vector<BoltRow*> group);
    virtual ~TStub() = default;

    double effectiveLength1() const { return leff1; }
    double effectiveLength2() const { return leff2; }
    double circularLength() const { return leffCircular; }
    double minLength() const;

    void setError(const std::string& text, bool fatal);
    bool validStub();
    // The T-stub of the row alone in a list, the first found from the start or from the end; none
    // when the row has none.
    static TStub* singleRow(const std::vector<TStub*>& tstubs, BoltRow const* row, bool fromEnd = false);
    // Marks the T-stub as one without room when its lever or a length is not positive; returns noRoom.
    bool checkRoom(double lever);
    void setFtRd(double x);
    BoltRow* rowByPosition(int i) const;
    int numberOfRows() const { return static_cast<int>(rows.size()); }

    double leff1 = 0;
    double leffCircular = 0;
    double leff2 = 0;
    double ftRd1 = 0;
    double ftRd2 = 0;
    double ftRd3 = 0;
    double ftRd3a = 0;
    double ftRd3b = 0;
    double mpl = 0;
    double mpl2 = 0;
    double ftRd = 0;
    double ftRdWeb = 0;
    std::string error;
    bool fatalError = false;
    bool valid = false;
    FX::FXTreeItem* treeItem = nullptr;  // not owned
    std::vector<BoltRow*> rows;          // not owned
    std::vector<BoltRow*> tensionRows;   // not owned
    BaseSteel const* steel = nullptr;     // of the flange in bending
    BaseSteel const* webSteel = nullptr;  // of the web in tension behind it
    BackingPlate* backingPlate = nullptr;
    void (BoltRow::*setleff)(double) = nullptr;
    double m = 0;
    double e = 0;
    double e1 = 0;
    bool fourBolt = false;  // a row of four bolts, else two
    // The lever a person reads as m: the real distance mx to the beam flange for a four-bolt row on
    // the extension, whose formulas take m as practically infinite for want of a web side.
    double shownLever() const { return extensionLever > 0 ? extensionLever : m; }
    double extensionLever = 0;
    // The bolts leave no lever or no yield line (a weld, root radius or stiffener reaching past them):
    // the T-stub has no lengths and no resistance, and its rows no stiffness on this side.
    bool noRoom = false;

private:
    void buildBoltRows(std::vector<BoltRow*>& allRows);
    bool checkMultipleRowErrors(const std::vector<BoltRow*>& group);
    bool groupBoltCountError(BoltRow const* first);
    void calcTwoBoltSingleRowStub(double e, double e1, double m, double m2, double w, double bp, TSTUB_PRIVATE::RowType type,
                                  BoltRow* row);
    void calcTwoBoltMultipleRowStub(double e, double e1, double m, double m2, double p, TSTUB_PRIVATE::RowType type, BoltRow* row);
    void calcFourBoltSingleRowStub(double mu, double nu, double m, double p, double m2, double bp, TSTUB_PRIVATE::RowType type,
                                   BoltRow* row);
    void calcTwoBoltTensionResistance(double t, double m, double emin, double ew, double sumFtRd, double tw,
                                      double omega, bool checkWeb);
    void calcFourBoltTensionResistance(TSTUB_PRIVATE::RowType type, double t, double e, double m, double p, double m2, double sumFtRd,
                                       double tw, double mu, double nu, double chi, BoltRow* row, double omega,
                                       bool checkWeb);
    void calcEndPlateTStub(Beam const* beam, double bfc, EndPlate const* plate, std::vector<BoltRow*>& allRows);
    void calcColumnTStub(Beam const* beam, Column const* column, EndPlate const* plate,
                         const std::vector<HStiffener*>& stiffeners, WebPlate const* webPlate,
                         std::vector<BoltRow*>& allRows);
};

#endif
