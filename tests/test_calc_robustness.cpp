// Variants that no dialog would make but the model can hold: the calculation neither crashes nor
// yields a number that is none or a negative resistance.

#include <cmath>
#include <string>

#include "calc/TStub.h"
#include "test_calc2_fixture.h"

namespace {

class CalcRobustness : public Calc2Joint {
protected:
    // Every T-stub resistance (the detail tree shows each mode's) and the joint's moment
    // resistance are numbers, none below zero.
    void expectSoundResistances() const {
        for (const auto* list : {&model->columnTStubs, &model->endPlateTStubs}) {
            for (const TStub* t : *list) {
                for (double resistance : {t->ftRd, t->ftRd1, t->ftRd2, t->ftRd3}) {
                    EXPECT_TRUE(std::isfinite(resistance)) << resistance;
                    EXPECT_GE(resistance, 0);
                }
            }
        }
        EXPECT_TRUE(std::isfinite(model->mjRd)) << model->mjRd;
        EXPECT_GE(model->mjRd, 0);
    }
};

// The nearest-stiffener search once answered "no stiffener" for a row a million centimetres
// away from every stiffener face, and the column T-stub then used the stiffener all the same.
TEST_F(CalcRobustness, StiffenerFarFromEveryRow) {
    for (int tensionRows : {1, 2, 3}) {
        SCOPED_TRACE(tensionRows);
        makeModel();
        for (int i = 0; i < tensionRows; ++i) addRow(11.0 - 8.0 * i);
        addStiffener(2.0e6);
        model->calc();
        EXPECT_FALSE(model->columnTStubs.empty());
        expectSoundResistances();
        TearDown();
    }
}

// Beyond the most rows a variant may hold, the groups are not formed at all.
TEST_F(CalcRobustness, MoreRowsThanAllowedGetAFindingInsteadOfGroups) {
    makeModel(2.0, 200.0);
    for (std::size_t i = 0; i <= maxBoltRows; ++i) addRow(90.0 - 8.0 * static_cast<double>(i));
    model->calc();
    EXPECT_TRUE(model->columnTStubs.empty());
    EXPECT_TRUE(model->endPlateTStubs.empty());
    EXPECT_EQ(findings("Schraubenreihen"),
              std::vector<std::string>{"Mehr als 20 Schraubenreihen in einer Variante sind nicht moeglich"});
}

}  // namespace
