// The detail trees of the parts, T-stubs and grouping items.

#include "tests/test_results_fixture.h"

#include <limits>

#include "base/Text.h"
#include "calc/TStub.h"
#include "files/BaseSteel.h"
#include "files/Profile.h"
#include "model/WebPlate.h"
#include "model/Weld.h"
#include "model/BoltRowRootItem.h"
#include "model/TStubItem.h"
#include "model/TStubRootItem.h"
#include "model/WeldRootItem.h"

using DetailTree = UncalculatedVariant;

TEST_F(DetailTree, MemberProfileItemStaysCollapsedUnderOpenGroups) {
    show(*beam);
    const OutlineLine* general = shownLine("Allgemeines:");
    const OutlineLine* profile = shownLine("Profil: IPE300");
    const OutlineLine* method = shownLine("Nachweisverfahren:");
    ASSERT_TRUE(general && profile && method);
    EXPECT_TRUE(general->expanded);
    EXPECT_TRUE(method->expanded);
    EXPECT_FALSE(profile->expanded);
    EXPECT_EQ(shownChildren("Allgemeines:"), (std::vector<std::string>{"Profil: IPE300", "Stahlguete: S235"}));
    EXPECT_EQ(shownChildren("Profil: IPE300").size(), 11u);
    std::vector<std::string> lines = shownLines();
    EXPECT_EQ(countLine(lines, "    h: 300.0 mm"), 1);
    EXPECT_EQ(countLine(lines, "    tf: 10.7 mm"), 1);
    EXPECT_EQ(countLine(lines, "  Stahlguete: S235"), 1);
    EXPECT_EQ(countLine(lines, "  elastisch"), 1);

    column->typeofproof = Girder::TypeOfProof::plastic;
    show(*column);
    lines = shownLines();
    EXPECT_EQ(countLine(lines, "  Profil: HEB300"), 1);
    EXPECT_EQ(countLine(lines, "  plastisch"), 1);
}

TEST_F(DetailTree, WeldThicknessIsCutToWholeMillimetres) {
    struct Case {
        double thickness;
        const char* shown;
    } cases[] = {
        {0.45, "  Dicke: 4 mm"},
        {0.39, "  Dicke: 3 mm"},
        {0.5, "  Dicke: 5 mm"},
        {0.0, "  Dicke: 0 mm"},
    };
    for (const Case& c : cases) {
        Weld weld("Flanschnaht Stirnblech-Traeger", c.thickness, 1);
        show(weld);
        EXPECT_EQ(countLine(shownLines(), c.shown), 1) << c.thickness;
    }
}

// The base-material line needs both grades: with only steel1 set it is absent, and it appears only
// once steel2 is set too.
TEST_F(DetailTree, WeldShowsSidesGradesOnlyWhenBothKnownAndItsProof) {
    Weld weld("Stegblechnaht", 0.4, 0);
    weld.sigma = 12.345;
    weld.tau = 3.0;
    weld.proofOk = false;
    weld.steel1 = s235;
    show(weld);
    std::vector<std::string> lines = shownLines();
    EXPECT_EQ(countLine(lines, "  einseitig"), 1);
    EXPECT_FALSE(hasLineContaining(lines, "Grundwerkstoffe"));
    // A failing proof line carries the "! " prefix that marks it red in the printed outline.
    EXPECT_EQ(countLine(lines, "  ! Nachweis erfuellt: nein"), 1);
    EXPECT_EQ(countLine(lines, "  Sigma: 12.35 kN/cm2"), 1);
    EXPECT_EQ(countLine(lines, "  Tau: 3.00 kN/cm2"), 1);

    // Mode 1 turns the one-sided weld into a two-sided one; the passing proof then loses its "! "
    // and is expected to be bold.
    weld.setMode(1);
    weld.steel2 = Config::getBaseSteel("S355");
    weld.proofOk = true;
    show(weld);
    lines = shownLines();
    EXPECT_EQ(countLine(lines, "  beidseitig"), 1);
    EXPECT_EQ(countLine(lines, "  Stahlguete der Grundwerkstoffe: S235 und S355"), 1);
    EXPECT_EQ(countLine(lines, "  Nachweis erfuellt: ja"), 1);
    EXPECT_TRUE(shownLine("Nachweis erfuellt: ja")->bold);
    // The two group headings stand at the top level, unindented, once each.
    EXPECT_EQ(countLine(lines, "Allgemeines"), 1);
    EXPECT_EQ(countLine(lines, "Spannungen"), 1);
}

