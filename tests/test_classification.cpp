// The joint's classification (EN 1993-1-8 5.2): the stiffness boundaries on both sides in braced and
// unbraced frames, the strength classes, η of the frame model's spring, the rotation capacity rule,
// and the frame data in the joint file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <nlohmann/json.hpp>
#include <memory>

#include "calc/Classification.h"
#include "results/Diagram.h"
#include "results/Spring.h"
#include "files/XMLBlock.h"
#include "tests/test_calc2_fixture.h"

namespace {

using Stiffness = JointClassification::Stiffness;
using Strength = JointClassification::Strength;

TEST(ClassificationRules, BoundariesOfStiffnessAndStrength) {
    // IPE 300, Iy = 8356 cm4, Lb = 6 m: E Ib / Lb = 21000 * 8356 / 600 = 292460 kNcm/rad.
    EXPECT_NEAR(CLASSIFICATION::beamStiffness(8356, 600), 292460, 1e-6);
    EXPECT_EQ(CLASSIFICATION::rigidFactor(true), 8);
    EXPECT_EQ(CLASSIFICATION::rigidFactor(false), 25);
    EXPECT_EQ(CLASSIFICATION::frameStiffnessModifier(), 2);
    const double rigid = 8 * 292460.0, pinned = 0.5 * 292460.0;
    struct Case {
        double sjIni;
        bool rigidAllowed;
        Stiffness expected;
    } cases[] = {
        {rigid, true, Stiffness::rigid},             // at the boundary: rigid
        {rigid * 0.999, true, Stiffness::semiRigid},  // just below
        {rigid * 2, false, Stiffness::semiRigid},     // unbraced with Kb / Kc < 0.1: never rigid
        {pinned, true, Stiffness::pinned},            // at the lower boundary: pinned
        {pinned * 1.001, true, Stiffness::semiRigid},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CLASSIFICATION::stiffnessClass(c.sjIni, rigid, pinned, c.rigidAllowed), c.expected) << c.sjIni;

    // IPE 300 S235: Mpl,Rd = 628.4 * 23.5 = 14767.4 kNcm, its quarter 3691.85.
    struct StrengthCase {
        double mjRd;
        Strength expected;
    } strengths[] = {{14767.4, Strength::fullStrength},
                     {14767.3, Strength::partialStrength},
                     {3691.85, Strength::partialStrength},
                     {3691.8, Strength::pinned}};
    for (const StrengthCase& c : strengths)
        EXPECT_EQ(CLASSIFICATION::strengthClass(c.mjRd, 14767.4), c.expected) << c.mjRd;

    // M20 8.8 in S235: 0.36 * 2 * sqrt(80 / 23.5) = 1.3284 cm; in S355 0.36 * 2 * sqrt(80 / 35.5) = 1.0808.
    EXPECT_NEAR(CLASSIFICATION::rotationThicknessLimit(2.0, 80, 23.5), 1.32844, 1e-5);
    EXPECT_NEAR(CLASSIFICATION::rotationThicknessLimit(2.0, 80, 35.5), 1.08084, 1e-5);
}

class ClassifiedJoint : public Calc2Joint {
protected:
    void SetUp() override {
        Calc2Joint::SetUp();
        makeJoint("IPE300", "HEB300", 8000, 0, 50);
        makeModel(1.2, 40, 15, 2);  // a 12 mm end plate: thin enough for M20 8.8 in S235
        // One tension row, governed by its own T-stubs, and a shear row.
        addRow(8);
        addRow(-8, 4.5, nullptr, false);
    }
    const JointClassification& classify() {
        model->calc();
        return model->classification;
    }
};

TEST_F(ClassifiedJoint, StiffnessClassJustAtEitherSideOfTheRigidBoundary) {
    const JointClassification& none = classify();
    EXPECT_EQ(none.stiffness, Stiffness::unknown);
    const double sjIni = model->sjIni;
    ASSERT_GT(sjIni, 0);
    // The span at which Sj,ini is exactly 8 E Ib / Lb: Lb = 8 * 21000 * 8356 / Sj,ini. A span 1 %
    // longer makes the joint rigid, 1 % shorter semi-rigid; in an unbraced frame kb = 25.
    const double lb = 8.0 * 21000 * 8356 / sjIni;
    struct Case {
        double span;
        bool braced;
        double storey;
        Stiffness expected;
        double kbOverKc;
    } cases[] = {
        {lb * 1.01, true, 0, Stiffness::rigid, -1},
        {lb * 0.99, true, 0, Stiffness::semiRigid, -1},
        // Unbraced: 25 / 8 times the span; HEB 300 Ic = 25170: Kb / Kc = (8356 / Lb) / (25170 / Lc), with
        // a storey of 20 m well above 0.1.
        {lb * 25 / 8 * 1.01, false, 2000, Stiffness::rigid, (8356 / (lb * 25 / 8 * 1.01)) / (25170 / 2000.0)},
        {lb * 25 / 8 * 0.99, false, 2000, Stiffness::semiRigid, (8356 / (lb * 25 / 8 * 0.99)) / (25170 / 2000.0)},
        // A storey of 30 cm makes Kb / Kc far below 0.1: not rigid however stiff.
        {lb * 25 / 8 * 1.01, false, 30, Stiffness::semiRigid, (8356 / (lb * 25 / 8 * 1.01)) / (25170 / 30.0)},
        // Without the column's height an unbraced frame's joint is not shown rigid.
        {lb * 25 / 8 * 1.01, false, 0, Stiffness::semiRigid, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span);
        beam->span = c.span;
        beam->braced = c.braced;
        column->storeyHeight = c.storey;
        const JointClassification& got = classify();
        EXPECT_EQ(got.stiffness, c.expected);
        EXPECT_NEAR(got.rigidLimit, (c.braced ? 8.0 : 25.0) * 21000 * 8356 / c.span, 1e-6);
        EXPECT_NEAR(got.pinnedLimit, 0.5 * 21000 * 8356 / c.span, 1e-9);
        EXPECT_NEAR(got.kbOverKc, c.kbOverKc, 1e-12);
    }
    // Sj for the frame model: Sj,ini / 2.
    EXPECT_NEAR(model->classification.sjFrame, sjIni / 2, 1e-9);
}

TEST_F(ClassifiedJoint, RotationCapacityNeedsPlateBendingAndAThinPlate) {
    const JointClassification& thin = classify();
    // The 12 mm plate, S235, under M20 8.8: 1.2 <= 1.3284. The rows must be governed by the plate or
    // the column flange in bending.
    ASSERT_EQ(model->cutBy, Joint::CutBy::none);
    EXPECT_NEAR(thin.thicknessLimit, 0.36 * 2 * std::sqrt(80 / 23.5), 1e-9);
    EXPECT_EQ(thin.governing.find("Biegung") != std::string::npos, thin.rotationCapacity) << thin.governing;
    EXPECT_TRUE(thin.rotationCapacity) << thin.governing;
    // A 20 mm plate on the HEB 300's 19 mm flange: neither is thin enough.
    endPlate->t = 2.0;
    const JointClassification& thick = classify();
    EXPECT_FALSE(thick.rotationCapacity);
    EXPECT_NEAR(thick.thickness, 2.0, 1e-12);
}

TEST(FrameData, MembersWriteTheirFrameDataOnlyWhenKnownAndReadItBack) {
    Config::clear();
    ASSERT_TRUE(Config::loadFile(NODRIN_SOURCE_DIR "/data/nodrin.cfg"));
    Beam beam(Config::getProfile("IPE300"), Config::getBaseSteel("S235"), Girder::TypeOfProof::plastic, "beam1");
    Column column(Config::getProfile("HEB300"), Config::getBaseSteel("S235"), Girder::TypeOfProof::elastic);
    std::unique_ptr<XMLBlock> plain(beam.getXMLBlock());
    EXPECT_FALSE(plain->existsTag("span"));
    EXPECT_FALSE(plain->existsTag("braced"));
    std::unique_ptr<XMLBlock> plainColumn(column.getXMLBlock());
    EXPECT_FALSE(plainColumn->existsTag("storeyheight"));

    beam.span = 750;
    beam.braced = false;
    column.storeyHeight = 360;
    std::unique_ptr<XMLBlock> framed(beam.getXMLBlock());
    std::unique_ptr<XMLBlock> framedColumn(column.getXMLBlock());
    Beam readBeam(framed.get());
    Column readColumn(framedColumn.get());
    EXPECT_EQ(readBeam.span, 750);
    EXPECT_FALSE(readBeam.braced);
    EXPECT_EQ(readColumn.storeyHeight, 360);
}

}  // namespace

