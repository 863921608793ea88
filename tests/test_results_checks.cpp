// The checks of a variant as values: the clause of each, the line of the result outline that
// shows it, and the variant's verdict, which the colours follow and never lead.

#include "tests/test_results_fixture.h"

#include <map>
#include <set>

#include "model/Document.h"
#include "model/Haunch.h"
#include "model/Result.h"
#include "results/Checker.h"

using CheckValues = UncalculatedVariant;

namespace {

// The clause of EN 1993-1-8 (or the part named) behind each check, and the symbols of its ratio.
struct Expected {
    const char* clause;
    const char* symbols;
};

const std::map<CheckId, Expected> expectedChecks = {
    {CheckId::jointMoment, {"6.2.7.1 (1)", "Msd/Mrd"}},
    {CheckId::beamSection, {"EN 1993-1-1, 6.2.1 (7)", "Msd/Mrd+Nsd/Nrd"}},
    {CheckId::upperColumnSection, {"EN 1993-1-1, 6.2.1 (7)", "Msd/Mrd+Nsd/Nrd"}},
    {CheckId::lowerColumnSection, {"EN 1993-1-1, 6.2.1 (7)", "Msd/Mrd+Nsd/Nrd"}},
    {CheckId::webPanelShear, {"6.2.6.1", "VwpEd/VwpRd"}},
    {CheckId::columnWebCompression, {"6.2.6.2", "FcwcEd/FcwcRd"}},
    {CheckId::compressionStiffener, {"EN 1993-1-5, 9.1", "FcEd/NcsRd"}},
    {CheckId::beamFlangeCompression, {"6.2.6.7", "FcEd/FcfbRd"}},
    {CheckId::haunchCompression, {"6.2.6.7", "Druck (Voute)/Widerstand Druck (Voute)"}},
    {CheckId::webWeld, {"4.5.3", "sqrt(Sigma^2+Tau^2)/fvwd"}},
    {CheckId::flangeWeld, {"4.5.3", "sqrt(Sigma^2+Tau^2)/fvwd"}},
    {CheckId::boltTension, {"3.6.1, Tab. 3.4", "FtEd/FtRd"}},
    {CheckId::boltShear, {"3.6.1, Tab. 3.4", "FvEd/FvRd"}},
    {CheckId::boltBearingColumn, {"3.6.1, Tab. 3.4", "FvEd/FbRd"}},
    {CheckId::boltInteractionColumn, {"3.6.1, Tab. 3.4", "FvEd/FvRd+FtEd/(1.4*FtRd)"}},
    {CheckId::boltBearingBeam, {"3.6.1, Tab. 3.4", "FvEd/FbRd"}},
    {CheckId::boltInteractionBeam, {"3.6.1, Tab. 3.4", "FvEd/FvRd+FtEd/(1.4*FtRd)"}},
};

// The ratio lines of the outline, by their text.
const OutlineLine* lineStartingWith(const Outline& outline, const std::string& start) {
    for (const OutlineLine& line : outline.lines())
        if (line.verdict && line.text.rfind(start, 0) == 0) return &line;
    return nullptr;
}

}  // namespace

TEST_F(CheckValues, EachCheckCarriesItsClauseAndTheLineShowingItTheSame) {
    BoltRow* row = addTwoBoltRow(10, true);
    std::vector<ProfileHole> holes;
    model->lowerColumnProof = new GirderProof(columnForces, column, holes, "Stuetzennachweis unten", nullptr);
    model->haunch = model->counted.haunch = new Haunch(20, 40, 15, 1, 1.5, s235, beam);
    model->insertComponentIntoTree(model->haunch);
    std::set<CheckId> seen;
    // The column web is checked in compression, or a stiffener at the compression flange is.
    for (bool stiffened : {false, true}) {
        SCOPED_TRACE(stiffened ? "stiffened" : "web in compression");
        model->columnWebCompressionChecked = !stiffened;
        model->compressionZoneStiffened = stiffened;
        model->recordChecks();
        const Outline outline = model->result->details();
        for (const Check& c : model->checks()) {
            seen.insert(c.id);
            const Expected& expected = expectedChecks.at(c.id);
            EXPECT_EQ(c.clause, expected.clause) << expected.symbols;
            EXPECT_EQ(c.symbols, expected.symbols);
            const bool ofARow = c.id >= CheckId::boltTension;
            if (ofARow) {
                EXPECT_EQ(c.part, row);
            }
            // Welds and bolts are stated in words; the others show their ratio with the clause.
            if (ofARow || c.id == CheckId::webWeld || c.id == CheckId::flangeWeld) continue;
            const OutlineLine* line = lineStartingWith(outline, c.symbols + " ");
            ASSERT_NE(line, nullptr) << c.symbols;
            EXPECT_EQ(line->clause, expected.clause) << line->text;
        }
    }
    EXPECT_EQ(seen.size(), expectedChecks.size()) << "every kind of check was recorded";
    delete model->lowerColumnProof;
    model->lowerColumnProof = nullptr;
}

TEST_F(CheckValues, TheMomentProofWithAxialForceTakesTheClauseOfTheInteraction) {
    model->withAxialForce = true;
    model->recordChecks();
    const Check* moment = model->check(CheckId::jointMoment);
    ASSERT_NE(moment, nullptr);
    EXPECT_EQ(moment->clause, "6.2.7.1 (3)");
    EXPECT_EQ(moment->symbols, "Msd/Mrd+Nsd/Nrd");
    const Outline outline = model->result->details();
    const OutlineLine* line = lineStartingWith(outline, "Msd/Mrd+Nsd/Nrd = ");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->clause, "6.2.7.1 (3)");
}

// The joints of the examples, read and calculated as the program does.
class VariantVerdict : public ModelTest {
protected:
    OSCBJoint::Model* open(const char* file, std::size_t variant = 0) {
        EXPECT_TRUE(doc.openDoc(example(file)));
        if (!doc.joint() || variant >= doc.joint()->models.size()) return nullptr;
        return static_cast<OSCBJoint::Model*>(doc.joint()->models[variant]);
    }
    Document doc;
};

// A darker red for a failed joint, or a slip that paints a passing one red, changes no verdict: the
// checker's status, its text and the report follow the checks and the findings.
TEST_F(VariantVerdict, DoesNotFollowTheColourOfTheResultItem) {
    struct Case {
        const char* file;
        bool checksFail;  // M / Mj,Rd = 1.001 in the extended end plate
        bool fails;       // the detailing errors fail through their findings alone
    } cases[] = {
        {"extended_endplate_stiffened.xml", true, true},
        {"flush_endplate.xml", false, false},
        {"detailing_errors.xml", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        OSCBJoint::Model* model = open(c.file);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->checksFail(), c.checksFail);
        EXPECT_EQ(model->result->textColour(), c.checksFail ? Component::red : Component::black)
            << "the colour follows the checks";
        const std::string text = Checker::variantText(model);
        EXPECT_EQ(text.find("=== ! Ergebnis\n") != std::string::npos, c.checksFail);

        for (FX::FXColor repainted : {FXRGB(180, 0, 0), Component::red, Component::black}) {
            model->result->setTextColour(repainted);
            EXPECT_EQ(Checker::variantFails(model), c.fails);
            EXPECT_EQ(model->verdict() == Verdict::fails, c.fails);
            EXPECT_EQ(model->checksFail(), c.checksFail);
            EXPECT_EQ(Checker::variantText(model), text);
        }
        // The next calculation paints it again from the checks.
        model->reCalc();
        EXPECT_EQ(model->result->textColour(), c.checksFail ? Component::red : Component::black);
    }
}
