// Members, plates, bolt rows and forces: their constructors, copies, file elements and geometry.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "files/FileError.h"
#include "files/Profile.h"
#include "files/XMLBlock.h"
#include "model/BackingPlate.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/WebPlate.h"
#include "model/Weld.h"
#include "test_model_fixture.h"

namespace {

// Haunch angles come back in radians and are compared with fractions of this value.
const double pi = 3.14159265358979323846;

// An empty fixture: these tests need only the catalogue that ModelTest loads and the model tree it
// clears after each test.
class ModelParts : public ModelTest {};

TEST_F(ModelParts, TypeOfProofTexts) {
    using P = Girder::TypeOfProof;
    struct Case {
        const char* text;
        P value;
    };
    // Only the exact text "plastic" is the plastic proof; anything else reads as elastic.
    const Case cases[] = {{"plastic", P::plastic}, {"elastic", P::elastic}, {"Plastic", P::elastic},
                          {"", P::elastic},        {"plastic ", P::elastic}};
    // A read value is compared through the text typeofProof writes for it, so a failure shows two
    // readable words; the capitalised, empty and trailing-blank cases all land on elastic.
    for (const Case& c : cases)
        EXPECT_EQ(Girder::typeofProof(Girder::typeOfProof(c.text)), Girder::typeofProof(c.value)) << "'" << c.text << "'";
    EXPECT_STREQ(Girder::typeofProof(P::plastic), "plastic");
    EXPECT_STREQ(Girder::typeofProof(P::elastic), "elastic");

    // A beam made elastic writes the same word under typeofproof that typeOfProof reads back, so a
    // file round trip keeps the proof.
    Beam beam(Config::getProfile("IPE300"), Config::getBaseSteel("S235"), P::elastic, "beam1");
    std::unique_ptr<XMLBlock> block(beam.getXMLBlock());
    EXPECT_STREQ(block->cTag("typeofproof"), "elastic");
}

TEST_F(ModelParts, HolesOfTheBoltsInTheColumnFlange) {
    // Here 56 is 14 times the area 4, and i() without an argument agrees with i(0).
    ProfileHole hole(14, 2, 2);
    EXPECT_DOUBLE_EQ(hole.area, 4);
    EXPECT_DOUBLE_EQ(hole.s(), 56);
    EXPECT_DOUBLE_EQ(hole.i(0), hole.i());

    Profile const* ipe = Config::getProfile("IPE300");
    BoltSteel const* grade = Config::getBoltSteel("(10.9)");
    Bolt const* m20 = Config::getBold("M20");
    TwoBoltRow two(grade, m20, 10, 6, true, 0.2, nullptr);
    FourBoltRow four(grade, m20, 10, 5, 11, true, 0.2, nullptr);
    // Both row kinds must give one hole per bolt, each at the upper flange's centre with the
    // flange's thickness; d0 is 2.2 with 0.2 passed to the constructor here, and 2.3 with a
    // holediff of 0.3 in the rows read from file below.
    for (BoltRow const* row : std::vector<BoltRow const*>{&two, &four}) {
        std::vector<ProfileHole> holes;
        row->getProfileHoles(holes, ipe);
        ASSERT_EQ(static_cast<int>(holes.size()), row->numberOfBolts());
        for (const ProfileHole& h : holes) {
            EXPECT_DOUBLE_EQ(h.d0, 2.2);
            EXPECT_DOUBLE_EQ(h.z, ipe->upperFlangeCenter());
            EXPECT_DOUBLE_EQ(h.t, ipe->flangeThickness());
        }
    }
}

TEST_F(ModelParts, HaunchAngles) {
    // A haunch of no length stands upright; one as long as it is deep lies at 45 degrees.
    Haunch upright(10, 0, 18, 0.86, 1.4, nullptr, nullptr);
    // A haunch of zero length: its overall width is half of 1.4, and its overall height is only
    // required to exceed 1e15 instead of matching a value.
    EXPECT_DOUBLE_EQ(upright.angle(), pi / 2);
    EXPECT_DOUBLE_EQ(upright.angleDegree(), 90);
    EXPECT_DOUBLE_EQ(upright.widthAll(), 0.7);
    EXPECT_GT(upright.heightAll(), 1e15);

    Haunch even(10, 10, 18, 0.86, 1.4, nullptr, nullptr);
    // At 45 degrees the overall height and width grow by the same amount beyond h and w, and sS is
    // 1.4 times sin 45 degrees, that is 1.4 · sqrt(0.5).
    EXPECT_DOUBLE_EQ(even.angle(), pi / 4);
    EXPECT_NEAR(even.angleDegree(), 45, 1e-12);
    EXPECT_NEAR(even.heightAll() - even.h, even.widthAll() - even.w, 1e-12);
    EXPECT_NEAR(even.sS(), 1.4 * std::sqrt(0.5), 1e-12);
}

TEST_F(ModelParts, BackingPlateCoversRowsStrictlyBetweenItsEdges) {
    BackingPlate plate(1.5, 10, 20, nullptr);  // from z = 15 to z = 25
    struct Case {
        double posz;
        bool covered;
    };
    const Case cases[] = {{15, false}, {25, false}, {20, true}, {15.01, true}, {24.99, true}, {14.9, false},
                          {25.1, false}};
    // Only a posz strictly between the edges counts: 15 and 25 give false, 15.01 and 24.99 true.
    // The rows have no steel or bolt, which isRow does without here.
    for (const Case& c : cases) {
        TwoBoltRow row(nullptr, nullptr, c.posz, 6, true, 0.2, nullptr);
        EXPECT_EQ(plate.isRow(&row), c.covered) << c.posz;
    }
}

TEST_F(ModelParts, CopiesHaveTheirOwnWelds) {
    BaseSteel const* steel = Config::getBaseSteel("S235");
    EndPlate plate(2, 40, 20, 2, 0.4, 0.6, steel, "endplate1");
    EndPlate plateCopy(plate);
    // Changing the copies' welds must leave the original at 0.6 and 0.4, so each copy holds welds
    // of its own instead of sharing them.
    plateCopy.flangeweld->thickness = 0.9;
    plateCopy.webweld->thickness = 0.8;
    EXPECT_NE(plateCopy.flangeweld, plate.flangeweld);
    EXPECT_DOUBLE_EQ(plate.flangeweld->thickness, 0.6);
    EXPECT_DOUBLE_EQ(plate.webweld->thickness, 0.4);
    // The end plate's flange weld is two-sided and the stiffener's weld below is not, and the
    // copies keep that.
    EXPECT_TRUE(plateCopy.flangeweld->twoSided());
    EXPECT_EQ(plateCopy.elementName, "endplate1");
    // The edges 22 and -18 lie 40 apart, the plate's second argument.
    EXPECT_DOUBLE_EQ(plate.lowerEdge(), -18);
    EXPECT_DOUBLE_EQ(plate.upperEdge(), 22);

    HStiffener stiffener(1.2, 14, 14.5, 0.4, steel, nullptr, nullptr);
    HStiffener stiffenerCopy(stiffener);
    stiffenerCopy.weld->thickness = 0.7;
    EXPECT_DOUBLE_EQ(stiffener.weld->thickness, 0.4);
    EXPECT_FALSE(stiffenerCopy.weld->twoSided());

    WebPlate web(WebPlate::Position::back, 1.2, 0, 60, 0.5, steel, nullptr);
    WebPlate webCopy(web);
    webCopy.weld->thickness = 0.7;
    EXPECT_DOUBLE_EQ(web.weld->thickness, 0.5);
    // The web plate's copy keeps its position along with a weld of its own.
    EXPECT_EQ(webCopy.position, WebPlate::Position::back);
}

TEST_F(ModelParts, ForcesAtTheCut) {
    XMLBlock block("beam1");
    block.addTag("msd", new XMLBlock::FValue(10000));
    block.addTag("vsd", new XMLBlock::FValue(100));
    block.addTag("nsd", new XMLBlock::IValue(-20));  // an integer text reads as a real
    // Both cut moments fit msd minus vsd times half the distance: 10000 − 100 · 30 / 2 = 8500 here
    // and 10000 − 100 · 20 / 2 = 9000 for the shifted forces, which also take the name of those
    // they are made from.
    Forces read(&block, 30, "Traeger");
    EXPECT_DOUBLE_EQ(read.msdCut, 8500);
    EXPECT_DOUBLE_EQ(read.vsdCut, 100);
    EXPECT_DOUBLE_EQ(read.nsdCut, -20);
    EXPECT_EQ(read.elementName, "beam1");
    EXPECT_EQ(read.name(), "Traeger");

    Forces shifted(&read, 20);
    EXPECT_DOUBLE_EQ(shifted.msdCut, 9000);
    EXPECT_EQ(shifted.name(), "Traeger");

    // recalc(0) puts the cut at the moment itself; a copy then keeps distance 0 and msdCut 10000
    // but not the element name, which stays empty.
    read.recalc(0);
    EXPECT_DOUBLE_EQ(read.msdCut, read.msd);

    Forces copy(read);
    EXPECT_DOUBLE_EQ(copy.distance, 0);
    EXPECT_DOUBLE_EQ(copy.msdCut, 10000);
    EXPECT_TRUE(copy.elementName.empty());
}

TEST_F(ModelParts, WebPlatePositionInTheFile) {
    struct Case {
        const char* text;
        WebPlate::Position position;
        const char* written;
    };
    using W = WebPlate::Position;
    const Case cases[] = {{"front", W::front, "front"},    {"back", W::back, "back"},
                          {"both", W::bothSides, "both"},  {"Both", W::bothSides, "both"},
                          {"left", W::bothSides, "both"},  {nullptr, W::bothSides, "both"}};
    // Every text but front and back, also a capitalised one or a missing tag, reads as bothSides
    // and is written back as both; posy is written as 0 whatever the file held.
    for (const Case& c : cases) {
        XMLBlock block("webplate");
        block.addTag("material", new XMLBlock::CValue("S235"));
        block.addTag("t", new XMLBlock::FValue(1.2));
        block.addTag("h", new XMLBlock::FValue(20));
        block.addTag("posy", new XMLBlock::FValue(3.5));  // not a position the plate keeps
        if (c.text) block.addTag("position", new XMLBlock::CValue(c.text));
        WebPlate plate(&block, nullptr);
        EXPECT_EQ(plate.position, c.position) << (c.text ? c.text : "(none)");
        std::unique_ptr<XMLBlock> written(plate.getXMLBlock());
        EXPECT_STREQ(written->cTag("position"), c.written);
        EXPECT_DOUBLE_EQ(written->fTag("posy"), 0);
    }
}

TEST_F(ModelParts, RowsReadFromTheirElements) {
    // Each element is owned by a unique_ptr, so it is freed also when rowFactory throws; only the
    // number of bolts differs between them.
    auto rowElement = [](int numbers) {
        auto* block = new XMLBlock("boltrow");
        block->addTag("material", new XMLBlock::CValue("(8.8)"));
        block->addTag("bolt", new XMLBlock::CValue("M20"));
        block->addTag("numbers", new XMLBlock::IValue(numbers));
        block->addTag("posz", new XMLBlock::FValue(12.5));
        block->addTag("posy1", new XMLBlock::FValue(5.5));
        block->addTag("posy2", new XMLBlock::FValue(11));
        block->addTag("bendingmoment", new XMLBlock::IValue(0));
        block->addTag("holediff", new XMLBlock::FValue(0.3));
        return std::unique_ptr<XMLBlock>(block);
    };
    // A row of any other number of bolts refuses the file instead of vanishing from it.
    for (int numbers : {0, 1, 3, 6, -1}) EXPECT_THROW(rowFactory(rowElement(numbers).get(), nullptr), FileError);

    std::unique_ptr<BoltRow> two(rowFactory(rowElement(2).get(), nullptr));
    ASSERT_NE(dynamic_cast<TwoBoltRow*>(two.get()), nullptr);
    // A bendingmoment of 0 reads as false, and a two-bolt row's posY is its posy1 of 5.5.
    EXPECT_FALSE(two->bendingmoment);
    EXPECT_DOUBLE_EQ(two->posY(), 5.5);
    EXPECT_DOUBLE_EQ(two->d0(), 2.3);

    std::unique_ptr<BoltRow> four(rowFactory(rowElement(4).get(), nullptr));
    auto* fourBolts = dynamic_cast<FourBoltRow*>(four.get());
    ASSERT_NE(fourBolts, nullptr);
    EXPECT_DOUBLE_EQ(fourBolts->posy1, 5.5);
    EXPECT_DOUBLE_EQ(fourBolts->posy2, 11);
    // The four-bolt row writes back its count and both positions, so reading and writing agree.
    std::unique_ptr<XMLBlock> written(four->getXMLBlock());
    EXPECT_EQ(written->iTag("numbers"), 4);
    EXPECT_DOUBLE_EQ(written->fTag("posy2"), 11);
    EXPECT_EQ(written->iTag("bendingmoment"), 0);

    // A copy belongs to the variant it is made for and starts without results.
    four->ftEd = 120;
    std::unique_ptr<BoltRow> copy(four->copy(nullptr));
    EXPECT_DOUBLE_EQ(copy->ftEd, 0);
    EXPECT_DOUBLE_EQ(copy->posz, 12.5);
    EXPECT_EQ(copy->numberOfBolts(), 4);
}

TEST_F(ModelParts, EffectiveLengthsKeepTheSmallest) {
    TwoBoltRow row(nullptr, nullptr, 10, 6, true, 0.2, nullptr);
    // resetStiffnessValues starts each length at 1e9, so the first value set below it is taken;
    // after that only a smaller value replaces it, so 40 after 30 leaves 30.
    row.resetStiffnessValues();
    EXPECT_DOUBLE_EQ(row.leffColumn, 1e9);
    row.setleffColumn(30);
    row.setleffColumn(40);
    row.setleffBeam(25);
    EXPECT_DOUBLE_EQ(row.leffColumn, 30);
    EXPECT_DOUBLE_EQ(row.leffBeam, 25);
    // The qualified call skips TwoBoltRow's posY and reaches the base version, which gives NaN.
    EXPECT_TRUE(std::isnan(static_cast<BoltRow&>(row).BoltRow::posY()));
}

}  // namespace
