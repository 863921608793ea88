#ifndef NODRIN_TEST_CALC1_FIXTURE_H
#define NODRIN_TEST_CALC1_FIXTURE_H

// Parts of a typical extended end-plate joint for the tests of the part formulas, the T-stubs and
// the proofs: the members of the shared IPE 300 / HEB 300 joint, S235, M20 bolts of grade 10.9,
// built directly without a joint or a model variant. Each test adds what it needs; the fixture frees it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/BackingPlate.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/WebPlate.h"
#include "model/Weld.h"
#include "tests/test_joint_fixture.h"

namespace calc1 {

const double pi = 3.14159265358979323846;

class Calc1Parts : public JointTest {
protected:
    void TearDown() override {
        for (BoltRow* row : rowStore) delete row;
        for (Component* c : partStore) delete c;
        JointTest::TearDown();
    }

    template <class T>
    T* keep(T* part) {
        partStore.push_back(part);
        return part;
    }

    Beam* makeBeam(Profile const* profile = nullptr, Girder::TypeOfProof typeofproof = Girder::TypeOfProof::elastic) {
        return keep(new Beam(profile ? profile : ipe300, s235, typeofproof, "beam1"));
    }
    Column* makeColumn(Profile const* profile = nullptr, Girder::TypeOfProof typeofproof = Girder::TypeOfProof::elastic) {
        return keep(new Column(profile ? profile : heb300, s235, typeofproof));
    }
    // End plate 20 mm, 400 mm high from z = -175 to 225 mm, 160 mm wide, web weld 4 mm, flange weld 6 mm.
    EndPlate* makeEndPlate(double t = 2.0, double h = 40.0, double b = 16.0, double posz = 2.5,
                           double webweld = 0.4, double flangeweld = 0.6) {
        return keep(new EndPlate(t, h, b, posz, webweld, flangeweld, s235, "endplate1"));
    }
    // A row of M20 10.9 with the bolts 50 mm from the web centre line and 2 mm clearance.
    TwoBoltRow* twoBoltRow(double posz, double posy1 = 5.0, Bolt const* bolt = nullptr, bool bendingmoment = true) {
        auto* row = new TwoBoltRow(grade109, bolt ? bolt : m20, posz, posy1, bendingmoment, 0.2, nullptr);
        rowStore.push_back(row);
        return row;
    }
    FourBoltRow* fourBoltRow(double posz, double posy1, double posy2, bool bendingmoment = true) {
        auto* row = new FourBoltRow(grade109, m20, posz, posy1, posy2, bendingmoment, 0.2, nullptr);
        rowStore.push_back(row);
        return row;
    }

    // The rows as the model holds them after sorting: highest first, numbered from 0.
    static std::vector<BoltRow*> sorted(std::vector<BoltRow*> rows) {
        std::stable_sort(rows.begin(), rows.end(), [](BoltRow const* a, BoltRow const* b) { return a->posz > b->posz; });
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i]->rowIndex = static_cast<int>(i);
            rows[i]->resetStiffnessValues();
        }
        return rows;
    }

private:
    std::vector<BoltRow*> rowStore;
    std::vector<Component*> partStore;
};

}  // namespace calc1

#endif
