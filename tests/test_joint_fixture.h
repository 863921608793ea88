#ifndef NODRIN_TEST_JOINT_FIXTURE_H
#define NODRIN_TEST_JOINT_FIXTURE_H

// The joint the tests of the calculation, the model and the result trees start from: an IPE 300
// beam on a HEB 300 column, both S235, from the shipped catalogue, with the catalogue records the
// tests build their parts from. Each test makes the joint with the forces it needs and adds a
// variant and its parts; the fixture frees what was made.

#include <gtest/gtest.h>

#include <string>

#include "files/BaseSteel.h"
#include "files/Bolt.h"
#include "files/BoltSteel.h"
#include "files/Config.h"
#include "files/Profile.h"
#include "model/EndPlate.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/OSCBJoint.h"
#include "tests/test_model_fixture.h"

// Public, so that tables of cases can build on it.
class JointTest : public ModelTest {
public:
    void SetUp() override {
        s235 = Config::getBaseSteel("S235");
        s275 = Config::getBaseSteel("S275");
        s355 = Config::getBaseSteel("S355");
        s420 = Config::getBaseSteel("S420");
        s460 = Config::getBaseSteel("S460");
        grade88 = Config::getBoltSteel("(8.8)");
        grade109 = Config::getBoltSteel("(10.9)");
        m12 = Config::getBold("M12");
        m20 = Config::getBold("M20");
        m24 = Config::getBold("M24");
        ipe300 = Config::getProfile("IPE300");
        heb300 = Config::getProfile("HEB300");
        ASSERT_TRUE(s235 && s275 && s355 && s420 && s460 && grade88 && grade109 && m12 && m20 && m24 && ipe300 &&
                    heb300);
    }

    void TearDown() override {
        // The trees free members, forces, variants and parts; the joint frees only its list.
        ModelTest::TearDown();
        delete joint;
        joint = nullptr;
    }

    // The members, their forces (moment, normal and shear force of the beam and of the column) and
    // the joint.
    void makeJoint(const char* beamProfile = "IPE300", const char* columnProfile = "HEB300", double msd = 0,
                   double nsd = 0, double vsd = 0, double columnMsd = 0, double columnNsd = 0,
                   double columnVsd = 0, Girder::TypeOfProof beamTypeofproof = Girder::TypeOfProof::elastic) {
        Profile const* bp = Config::getProfile(beamProfile);
        Profile const* cp = Config::getProfile(columnProfile);
        ASSERT_TRUE(bp && cp);
        beam = new Beam(bp, s235, beamTypeofproof, "beam1");
        column = new Column(cp, s235, Girder::TypeOfProof::elastic);
        beamForces = new Forces(msd, nsd, vsd, cp->height(), "Traeger", "beam1");
        columnForces = new Forces(columnMsd, columnNsd, columnVsd, bp->height(), "Stuetze", "column");
        joint = new OSCBJoint(beam, column, beamForces, columnForces);
    }

    // A variant "A" with an S235 end plate of thickness t, height h, width b, centred at posz, and its welds.
    void makeModel(double t = 2.0, double h = 40.0, double b = 15.0, double posz = 2.0, double webweld = 0.4,
                   double flangeweld = 0.6) {
        if (!joint) makeJoint();
        endPlate = new EndPlate(t, h, b, posz, webweld, flangeweld, s235, "endplate1");
        model = new OSCBJoint::Model("A", endPlate, beam, column, joint);
        joint->models.push_back(model);
        model->buildTree(nullptr);
    }

    BaseSteel const* s235 = nullptr;
    BaseSteel const* s275 = nullptr;
    BaseSteel const* s355 = nullptr;
    BaseSteel const* s420 = nullptr;
    BaseSteel const* s460 = nullptr;
    BoltSteel const* grade88 = nullptr;
    BoltSteel const* grade109 = nullptr;
    Bolt const* m12 = nullptr;
    Bolt const* m20 = nullptr;
    Bolt const* m24 = nullptr;
    Profile const* ipe300 = nullptr;
    Profile const* heb300 = nullptr;

    Beam* beam = nullptr;
    Column* column = nullptr;
    Forces* beamForces = nullptr;
    Forces* columnForces = nullptr;
    OSCBJoint* joint = nullptr;
    EndPlate* endPlate = nullptr;
    OSCBJoint::Model* model = nullptr;
};

#endif