TEST_F(DetailTree, WebPlatePositionsShown) {
    WebPlate webPlate(WebPlate::Position::front, 1.0, 0, 30, 0.5, s235, column);
    struct Case {
        WebPlate::Position position;
        const char* shown;
    } cases[] = {
        {WebPlate::Position::front, "  Position: vorne"},
        {WebPlate::Position::back, "  Position: hinten"},
        {WebPlate::Position::bothSides, "  Position: beidseitig"},
    };
    // Each show() rebuilds the outline of the same plate, so only the position line may change
    // from case to case.
    for (const Case& c : cases) {
        webPlate.position = c.position;
        show(webPlate);
        EXPECT_EQ(countLine(shownLines(), c.shown), 1) << c.shown;
    }
    // These two lines are checked only on the last outline, the one of the plate on both sides;
    // the weld value sits in a field three characters wide, hence the extra spaces.
    EXPECT_EQ(countLine(shownLines(), "  Staerke: 10 mm"), 1);
    EXPECT_EQ(countLine(shownLines(), "  Schweissnaht:   5 mm"), 1);
}

TEST_F(DetailTree, StiffnessOfABoltRowOnlyForTwoBoltRowsThatTransmitMoment) {
    // A four-bolt row never shows stiffnesses; its 6 and 12 cm bolt spacings read as 60 and 120
    // mm, padded to three places.
    FourBoltRow* four = addFourBoltRow(10, true);
    show(*four);
    std::vector<std::string> lines = shownLines();
    EXPECT_FALSE(hasLineContaining(lines, "Steifigkeiten:"));
    EXPECT_EQ(countLine(lines, "  Schraubenanzahl: 4"), 1);
    EXPECT_EQ(countLine(lines, "  y1:  60 mm"), 1);
    EXPECT_EQ(countLine(lines, "  y2: 120 mm"), 1);

    // With no moment transmission, no stiffness group is shown even though the beam-side values
    // are set, and the "nein" line is red.
    TwoBoltRow* two = addTwoBoltRow(0, false);
    two->clampInner = 13.1;
    two->clampOuter = 17.0;
    two->mBeam = 3.5;
    two->tEndPlate = 2.0;
    two->leffBeam = 20;
    show(*two);
    lines = shownLines();
    EXPECT_FALSE(hasLineContaining(lines, "Steifigkeiten:"));
    EXPECT_EQ(countLine(lines, "  ! Momentenuebertragung: nein"), 1);

    // Without a column-side m only the beam side and k10.
    two->bendingmoment = true;
    show(*two);
    lines = shownLines();
    EXPECT_EQ(countLine(lines, "  Momentenuebertragung: ja"), 1);
    // shownChildren takes only direct children, so the two entries are the "Traeger:" group and
    // the k10 line; m = 3.5 cm reads as 35 mm and leff = 20 cm as 200 mm.
    std::vector<std::string> stiffness = shownChildren("Steifigkeiten:");
    ASSERT_EQ(stiffness.size(), 2u);
    EXPECT_EQ(stiffness.front(), "Traeger:");
    EXPECT_EQ(countLine(lines, "    m:  35 mm"), 1);
    EXPECT_EQ(countLine(lines, "    leff(min): 200 mm"), 1);
    EXPECT_TRUE(hasLineContaining(lines, "    k5: "));
    EXPECT_EQ(stiffness.back().rfind("k10: ", 0), 0u);

    // A column-side m adds a "Stuetze:" group, which comes before "Traeger:" and makes three
    // children.
    two->mColumn = 2.5;
    two->tColumnFlange = 1.9;
    two->leffColumn = 18;
    show(*two);
    stiffness = shownChildren("Steifigkeiten:");
    ASSERT_EQ(stiffness.size(), 3u);
    EXPECT_EQ(stiffness.front(), "Stuetze:");
    EXPECT_EQ(countLine(shownLines(), "    m:  25 mm"), 1);
}

