#ifndef NODRIN_DIALOGNEWWIZARD_H
#define NODRIN_DIALOGNEWWIZARD_H

// "Neuer Knoten": the two pages that ask for the joint type, then the column and the beam with their
// steel grades, profiles, types of proof and internal forces.

#include <fx.h>

#include "dialogs/NumberInput.h"
#include "model/NewJoint.h"

class OSCBJoint;

class DialogNewWizard : public FX::FXWizard {
    FXDECLARE(DialogNewWizard)
protected:
    DialogNewWizard() {}

public:
    explicit DialogNewWizard(FX::FXWindow* owner);

    // The choices of the second page.
    NewJoint choices() const;
    // The joint of the choices, owned by the caller; none unless the one-sided joint is chosen.
    OSCBJoint* newJoint() const;
    // The choices can make a joint: the one-sided type, and steel and profile for both members.
    bool complete() const;

    // Finishing needs a steel grade and a profile in every box.
    long onUpdFinish(FX::FXObject*, FX::FXSelector, void*);
    long onCmdFinish(FX::FXObject*, FX::FXSelector, void*);

    // The controls of one member's group box.
    struct MemberControls {
        FX::FXComboBox* steel = nullptr;
        FX::FXComboBox* profile = nullptr;
        FX::FXRadioButton* elastic = nullptr;
        FX::FXRadioButton* plastic = nullptr;
        NumberField* vsd = nullptr;
        NumberField* msd = nullptr;
        NumberField* nsd = nullptr;
        FX::FXSpinner* length = nullptr;        // span or storey height (mm), 0 when not known
        FX::FXCheckButton* braced = nullptr;    // the beam's only
    };
    FX::FXRadioButton* jointTypeButtons[3] = {};
    MemberControls column;
    MemberControls beam;

private:
    void buildMember(FX::FXComposite* page, const char* title, MemberControls& controls, FX::FXDataTarget& proof);
    NewJoint::Member member(const MemberControls& controls, int proof) const;

    FX::FXint jointType = 0;
    FX::FXint columnProof = 0;  // 0 elastic, 1 plastic
    FX::FXint beamProof = 0;
    FX::FXDataTarget jointTypeTarget;
    FX::FXDataTarget columnProofTarget;
    FX::FXDataTarget beamProofTarget;
};

#endif
