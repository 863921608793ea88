#ifndef NODRIN_TEST_CALC2_FIXTURE_H
#define NODRIN_TEST_CALC2_FIXTURE_H

// A small one-sided joint for the tests of the joint calculation: an IPE 300 beam on a HEB 300
// column, both S235, and one variant to which each test adds its rows and parts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LTree.h"
#include "files/BaseSteel.h"
#include "files/Bolt.h"
#include "files/BoltSteel.h"
#include "files/Config.h"
#include "model/BackingPlate.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/OSCBJoint.h"
#include "model/Profile.h"
#include "model/WebPlate.h"
#include "model/Weld.h"
#include "model/Workspace.h"

// Public, so that tables of cases can build on it.
class Calc2Joint : public ::testing::Test {
public:
    void SetUp() override {
        if (!Config::built) {
            ASSERT_TRUE(Config::loadFile(std::string(NODRIN_SOURCE_DIR) + "/data/nodrin.cfg"));
        }
        s235 = Config::getBaseSteel("S235");
        s355 = Config::getBaseSteel("S355");
        grade88 = Config::getBoltSteel("(8.8)");
        m20 = Config::getBold("M20");
        m12 = Config::getBold("M12");
        ASSERT_TRUE(s235 && s355 && grade88 && m20 && m12);
    }

    void TearDown() override {
        // The tree frees members, forces, variants and parts; the joint frees only its list.
        if (workspace) workspace->modelTree()->clearItems();
        delete joint;
        joint = nullptr;
    }

    // The joint with its forces: beam moment, normal and shear force, and column forces.
    void makeJoint(const char* beamProfile = "IPE300", const char* columnProfile = "HEB300", double msd = 0,
                   double nsd = 0, double vsd = 0, double columnMsd = 0, double columnNsd = 0) {
        Profile const* bp = Config::getProfile(beamProfile);
        Profile const* cp = Config::getProfile(columnProfile);
        ASSERT_TRUE(bp && cp);
        beam = new Beam(bp, s235, 1, "beam1");
        column = new Column(cp, s235, 1);
        beamForces = new Forces(msd, nsd, vsd, cp->height(), "Traeger", "beamforces");
        columnForces = new Forces(columnMsd, columnNsd, 0, bp->height(), "Stuetze", "columnforces");
        joint = new OSCBJoint(beam, column, beamForces, columnForces);
    }

    // A variant with an end plate of thickness t, height h, width b, centred at posz.
    void makeModel(double t = 2.0, double h = 40.0, double b = 15.0, double posz = 2.0, double webweld = 0.4,
                   double flangeweld = 0.6) {
        if (!joint) makeJoint();
        endPlate = new EndPlate(t, h, b, posz, webweld, flangeweld, s235, "endplate1");
        model = new OSCBJoint::Model("A", endPlate, beam, column, joint);
        joint->models.push_back(model);
        model->buildTree(nullptr);
    }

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

    WebPlate* addWebPlate(int position, double t, double posz, double h, double weld) {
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

    BaseSteel const* s235 = nullptr;
    BaseSteel const* s355 = nullptr;
    BoltSteel const* grade88 = nullptr;
    Bolt const* m20 = nullptr;
    Bolt const* m12 = nullptr;
    Beam* beam = nullptr;
    Column* column = nullptr;
    Forces* beamForces = nullptr;
    Forces* columnForces = nullptr;
    OSCBJoint* joint = nullptr;
    EndPlate* endPlate = nullptr;
    OSCBJoint::Model* model = nullptr;
};

#endif
