#ifndef NODRIN_DIALOGBOLTROW_H
#define NODRIN_DIALOGBOLTROW_H

// "Neue Schraubenreihe" / "Schraubenreihe aendern": a row of two or four bolts, its bolt size,
// grade, hole clearance, height and distances from the beam web.

#include "dialogs/PartDialog.h"

class BoltRow;
class Bolt;
class BoltSteel;

class DialogBoltRow : public PartDialog {
    FXDECLARE(DialogBoltRow)
protected:
    DialogBoltRow() {}

public:
    enum { ID_RADIO = PartDialog::ID_LAST, ID_LAST };

    // row: in mode Change the row to change, in mode New the row to start from (the variant's last)
    // or none. model: the variant; none takes the row's own.
    DialogBoltRow(FX::FXWindow* owner, BoltRow* row, PartDialog::Mode mode, BaseModel* model);

    long onChange(FX::FXObject*, FX::FXSelector, void*) override;
    long onAccept(FX::FXObject*, FX::FXSelector, void*) override;
    // The two count buttons.
    long onRadio(FX::FXObject*, FX::FXSelector, void*);

    FX::FXComboBox* boltBox = nullptr;       // "Durchmesser"
    FX::FXComboBox* gradeBox = nullptr;      // "Stahlguete"
    FX::FXComboBox* clearanceBox = nullptr;  // "Lochspiel"
    FX::FXSpinner* zSpinner = nullptr;
    FX::FXSpinner* y1Spinner = nullptr;
    FX::FXSpinner* y2Spinner = nullptr;
    FX::FXRadioButton* twoBoltsButton = nullptr;
    FX::FXRadioButton* fourBoltsButton = nullptr;
    FX::FXCheckButton* momentButton = nullptr;  // "Momentenuebertragung"

private:
    // The values of the controls, y1 <= y2 for four bolts.
    struct Values {
        BoltSteel const* grade;
        Bolt const* bolt;
        double holediff;
        double posz;
        double y1;
        double y2;
        bool fourBolts;
        bool bendingmoment;
    };
    Values values() const;
    BoltRow* rowOf(const Values& v) const;

    BoltRow* row = nullptr;  // not owned: the row changed, or the template of a new one
    // A stored clearance that none of the offered entries is; kept unless another entry is chosen.
    double otherClearance = 0;
};

#endif
