#ifndef NODRIN_TEST_CALC2_FIXTURE_H
#define NODRIN_TEST_CALC2_FIXTURE_H

// The joint for the tests of the joint calculation: the shared IPE 300 / HEB 300 joint and one
// variant to which each test adds its rows and parts.

#include <string>
#include <vector>

#include "app/LTree.h"
#include "model/BackingPlate.h"
#include "model/BoltRow.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/WebPlate.h"
#include "model/Weld.h"
#include "model/Workspace.h"
#include "tests/test_joint_fixture.h"

// The joint of the shared fixture with helpers that add rows and parts to its variant.
class Calc2Joint : public JointTest {
public:
    TwoBoltRow* addRow(double posz, double posy1 = 4.5, Bolt const* bolt = nullptr, bool bendingmoment = true,
                       double holediff = 0.2) {
        auto* row = new TwoBoltRow(grade88, bolt ? bolt : m20, posz, posy1, bendingmoment, holediff, model);
        model->rows.push_back(row);
        model->insertComponentIntoTree(row);
        return row;
    }

    FourBoltRow* addFourBoltRow(double posz, double posy1, double posy2, bool bendingmoment = true,
                                double holediff = 0.2) {
        auto* row = new FourBoltRow(grade88, m20, posz, posy1, posy2, bendingmoment, holediff, model);
        model->rows.push_back(row);
        model->insertComponentIntoTree(row);
        return row;
    }

    HStiffener* addStiffener(double posz, double t = 1.0, double b = 10.0, double weld = 0.5,
                             BaseSteel const* steel = nullptr) {
        auto* s = new HStiffener(t, b, posz, weld, steel ? steel : s235, beam, column);
        model->stiffeners.push_back(s);
        model->insertComponentIntoTree(s);
        return s;
    }

    Haunch* addHaunch(double h, double w, double b = 15.0, double tw = 0.8, double tf = 1.2) {
        model->haunch = new Haunch(h, w, b, tw, tf, s235, beam);
        model->insertComponentIntoTree(model->haunch);
        return model->haunch;
    }

    BackingPlate* addBackingPlate(double t, double h, double posz) {
        model->backingPlate = new BackingPlate(t, h, posz, s235);
        model->insertComponentIntoTree(model->backingPlate);
        return model->backingPlate;
    }

    WebPlate* addWebPlate(WebPlate::Position position, double t, double posz, double h, double weld) {
        model->webPlate = new WebPlate(position, t, posz, h, weld, s235, column);
        model->insertComponentIntoTree(model->webPlate);
        return model->webPlate;
    }

    // The findings of the variant with this title, as "text" or "text (Warnung)".
    std::vector<std::string> findings(const std::string& title) const {
        std::vector<std::string> out;
        for (const JointError& e : model->errors())
            if (e.title == title) out.push_back(e.isError ? e.text : e.text + " (Warnung)");
        return out;
    }
};

#endif
