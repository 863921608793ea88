#ifndef NODRIN_DIALOGHAUNCH_H
#define NODRIN_DIALOGHAUNCH_H

// "Neue Voute" / "Voute aendern": the haunch under the beam, entered by its axis dimensions or by
// its overall dimensions, each pair derived from the other through the flange's inclination.

#include "dialogs/DialogValues.h"
#include "dialogs/PartDialog.h"

class Haunch;
class Beam;
class BaseSteel;

class DialogHaunch : public PartDialog {
    FXDECLARE(DialogHaunch)
protected:
    DialogHaunch() {}

public:
    enum { ID_FLANGE = PartDialog::ID_LAST, ID_WEB, ID_LAST };

    // haunch: none in mode New.
    DialogHaunch(FX::FXWindow* owner, Haunch* haunch, const Beam* beam, PartDialog::Mode mode, BaseModel* model);

    // Enables the flange's and the web's spinners after their radio buttons; the dialog itself stays.
    void enable() override;

    long onChange(FX::FXObject*, FX::FXSelector, void*) override;
    long onAccept(FX::FXObject*, FX::FXSelector, void*) override;
    long onFlange(FX::FXObject*, FX::FXSelector, void*);
    long onWeb(FX::FXObject*, FX::FXSelector, void*);

    FX::FXComboBox* steelBox = nullptr;
    FX::FXSpinner* widthAxisSpinner = nullptr;   // "Breite (Achse):"
    FX::FXSpinner* widthAllSpinner = nullptr;    // "Gesamtbreite:"
    FX::FXSpinner* heightAxisSpinner = nullptr;  // "Hoehe (Achse):"
    FX::FXSpinner* heightAllSpinner = nullptr;   // "Gesamthoehe:"
    FX::FXSpinner* angleSpinner = nullptr;       // "Winkel:", shown only
    FX::FXRadioButton* flangeFreeButton = nullptr;
    FX::FXSpinner* flangeThicknessSpinner = nullptr;
    FX::FXSpinner* flangeWidthSpinner = nullptr;
    FX::FXRadioButton* flangeBeamButton = nullptr;
    FX::FXRadioButton* webFreeButton = nullptr;
    FX::FXSpinner* webThicknessSpinner = nullptr;
    FX::FXRadioButton* webBeamButton = nullptr;

private:
    DIALOG_VALUES::HaunchDimensions dimensions() const;
    void setDimensions(const DIALOG_VALUES::HaunchDimensions& d);
    // A haunch of the controls' values, placed under the beam for drawing.
    Haunch* haunchOfControls(BaseSteel const* steel) const;

    Haunch* haunch = nullptr;  // not owned; none in mode New
    const Beam* beam = nullptr;
};

#endif