TEST_F(DetailTree, EffectiveLengthOnlyFromTheRowsOwnTStub) {
    // m is set only by the row's own single-row T-stub; without one, the length shown would be the
    // reset value 1e9 cm (or that of a group) and is replaced by "-".
    struct Case {
        const char* what;
        double mBeam, leffBeam;
        const char* shown;
    } cases[] = {
        {"own T-stub", 3.5, 20, "    leff(min): 200 mm"},
        {"no T-stub at all", 0, 1e9, "    leff(min): -"},
        {"only in a group", 0, 12, "    leff(min): -"},
    };
    TwoBoltRow* row = addTwoBoltRow(0, true);
    row->clampInner = 13.1;
    row->clampOuter = 17.0;
    // With the row's own T-stub (m = 3.5) the 20 cm length shows as 200 mm; with m = 0 both the
    // reset 1e9 and a group's 12 are replaced by "-".
    for (const Case& c : cases) {
        row->mBeam = c.mBeam;
        row->leffBeam = c.leffBeam;
        // The end-plate thickness follows m, so the cases without a T-stub carry no thickness
        // either.
        row->tEndPlate = c.mBeam > 0 ? 2.0 : 0;
        show(*row);
        EXPECT_EQ(countLine(shownLines(), c.shown), 1) << c.what;
        // 1e9 cm printed in mm would read 10000000000, so this guards against the reset value
        // leaking into any line.
        EXPECT_FALSE(hasLineContaining(shownLines(), "10000000000")) << c.what;
    }
}

// A ratio of exactly 1.000 passes with "<= 1.0" and no "!", and 1.010 fails with "> 1.0", so only
// values above one turn red. A zero ratio still prints as 0.000.
TEST_F(DetailTree, BoltRowProofsTurnRedOnlyAboveOne) {
    TwoBoltRow* row = addTwoBoltRow(0, true);
    row->ftUtilization = 1.0;
    row->fvUtilization = 1.01;
    row->bearingUtilizationColumn = 0.2;
    row->bearingUtilizationBeam = 2.0;
    row->interactionColumn = 0.0;
    row->interactionBeam = 1.5;
    row->columnProofOk = true;
    row->beamProofOk = false;
    show(*row);
    std::vector<std::string> lines = shownLines();
    EXPECT_EQ(countLine(lines, "  FtEd/FtRd = 1.000 <= 1.0"), 1);
    EXPECT_EQ(countLine(lines, "  ! Abscheren: FvEd/FvRd = 1.010 > 1.0"), 1);
    EXPECT_EQ(countLine(lines, "  Stuetze Lochleibung: FvEd/FbRd = 0.200 <= 1.0"), 1);
    EXPECT_EQ(countLine(lines, "  ! Traeger Lochleibung: FvEd/FbRd = 2.000 > 1.0"), 1);
    EXPECT_EQ(countLine(lines, "  Stuetze Interaktion: FvEd/FvRd+FtEd/(1.4*FtRd) = 0.000 <= 1.0"), 1);
    EXPECT_EQ(countLine(lines, "  ! Traeger Interaktion: FvEd/FvRd+FtEd/(1.4*FtRd) = 1.500 > 1.0"), 1);
    // The summary line fails because beamProofOk is false, although columnProofOk is true.
    EXPECT_EQ(countLine(lines, "  ! Nachweise erfuellt: nein"), 1);
    // A failed ratio line is not bold.
    EXPECT_FALSE(shownLine("Abscheren: FvEd/FvRd = 1.010 > 1.0")->bold);
}

TEST_F(DetailTree, BoltRowProofsWithoutResistanceNameIt) {
    // M20 10.9: FvRd of the row = 2 * 0.5 * 100 * 3.1416 / 1.25 = 251.328 kN, more than FbRd, so the
    // interaction, which divides by the smaller of the two, lacks FbRd.
    const double none = std::numeric_limits<double>::infinity();
    TwoBoltRow* row = addTwoBoltRow(0, true);
    // A resistance of zero or below turns the infinite ratios into "kein Widerstand" with the
    // resistance itself, printed as -12.5 and 0, not as a number compared with 1.0.
    row->fbRdColumn = -12.5;
    row->fbRdBeam = 0;
    row->bearingUtilizationColumn = none;
    row->bearingUtilizationBeam = none;
    row->interactionColumn = none;
    row->interactionBeam = none;
    row->columnProofOk = row->beamProofOk = false;
    show(*row);
    std::vector<std::string> lines = shownLines();
    EXPECT_EQ(countLine(lines, "  ! Stuetze Lochleibung: FvEd/FbRd: kein Widerstand (FbRd = -12.5)"), 1);
    EXPECT_EQ(countLine(lines, "  ! Traeger Lochleibung: FvEd/FbRd: kein Widerstand (FbRd = 0)"), 1);
    EXPECT_EQ(countLine(lines, "  ! Stuetze Interaktion: FvEd/FvRd+FtEd/(1.4*FtRd): kein Widerstand (FbRd = -12.5)"), 1);
    EXPECT_EQ(countLine(lines, "  ! Traeger Interaktion: FvEd/FvRd+FtEd/(1.4*FtRd): kein Widerstand (FbRd = 0)"), 1);
    // fvUtilization is never set on the new row, so shear still shows as a passing 0.000 ratio.
    EXPECT_EQ(countLine(lines, "  Abscheren: FvEd/FvRd = 0.000 <= 1.0"), 1);
}

