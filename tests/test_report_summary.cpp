// The report's summary line of a variant: the governing check is the one with the highest ratio,
// with its clause; a variant that fails without a ratio above 1 names why; the row tension that the
// plastic distribution sets to 1 is no check of its own.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "results/ReportSummary.h"
#include "tests/test_results_fixture.h"

namespace {

class SummaryLine : public UncalculatedVariant {
protected:
    void SetUp() override {
        UncalculatedVariant::SetUp();
        upper = addTwoBoltRow(10, true);
        lower = addTwoBoltRow(-10, false);
        upper->rowIndex = 0;
        lower->rowIndex = 1;
        // Every check a little used, none failing; the webs checked.
        model->mnUtilization = 0.30;
        model->vwpUtilization = 0.20;
        model->columnWebCompressionChecked = true;
        model->fcwcUtilization = 0.25;
        model->fcfbUtilization = 0.15;
        model->beamProof->utilization = 0.10;
        model->columnProof->utilization = 0.10;
        model->webWeldOk = model->flangeWeldOk = true;
        // In the moment resistance the tension row carries all it can.
        upper->ftUtilization = 1.0;
        model->mjRd = 9228;
        model->sjIni = 1892150;
    }

    // The summary of the variant's checks as the calculation would record them from its fields.
    ReportSummary::Line summary() {
        model->recordChecks();
        return ReportSummary::of(*model);
    }

    TwoBoltRow* upper = nullptr;
    TwoBoltRow* lower = nullptr;
};

TEST_F(SummaryLine, TheHighestRatioGovernsWithItsClause) {
    struct Case {
        const char* what;
        double OSCBJoint::Model::*field;
        double TwoBoltRow::*rowField;
        double ratio;
        const char* check;
        const char* clause;
    };
    const Case cases[] = {
        {"moment", &OSCBJoint::Model::mnUtilization, nullptr, 0.91, "Moment M{j,Ed}/M{j,Rd}", "6.2.7.1 (1)"},
        {"web panel", &OSCBJoint::Model::vwpUtilization, nullptr, 0.92, "Stuetzenstegfeld auf Schub", "6.2.6.1"},
        {"column web", &OSCBJoint::Model::fcwcUtilization, nullptr, 0.93, "Stuetzensteg auf Druck", "6.2.6.2"},
        {"beam flange", &OSCBJoint::Model::fcfbUtilization, nullptr, 0.94, "Traegerflansch", "6.2.6.7"},
        {"lower row's bearing", nullptr, &TwoBoltRow::bearingUtilizationBeam, 0.95,
         "Reihe 2: Lochleibung Stirnblech", "3.6.1, Tab. 3.4"},
        {"lower row's interaction", nullptr, &TwoBoltRow::interactionColumn, 0.96, "Reihe 2: Zug und Abscheren, Stuetze",
         "3.6.1, Tab. 3.4"},
        {"a failing moment", &OSCBJoint::Model::mnUtilization, nullptr, 1.3, "Moment", "6.2.7.1 (1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double before = c.field ? model->*c.field : lower->*c.rowField;
        if (c.field)
            model->*c.field = c.ratio;
        else
            lower->*c.rowField = c.ratio;
        const ReportSummary::Line line = summary();
        EXPECT_EQ(line.check.rfind(c.check, 0), 0u) << line.check;
        EXPECT_DOUBLE_EQ(line.ratio, c.ratio);
        EXPECT_EQ(line.clause, c.clause);
        if (c.field)
            model->*c.field = before;
        else
            lower->*c.rowField = before;
    }
}

TEST_F(SummaryLine, AxialForceAndMissingResistanceAreNamed) {
    model->withAxialForce = true;
    model->mnUtilization = 0.8;
    ReportSummary::Line line = summary();
    EXPECT_EQ(line.check, "Moment und Normalkraft M{j,Ed}/M{j,Rd} + N{j,Ed}/N{j,Rd}");
    EXPECT_EQ(line.clause, "6.2.7.1 (3)");
    EXPECT_EQ(line.ratioText(), "0.800");

    model->vwpUtilization = std::numeric_limits<double>::infinity();
    line = summary();
    EXPECT_EQ(line.check.rfind("Stuetzenstegfeld auf Schub", 0), 0u);
    EXPECT_EQ(line.ratioText(), "kein Widerstand");
}

// The tension row's ratio of 1 would govern every passing variant; the moment's ratio is its check.
TEST_F(SummaryLine, TheRowTensionOfThePlasticDistributionDoesNotGovern) {
    const ReportSummary::Line line = summary();
    EXPECT_EQ(line.check, "Moment M{j,Ed}/M{j,Rd}");
    EXPECT_DOUBLE_EQ(line.ratio, 0.30);
    EXPECT_FALSE(line.fails);
    EXPECT_DOUBLE_EQ(line.mjRd, 9228);
    EXPECT_DOUBLE_EQ(line.sjIni, 1892150);
}

TEST_F(SummaryLine, AFailureWithoutARatioNamesItsCause) {
    model->webWeldOk = false;
    ReportSummary::Line line = summary();
    EXPECT_TRUE(line.fails);
    EXPECT_EQ(line.check, "Stegnaht: Schweissnahtdicke nicht ausreichend");
    EXPECT_EQ(line.clause, "4.5.3");
    EXPECT_EQ(line.ratioText(), "-");

    model->webWeldOk = true;
    model->addError("Schraubenreihe", "Randabstand zu klein", false, upper);
    EXPECT_FALSE(summary().fails) << "a warning does not fail";
    model->addError("Schraubenreihe", "Lochabstand zu klein", true, upper);
    line = summary();
    EXPECT_TRUE(line.fails);
    EXPECT_EQ(line.check, "Fehler: Schraubenreihe: Lochabstand zu klein");

    // A ratio above 1 is named before the findings.
    model->fcfbUtilization = 1.05;
    line = summary();
    EXPECT_EQ(line.check.rfind("Traegerflansch", 0), 0u);
    EXPECT_EQ(line.ratioText(), "1.050");
}

// The strength class always, the stiffness class where the beam's span made it known.
TEST_F(SummaryLine, TheClassesTheClassificationFound) {
    model->classification.strength = JointClassification::Strength::fullStrength;
    EXPECT_EQ(summary().classification, "volltragfaehig");
    model->classification.stiffness = JointClassification::Stiffness::semiRigid;
    model->classification.strength = JointClassification::Strength::pinned;
    EXPECT_EQ(summary().classification, "verformbar, gelenkig");
    model->classification.stiffness = JointClassification::Stiffness::rigid;
    model->classification.strength = JointClassification::Strength::partialStrength;
    EXPECT_EQ(summary().classification, "starr, teiltragfaehig");
}

}  // namespace