namespace {

TEST_F(ClassifiedJoint, DiagramDrawsTheBoundariesAndTheDesignMoment) {
    classify();
    // Without the span only the design moment of 8000 kNcm is drawn beside the curve.
    std::vector<MPhiCurve> plain = Diagram::curves({model});
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[1].label, "Msd");
    EXPECT_EQ(plain[1].moment, (std::vector<double>{8000, 8000}));

    beam->span = 600;
    classify();
    const std::vector<MPhiCurve> lines = Diagram::curves({model});
    ASSERT_EQ(lines.size(), 4u);
    // Rigid: 8 * 21000 * 8356 / 600 = 2339680 kNcm/rad; pinned: 146230 kNcm/rad, as the lines' slopes.
    EXPECT_EQ(lines[1].label, "starr (Grenze)");
    EXPECT_NEAR(lines[1].moment[1] / lines[1].rotation[1], 2339680, 1e-3);
    EXPECT_EQ(lines[2].label, "gelenkig (Grenze)");
    EXPECT_NEAR(lines[2].moment[1] / lines[2].rotation[1], 146230, 1e-3);
    const std::string picture = Diagram::svg(lines);
    EXPECT_NE(picture.find("starr (Grenze)"), std::string::npos);
    EXPECT_NE(picture.find("gelenkig (Grenze)"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(ClassifiedJoint, SpringTableForFrameProgramsInBothNumberForms) {
    beam->span = 600;
    classify();
    const std::string point = Spring::csv(*joint);
    const std::string comma = Spring::csv(*joint, true);
    // One line per variant: its name, Sj,ini and Sj,ini / 2 in kNm/rad, Mj,Rd in kNm, the classes.
    std::istringstream lines(point);
    std::string header, row;
    std::getline(lines, header);
    std::getline(lines, row);
    EXPECT_EQ(header, "Modell;Sj,ini [kNm/rad];Sj Tragwerksberechnung [kNm/rad];Mj,Rd [kNm];Steifigkeit;Tragfaehigkeit");
    std::vector<std::string> cells;
    std::stringstream split(row);
    for (std::string cell; std::getline(split, cell, ';');) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 6u) << row;
    EXPECT_EQ(cells[0], "\"A\"");
    // Ten significant digits.
    EXPECT_NEAR(std::stod(cells[1]), model->sjIni / 100, 1e-9 * model->sjIni);
    EXPECT_NEAR(std::stod(cells[2]), model->sjIni / 200, 1e-9 * model->sjIni);
    EXPECT_NEAR(std::stod(cells[3]), model->mjRd / 100, 1e-9 * model->mjRd);
    EXPECT_EQ(cells[4], JointClassification::stiffnessText(model->classification.stiffness));
    // The 22 points of the curve follow, and the decimal comma changes nothing but the separator.
    EXPECT_EQ(std::count(point.begin(), point.end(), '\n'), 1 + 1 + 1 + 1 + 22);
    std::string converted = comma;
    std::replace(converted.begin(), converted.end(), ',', '.');
    std::string original = point;
    // Headers hold commas of their own ("Sj,ini"): compare with both turned into points.
    std::replace(original.begin(), original.end(), ',', '.');
    EXPECT_EQ(converted, original);
    EXPECT_NE(comma.find(','), std::string::npos);
    const nlohmann::json parsed = nlohmann::json::parse(Spring::json(*joint));
    EXPECT_NEAR(parsed["variants"][0]["sjFrame"].get<double>(), model->sjIni / 200, 1e-9);
    EXPECT_EQ(parsed["variants"][0]["rotation"].size(), 22u);
}

}  // namespace