// Exactly one of the three modes gets "! ". In these cases it is the single smallest value, and it
// is mode 3 whenever the smallest value is shared, even in 80/80/120, where modes 1 and 2 tie.
TEST_F(DetailTree, TStubMarksTheGoverningModeAndModeThreeOnATie) {
    BoltRow* row = addTwoBoltRow(10, true);
    std::vector<BoltRow*> all = {row};
    TStub stub(beam, column->profile()->flangeWidth(), endPlate, all, {row});
    TStubItem item(&stub, "T-Stummel Reihe 1");
    struct Case {
        double ftRd1, ftRd2, ftRd3;
        int marked;
    } cases[] = {
        {120, 80, 80, 3},
        {80, 80, 120, 3},
        {70, 80, 90, 1},
        {90, 70, 80, 2},
        {80, 90, 70, 3},
        {80, 80, 80, 3},
    };
    for (const Case& c : cases) {
        stub.ftRd1 = c.ftRd1;
        stub.ftRd2 = c.ftRd2;
        stub.ftRd3 = c.ftRd3;
        show(item);
        std::vector<std::string> lines = shownLines();
        int red = 0;
        for (int mode = 1; mode <= 3; ++mode) {
            const double value = mode == 1 ? c.ftRd1 : mode == 2 ? c.ftRd2 : c.ftRd3;
            // Each mode line is formatted as "%3.2f kN" from the value set on the stub, so 80
            // reads as "80.00 kN".
            const std::string text = Text::format("Mode %d: %3.2f kN", mode, value);
            const bool isRed = countLine(lines, "  ! " + text) == 1;
            EXPECT_EQ(isRed, mode == c.marked) << c.ftRd1 << "/" << c.ftRd2 << "/" << c.ftRd3 << " mode " << mode;
            if (isRed) ++red;
            // The plain count plus one for a red line must equal one: a mode appears once, either
            // plain or red, never both.
            EXPECT_EQ(countLine(lines, "  " + text) + (isRed ? 1 : 0), 1) << text;
        }
        // Across the three modes exactly one was red.
        EXPECT_EQ(red, 1);
    }
}

// rowIndex is zero-based and the row line shows it plus one, so index 3 reads "Reihe 4" and links
// back to the row.
TEST_F(DetailTree, TStubShowsWebResistanceOnlyWhenCheckedAndLinksItsRows) {
    BoltRow* row = addTwoBoltRow(10, true);
    row->rowIndex = 3;  // the fourth row from the top
    std::vector<BoltRow*> all = {row};
    TStub stub(beam, column->profile()->flangeWidth(), endPlate, all, {row});
    TStubItem item(&stub, "T-Stummel Reihe 1");
    // A web resistance of 0 hides the web line; 250 later makes it appear with two decimals.
    stub.ftRdWeb = 0;
    stub.ftRd = 123.456;
    show(item);
    std::vector<std::string> lines = shownLines();
    EXPECT_FALSE(hasLineContaining(lines, "Tragfaehigkeit des Stegs"));
    EXPECT_EQ(countLine(lines, "  eff. Tragfaehigkeit des T-Stummels: 123.46 kN"), 1);
    const OutlineLine* rowLine = shownLine("Reihe 4");
    ASSERT_NE(rowLine, nullptr);
    EXPECT_EQ(rowLine->link, row);

    stub.ftRdWeb = 250;
    show(item);
    EXPECT_EQ(countLine(shownLines(), "  Tragfaehigkeit des Stegs: 250.00 kN"), 1);
}

TEST_F(DetailTree, FourBoltExtensionRowShowsItsLeverToTheFlange) {
    // IPE 300 (upper flange's upper edge at 15), flange weld 7 mm: a four-bolt row at z = 18.5 has
    // mx = 18.5 - 15 - 0.8 sqrt(2) 0.7 = 2.708 cm, shown as 27.08 mm instead of the 1000 cm its
    // formulas take for m.
    FourBoltRow* row = addFourBoltRow(18.5, true);
    std::vector<BoltRow*> all = {row};
    TStub stub(beam, column->profile()->flangeWidth(), endPlate, all, {row});
    TStubItem item(&stub, "T-Stummel Reihe 1");
    show(item);
    EXPECT_EQ(countLine(shownLines(), "  m: 27.08 mm"), 1);
}

// The bolt-row group names its rows by rowIndex plus one, each line linked to its row.
TEST_F(DetailTree, GroupingItemsListAndLinkTheirMembers) {
    BoltRow* upper = addTwoBoltRow(10, true);
    BoltRow* lower = addTwoBoltRow(0, true);
    upper->rowIndex = 0;
    lower->rowIndex = 1;

    BoltRowRootItem rowsItem(&model->rows);
    show(rowsItem);
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"Schraubenreihen", "  Reihe 1", "  Reihe 2"}));
    EXPECT_EQ(shownLine("Reihe 2")->link, lower);

    WeldRootItem welds({endPlate->flangeweld, endPlate->webweld});
    show(welds);
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"Schweissnaehte", "  Flanschnaht Stirnblech-Traeger",
                                                       "  Stegnaht Stirnblech-Traeger"}));
    // An empty weld list still yields its heading, with no lines under it.
    WeldRootItem noWelds(std::vector<Weld*>{});
    show(noWelds);
    EXPECT_EQ(shownLines(), std::vector<std::string>{"Schweissnaehte"});

    // A T-stub with its own item is linked to it; one without is a plain line. Both stay open.
    std::vector<BoltRow*> all = {upper, lower};
    // The stubs are allocated here and freed at the end; side keeps a pointer to this vector, so
    // both must outlive show(side).
    std::vector<TStub*> stubs = {new TStub(beam, column->profile()->flangeWidth(), endPlate, all, {upper, lower}),
                                 new TStub(beam, column->profile()->flangeWidth(), endPlate, all, {lower})};
    TStubItem ownItem(stubs[0], "T-Stummel Reihen 1+2");
    // Only stubs[0] gets a treeItem. That is what links its line to ownItem, while the line of
    // stubs[1] is expected to link nowhere.
    stubs[0]->treeItem = &ownItem;
    TStubRootItem side(&stubs, true);
    // The constructor flag picks the name's column or beam side, yet the outline's own heading is
    // the plain "T-Stummel".
    EXPECT_EQ(side.name(), "T-Stummel - stuetzenseitig");
    EXPECT_EQ(TStubRootItem(&stubs, false).name(), "T-Stummel - traegerseitig");
    show(side);
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"T-Stummel", "  T-Stummel Reihen 1+2", "    Reihe 1",
                                                       "    Reihe 2", "  T-Stummel Reihe 2", "    Reihe 2"}));
    const OutlineLine* first = shownLine("T-Stummel Reihen 1+2");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->link, &ownItem);
    EXPECT_TRUE(first->expanded);
    const OutlineLine* second = shownLine("T-Stummel Reihe 2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->link, nullptr);
    EXPECT_TRUE(second->expanded);
    for (TStub* t : stubs) delete t;
}

// Lines added under a heading after later headings were begun still read under their heading,
// and a line given a verdict through last() keeps it in reading order.
TEST(OutlineOrder, LateLinesReadUnderTheirHeading) {
    // The lines are indented two spaces per depth here, straight from lines(), so the order is
    // tested without OutlineText.
    auto texts = [](const Outline& outline) {
        std::vector<std::string> out;
        for (const OutlineLine& line : outline.lines())
            out.push_back(std::string(2 * static_cast<std::size_t>(line.depth), ' ') + line.text);
        return out;
    };
    Outline outline;
    const Outline::Level a = outline.group(Outline::top, "A");
    outline.line(a, "a1");
    const Outline::Level b = outline.group(Outline::top, "B");
    const Outline::Level b1 = outline.group(b, "b1");
    outline.line(b1, "b1x");
    // Before any late additions the order is simply the order of adding.
    EXPECT_EQ(texts(outline), (std::vector<std::string>{"A", "  a1", "B", "  b1", "    b1x"}));
    // line() returns a reference to the new line, so the verdict is set on a2 itself.
    outline.line(a, "a2").verdict = Verdict::fails;
    outline.line(b, "b2");
    // Each new line goes to the end of its own heading's block, including what is already nested
    // under it: b1y lands after b1x but before b2, though added after b2, and a2 lands before B.
    outline.line(b1, "b1y");
    outline.line(Outline::top, "C");
    // last() is the most recently added line, here C at the top level.
    outline.last().bold = true;
    const std::vector<OutlineLine>& lines = outline.lines();
    EXPECT_EQ(texts(outline),
              (std::vector<std::string>{"A", "  a1", "  a2", "B", "  b1", "    b1x", "    b1y", "  b2", "C"}));
    // After a2 was moved in front of B, index 2 is a2, so its failing verdict travelled with it
    // and makes it red.
    EXPECT_TRUE(lines[2].red());
    EXPECT_TRUE(lines[8].bold);
}
