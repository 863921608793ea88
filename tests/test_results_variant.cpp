// The design check of a variant as its "Ergebnis" item shows it: which text a line takes, which
// lines appear, and when a line turns red.

#include "tests/test_results_fixture.h"

#include <limits>

#include "model/Haunch.h"
#include "model/Weld.h"
#include "results/VariantSummary.h"

#include <functional>

using VariantResultTree = UncalculatedVariant;

// The joint's resistance of 15000 lies above the beam's 14000, so comparing the two would call the
// joint full strength. The flag is false, though, and the line must still read teiltragfaehig.
TEST_F(VariantResultTree, StrengthClassIsTheCalculationsVerdict) {
    // The line shows what the calculation decided, not a comparison of its own.
    model->mjRd = 15000;
    model->beamProof->mRd = 14000;
    model->fullStrength = false;
    EXPECT_EQ(countLine(resultLines(), "  teiltragfaehig"), 1);
    // The numbers now point the other way while the flag says full strength, so volltragfaehig
    // shows that only fullStrength decides the text.
    model->mjRd = 13000;
    model->fullStrength = true;
    EXPECT_EQ(countLine(resultLines(), "  volltragfaehig"), 1);
}

TEST_F(VariantResultTree, AxialForceAtTheEndPlateIsTensionOnlyWhenPositive) {
    // Only a strictly positive nsdCut reads as tension. Zero falls under Druck, and compression
    // keeps its sign, so -12 prints as -12.0 kN.
    struct Case {
        double nsdCut;
        const char* shown;
    } cases[] = {
        {0, "    Druck: 0.0 kN"},
        {-12, "    Druck: -12.0 kN"},
        {5, "    Zug: 5.0 kN"},
    };
    for (const Case& c : cases) {
        beamForces->nsdCut = c.nsdCut;
        // Each case must produce exactly one matching line; the streamed value names the case that
        // failed.
        EXPECT_EQ(countLine(resultLines(), c.shown), 1) << c.nsdCut;
    }
}

// A negative fcEd is shown as Zug with the sign dropped, so -20 reads as 20 kN, and zero also
// reads as Zug, unlike the end-plate axial force, where zero reads as Druck. Each case must match
// two lines: one under the column web and one under the beam flange.
TEST_F(VariantResultTree, NegativeCompressionForceShowsAsTensionInColumnWebAndBeamFlange) {
    struct Case {
        double fcEd;
        const char* shown;
    } cases[] = {
        {-20, "      Zug:  20 kN"},
        {0, "      Zug:   0 kN"},
        {30, "      Druck:  30 kN"},
    };
    for (const Case& c : cases) {
        model->fcEd = c.fcEd;
        EXPECT_EQ(countLine(resultLines(), c.shown), 2) << c.fcEd;
    }
}

TEST_F(VariantResultTree, RatiosTurnRedAndBoldOnlyAboveOne) {
    // The prefix and the comparison sign come from the unrounded ratio. 1.0004 prints as 1.000 but
    // still gets the "!" and "> 1.0", while exactly 1.0 passes with "<= 1.0".
    struct Case {
        double ratio;
        bool withAxialForce;
        const char* shown;
    } cases[] = {
        {1.0, false, "    Msd/Mrd = 1.000 <= 1.0"},
        {1.0004, false, "    ! Msd/Mrd = 1.000 > 1.0"},
        {0.5, true, "    Msd/Mrd+Nsd/Nrd = 0.500 <= 1.0"},
        {1.5, true, "    ! Msd/Mrd+Nsd/Nrd = 1.500 > 1.0"},
    };
    for (const Case& c : cases) {
        model->mnUtilization = c.ratio;
        model->withAxialForce = c.withAxialForce;
        EXPECT_EQ(countLine(resultLines(), c.shown), 1) << c.ratio;
    }
    // The failing ratio is shown once more to check its styling, not only its text.
    model->mnUtilization = 1.5;
    show(*model->result);
    // The ratio is the last child of the proofs group, because the moment line stands before it.
    const OutlineLine* proof = shownLine(shownChildren("Nachweise:").back());
    ASSERT_NE(proof, nullptr);
    EXPECT_TRUE(proof->red());
    EXPECT_TRUE(proof->bold);
}

TEST_F(VariantResultTree, MomentProofWithoutResistanceNamesTheMissingOne) {
    const double none = std::numeric_limits<double>::infinity();
    // A demand without resistance prints the missing resistance by name. The moment is checked
    // first: with Msd 10000 and Mrd 0, the line names Mrd even though Nrd is also 0. With Msd 0, a
    // zero Mrd is not named and the tension resistance is named instead. A negative resistance is
    // named with its value, as Nrd = -3. Since nsd is positive in the axial cases, ntRd is
    // reported and ncRd is not.
    struct Case {
        double msd, nsd, mjRd, ntRd, ncRd;
        bool withAxialForce;
        const char* shown;
    } cases[] = {
        {10000, 0, 0, 0, 1000, false, "    ! Msd/Mrd: kein Widerstand (Mrd = 0)"},
        {10000, 200, 0, 0, 1000, true, "    ! Msd/Mrd+Nsd/Nrd: kein Widerstand (Mrd = 0)"},
        {0, 200, 0, 0, 1000, true, "    ! Msd/Mrd+Nsd/Nrd: kein Widerstand (Nrd = 0)"},
        {10000, 200, 5000, -3, 1000, true, "    ! Msd/Mrd+Nsd/Nrd: kein Widerstand (Nrd = -3)"},
    };
    for (const Case& c : cases) {
        beamForces->msd = c.msd;
        beamForces->nsd = c.nsd;
        model->mjRd = c.mjRd;
        model->ntRd = c.ntRd;
        model->ncRd = c.ncRd;
        model->withAxialForce = c.withAxialForce;
        // An infinite ratio selects the no-resistance text whatever the resistances hold.
        model->mnUtilization = none;
        EXPECT_EQ(countLine(resultLines(), c.shown), 1) << c.shown;
    }
}

TEST_F(VariantResultTree, EachProofShowsTheMomentItUses) {
    // Beam: Msd = 10000 kNcm at the node, Vsd = 100 kN, cut 30/2 = 15 cm away: 10000 - 100 * 15 = 8500.
    // Column: Msd = 5000, Vsd = 50, beam 30 cm high: 5000 - 50 * 15 = 4250.
    struct Case {
        const char* group;  // the group that holds the line, under its parents
        const char* shown;
    } cases[] = {
        {"Stirnblechanschluss (T-Stummel-Modell): / Nachweise:", "    Msd (Knoten): 10000 kNcm"},
        {"Traeger: / Querschnittsnachweis: / Einwirkungen:", "      Msd (Anschnitt): 8500 kNcm"},
        {"Stuetze: / Querschnittsnachweis: / Einwirkungen:", "      Msd (Anschnitt): 4250 kNcm"},
    };
    // The lines are built once and read for all three cases.
    const std::vector<std::string> lines = resultLines();
    for (const Case& c : cases) EXPECT_EQ(countLine(lines, c.shown), 1) << c.group;
    // Every moment line names where the moment is taken, so a bare "Msd: " label must not appear
    // anywhere.
    EXPECT_FALSE(hasLineContaining(lines, "Msd: "));

    // The moment line stands right above the ratio it enters, as the joint's last group.
    show(*model->result);
    // The joint's proofs group comes last among its children.
    EXPECT_EQ(shownChildren("Stirnblechanschluss (T-Stummel-Modell):").back(), "Nachweise:");
    const std::vector<std::string> proofs = shownChildren("Nachweise:");
    // The group holds exactly two lines: the moment at the node, then the ratio it enters.
    ASSERT_EQ(proofs.size(), 2u);
    EXPECT_EQ(proofs.front(), "Msd (Knoten): 10000 kNcm");
    // An rfind at position 0 that returns 0 is a prefix test: the ratio line begins with Msd/Mrd.
    EXPECT_EQ(proofs.back().rfind("Msd/Mrd", 0), 0u);
}

TEST_F(VariantResultTree, ColumnWebCompressionLinesOnlyWhenChecked) {
    // When the check was not made, a single note stands in, and neither the buckling resistance
    // nor its ratio is shown.
    model->columnWebCompressionChecked = false;
    std::vector<std::string> lines = resultLines();
    EXPECT_EQ(countLine(lines, "      Stegblechbeulen nicht massgebend"), 1);
    EXPECT_FALSE(hasLineContaining(lines, "Beulen:"));
    EXPECT_FALSE(hasLineContaining(lines, "FcwcEd/FcwcRd"));

    // Once the check is made, the resistance and its ratio appear and the note goes away; 1.25
    // gets the "!" and "> 1.0" marks.
    model->columnWebCompressionChecked = true;
    model->fcwcRd = 800;
    model->fcwcUtilization = 1.25;
    lines = resultLines();
    EXPECT_EQ(countLine(lines, "      Beulen: 800 kN"), 1);
    EXPECT_EQ(countLine(lines, "      ! FcwcEd/FcwcRd = 1.250 > 1.0"), 1);
    EXPECT_FALSE(hasLineContaining(lines, "Stegblechbeulen nicht massgebend"));
}

TEST_F(VariantResultTree, HaunchLinesOnlyWithAHaunch) {
    EXPECT_FALSE(hasLineContaining(resultLines(), "Voute"));

    // The haunch also has to sit in the component tree, as a haunch the user added would.
    model->haunch = new Haunch(20, 40, 15, 1, 1.5, s235, beam);
    model->insertComponentIntoTree(model->haunch);
    // A haunch the calculation counted.
    model->counted.haunch = model->haunch;
    // The resistance is twice the demand, so the ratio line shows 0.500 and passes.
    model->fcHaunchRd = 500;
    model->fcHaunchEd = 250;
    model->haunchUtilization = 0.5;
    std::vector<std::string> lines = resultLines();
    EXPECT_EQ(countLine(lines, "      Druck (Vouteneinleitung): 500 kN"), 1);
    EXPECT_EQ(countLine(lines, "      Druck (Voute): 250 kN"), 1);
    EXPECT_EQ(countLine(lines, "      Druck (Voute)/Widerstand Druck (Voute) = 0.500 <= 1.0"), 1);
}

TEST_F(VariantResultTree, StiffnessGroupDependsOnMomentRowsAndTheirNumber) {
    // The coefficients are set in cm and shown in mm, so 1.5 becomes 15.000 mm. Sjini and Sj are
    // set in kNcm and shown divided by 100, so 2500000 becomes 25000.0 kNm.
    model->k1 = 1.5;
    model->k2 = 2.25;
    model->k3 = 0.5;
    model->k4 = 1.0;
    model->k5 = 0.75;
    model->k10 = 0.25;
    model->keq = 0.6;
    model->sjIni = 2500000;
    model->sj = 1250000;

    // No rows at all, and a row that transmits no moment: no stiffness.
    EXPECT_FALSE(hasLineContaining(resultLines(), "Steifigkeiten:"));
    // This row starts without moment transfer, so the stiffness group still stays away.
    BoltRow* first = addTwoBoltRow(10, false);
    std::vector<std::string> lines = resultLines();
    EXPECT_FALSE(hasLineContaining(lines, "Steifigkeiten:"));

    // One row that transmits moment: its four coefficients, no keq.
    first->bendingmoment = true;
    // With one moment row, each of k1 to k10 shows along with both rotational stiffnesses.
    lines = resultLines();
    EXPECT_EQ(countLine(lines, "Steifigkeiten:"), 1);
    EXPECT_EQ(countLine(lines, "    k1: 15.000 mm"), 1);
    EXPECT_EQ(countLine(lines, "    k2: 22.500 mm"), 1);
    EXPECT_EQ(countLine(lines, "    k3: 5.000 mm"), 1);
    EXPECT_EQ(countLine(lines, "    k4: 10.000 mm"), 1);
    EXPECT_EQ(countLine(lines, "    k5: 7.500 mm"), 1);
    EXPECT_EQ(countLine(lines, "    k10: 2.500 mm"), 1);
    EXPECT_FALSE(hasLineContaining(lines, "keq"));
    EXPECT_EQ(countLine(lines, "    Sjini: 25000.0 kNm"), 1);
    EXPECT_EQ(countLine(lines, "    Sj (bei Mj,Rd): 12500.0 kNm"), 1);

    // A second row, even one without moment, counts: keq instead of k3..k10.
    addTwoBoltRow(0, false);
    // What decides here is the number of rows, not the number of moment rows: this second row
    // transmits none, yet keq replaces k3, k4, k5 and k10.
    lines = resultLines();
    EXPECT_EQ(countLine(lines, "    keq: 6.000 mm"), 1);
    // Only those four coefficients are replaced; k1 and k2 are not tested here.
    for (const char* k : {"k3:", "k4:", "k5:", "k10:"}) EXPECT_FALSE(hasLineContaining(lines, k)) << k;
}

TEST_F(VariantResultTree, RigidCompressionZoneShowsInfiniteK2) {
    // A moment row makes the stiffness group appear at all.
    addTwoBoltRow(10, true);
    struct Case {
        double k2;
        const char* shown;
    } cases[] = {
        {1e9, "    k2: unendlich"},
        {1000000, "    k2: 10000000.000 mm"},
    };
    // A k2 of 1e9 is taken as a rigid compression zone and prints as unendlich. A k2 of 1000000 cm
    // still prints as a number, 10000000.000 mm.
    for (const Case& c : cases) {
        model->k2 = c.k2;
        EXPECT_EQ(countLine(resultLines(), c.shown), 1) << c.k2;
    }
}

TEST_F(VariantResultTree, BoltLinesNameOnlyTheFailedProofsOfFailedRows) {
    BoltRow* upper = addTwoBoltRow(10, true);
    BoltRow* lower = addTwoBoltRow(0, true);
    // The rowIndex is zero-based, and the text adds one: index 0 shows as Reihe 1.
    upper->rowIndex = 0;
    lower->rowIndex = 1;
    for (BoltRow* row : {upper, lower}) row->columnProofOk = row->beamProofOk = true;

    // With every row passing and boltsOk set, the group holds the single line "Alle Nachweise
    // erfuellt".
    model->boltsOk = true;
    std::vector<std::string> lines = resultLines();
    EXPECT_EQ(countLine(lines, "  Alle Nachweise erfuellt"), 1);

    // The column side failed through interaction alone; a ratio of exactly 1 is no failure.
    model->boltsOk = false;
    // Only the interaction ratio of 1.2 lies above one. The tension ratio and the plate bearing
    // ratio of exactly 1.0 are not named. Since beamProofOk stays true, no traegerseitig line may
    // appear.
    upper->columnProofOk = false;
    upper->interactionColumn = 1.2;
    upper->ftUtilization = 1.0;
    upper->fvUtilization = 0.4;
    upper->bearingUtilizationColumn = 0.9;
    upper->bearingUtilizationBeam = 1.0;
    lines = resultLines();
    EXPECT_EQ(countLine(lines, "  ! Reihe 1: Interaktionswiderstand stuetzenseitig nicht ausreichend"), 1);
    EXPECT_EQ(countLine(lines, "  Alle Nachweise erfuellt"), 0);
    EXPECT_FALSE(hasLineContaining(lines, "Zugwiderstand"));
    EXPECT_FALSE(hasLineContaining(lines, "traegerseitig"));

    // Every line of the list, in the order of the rows and of the proofs, linked to its row.
    lower->columnProofOk = false;
    lower->ftUtilization = 1.1;
    lower->fvUtilization = 1.1;
    lower->bearingUtilizationColumn = 1.1;
    lower->interactionColumn = 1.1;
    lower->beamProofOk = false;
    lower->bearingUtilizationBeam = 1.1;
    lower->interactionBeam = 1.1;
    show(*model->result);
    // Bearing on the column shows as Abscherwiderstand stuetzenseitig and bearing on the plate as
    // Abscherwiderstand traegerseitig. The column-side proofs come before the beam-side ones.
    const char* expected[] = {
        "Reihe 1: Interaktionswiderstand stuetzenseitig nicht ausreichend",
        "Reihe 2: Zugwiderstand nicht ausreichend",
        "Reihe 2: Abscherwiderstand nicht ausreichend",
        "Reihe 2: Abscherwiderstand stuetzenseitig nicht ausreichend",
        "Reihe 2: Interaktionswiderstand stuetzenseitig nicht ausreichend",
        "Reihe 2: Abscherwiderstand traegerseitig nicht ausreichend",
        "Reihe 2: Interaktionswiderstand traegerseitig nicht ausreichend",
    };
    // Each line links to the row it speaks of, so selecting it can reach that row.
    const BoltRow* linkedTo[] = {upper, lower, lower, lower, lower, lower, lower};
    const std::vector<OutlineLine>& all = shown.lines();
    auto bolts = std::find_if(all.begin(), all.end(), [](const OutlineLine& l) { return l.text == "Schrauben:"; });
    ASSERT_NE(bolts, all.end());
    ASSERT_EQ(bolts->depth, 0);
    auto line = bolts + 1;
    // The seven lines must follow the group header directly at depth 1, each red and bold.
    for (int i = 0; i < 7; ++i, ++line) {
        ASSERT_NE(line, all.end()) << i;
        EXPECT_EQ(line->depth, 1) << i;
        EXPECT_EQ(line->text, expected[i]) << i;
        EXPECT_EQ(line->link, linkedTo[i]) << i;
        EXPECT_TRUE(line->red()) << i;
        EXPECT_TRUE(line->bold) << i;
    }
    // The line after the seventh is back at depth 0, so the list holds nothing else.
    ASSERT_NE(line, all.end());
    EXPECT_EQ(line->depth, 0) << "the list ends with the rows' failed proofs";
}

TEST_F(VariantResultTree, WeldLinesLinkToTheirWelds) {
    // One weld passes and one fails, so the test covers both styles of line.
    model->webWeldOk = true;
    model->flangeWeldOk = false;
    show(*model->result);
    EXPECT_EQ(shownChildren("Stirnblechschweissnaehte:"),
              (std::vector<std::string>{"Stegnaht: Alle Nachweise erfuellt",
                                        "Flanschnaht: Schweissnahtdicke nicht ausreichend"}));
    const OutlineLine* web = shownLine("Stegnaht: Alle Nachweise erfuellt");
    const OutlineLine* flange = shownLine("Flanschnaht: Schweissnahtdicke nicht ausreichend");
    ASSERT_TRUE(web && flange);
    EXPECT_FALSE(web->red());
    EXPECT_FALSE(web->bold);
    // Each weld line links to the end plate's own weld of that kind.
    EXPECT_EQ(web->link, endPlate->webweld);
    EXPECT_TRUE(flange->red());
    EXPECT_TRUE(flange->bold);
    EXPECT_EQ(flange->link, endPlate->flangeweld);
}

TEST_F(VariantResultTree, OutlineOrderAndEveryGroupExpanded) {
    addTwoBoltRow(10, true);
    show(*model->result);
    std::vector<std::string> top;
    // Only the top-level texts are gathered, which gives the order of the groups.
    for (const OutlineLine& line : shown.lines())
        if (line.depth == 0) top.push_back(line.text);
    // Before a calculation the welds' proofs stand unmade, without stresses: the web weld governs by its
    // verdict alone.
    const std::vector<std::string> expected = {"Maximale Ausnutzung 0.000 (Stegnaht: Schweissnahtdicke nicht ausreichend)",
                                               "Stirnblechanschluss (T-Stummel-Modell):", "Stirnblechschweissnaehte:",
                                               "Schrauben:", "Stuetze:", "Traeger:", "Steifigkeiten:"};
    EXPECT_EQ(top, expected);

    // Every line that holds lines is open.
    const std::vector<OutlineLine>& lines = shown.lines();
    // A line followed by a deeper line has children and must be expanded. The last line has no
    // follower and is skipped.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i + 1].depth <= lines[i].depth || lines[i].expanded) << lines[i].text;
}

// The comparison of the variants reads the recorded checks: the largest ratio names its check,
// checks that were not made do not count, and a demand without resistance governs.
TEST_F(VariantResultTree, GoverningCheckIsTheLargestRatioOfTheChecksMade) {
    // Two moment rows are added, with indices set so that the check names read Reihe 1 and Reihe
    // 2.
    TwoBoltRow* top = addTwoBoltRow(12, true);
    TwoBoltRow* second = addTwoBoltRow(4, true);
    top->rowIndex = 0;
    second->rowIndex = 1;
    // The haunch is a local object, and it is put into counted.haunch only by the case that counts
    // it.
    Haunch haunch(20, 40, 15, 0.71, 1.07, s235, beam);
    std::vector<ProfileHole> holes;
    model->lowerColumnProof = new GirderProof(columnForces, column, holes, "Stuetzennachweis unten", nullptr);
    // Every case starts from the same ratios: the web panel at 0.5 is the largest.
    auto reset = [&] {
        model->mnUtilization = 0.2;
        model->vwpUtilization = 0.5;
        model->beamProof->utilization = 0.3;
        model->columnProof->utilization = 0.4;
        model->lowerColumnProof->utilization = 0.1;
        model->fcfbUtilization = 0.1;
        // Web compression stays unchecked and the haunch uncounted, so their ratios must not
        // compete unless a case turns them on.
        model->columnWebCompressionChecked = false;
        model->fcwcUtilization = 0;
        model->compressionZoneStiffened = false;
        model->counted.haunch = nullptr;
        model->haunchUtilization = 0;
        model->webWeldOk = model->flangeWeldOk = true;
        // All six ratios of each row start at 0.05, well below the web panel's 0.5.
        for (BoltRow* row : model->rows)
            row->ftUtilization = row->fvUtilization = row->bearingUtilizationColumn = row->interactionColumn =
                row->bearingUtilizationBeam = row->interactionBeam = 0.05;
    };
    // The result outline opens with the governing check, red once it fails, and leads to the line
    // of that check (which begins with the text given).
    struct Case {
        const char* what;
        std::function<void()> set;
        double ratio;
        const char* check;
        const char* opening;
        bool red;
        const char* target;
    };
    // Several cases set a large ratio that must not govern: a haunch not counted, web compression
    // not checked, and a row's tension of exactly 1.0. In each, the web panel's 0.5 stays in
    // front. An infinite ratio governs and shows as kein Widerstand.
    const Case cases[] = {
        {"the moment", [&] { model->mnUtilization = 0.91; }, 0.91, "Anschluss Biegung",
         "Maximale Ausnutzung 0.910 (Anschluss Biegung)", false, "Msd/Mrd = 0.910 <= 1.0"},
        {"the haunch",
         [&] {
             model->counted.haunch = &haunch;
             model->haunchUtilization = 0.844;
         },
         0.844, "Voute", "Maximale Ausnutzung 0.844 (Voute)", false,
         "Druck (Voute)/Widerstand Druck (Voute) = 0.844 <= 1.0"},
        {"a haunch not counted", [&] { model->haunchUtilization = 2.0; }, 0.5, "Stuetzensteg Schub",
         "Maximale Ausnutzung 0.500 (Stuetzensteg Schub)", false, "VwpEd/VwpRd = 0.500 <= 1.0"},
        {"web compression not checked", [&] { model->fcwcUtilization = 3.0; }, 0.5, "Stuetzensteg Schub",
         "Maximale Ausnutzung 0.500 (Stuetzensteg Schub)", false, "VwpEd/VwpRd = 0.500 <= 1.0"},
        {"web compression checked",
         [&] {
             model->columnWebCompressionChecked = true;
             model->fcwcUtilization = 0.7;
         },
         0.7, "Stuetzensteg Druck", "Maximale Ausnutzung 0.700 (Stuetzensteg Druck)", false,
         "FcwcEd/FcwcRd = 0.700 <= 1.0"},
        {"the second row's bearing on the plate", [&] { second->bearingUtilizationBeam = 1.421; }, 1.421,
         "Schrauben Reihe 2: Lochleibung Stirnblech",
         "Maximale Ausnutzung 1.421 (Schrauben Reihe 2: Lochleibung Stirnblech)", true,
         "Reihe 2: Abscherwiderstand traegerseitig nicht ausreichend"},
        // A passing bolt check has a line of its own only as the highest of the bolts.
        {"the first row's shear", [&] { top->fvUtilization = 0.6; }, 0.6, "Schrauben Reihe 1: Abscheren",
         "Maximale Ausnutzung 0.600 (Schrauben Reihe 1: Abscheren)", false,
         "Reihe 1: Abscheren FvEd/FvRd = 0.600 <= 1.0"},
        {"the column below", [&] { model->lowerColumnProof->utilization = 0.95; }, 0.95, "Querschnitt Stuetze unten",
         "Maximale Ausnutzung 0.950 (Querschnitt Stuetze unten)", false, "Msd/Mrd+Nsd/Nrd = 0.950 <= 1.0"},
        {"the tension of a row, 1 by construction", [&] { top->ftUtilization = 1.0; }, 0.5, "Stuetzensteg Schub",
         "Maximale Ausnutzung 0.500 (Stuetzensteg Schub)", false, "VwpEd/VwpRd = 0.500 <= 1.0"},
        {"no resistance", [&] { model->fcfbUtilization = std::numeric_limits<double>::infinity(); },
         std::numeric_limits<double>::infinity(), "Traegerflansch Druck",
         "Maximale Ausnutzung kein Widerstand (Traegerflansch Druck)", true, "FcEd/FcfbRd: kein Widerstand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from the same baseline, so no case leaves a value behind for the
        // next.
        reset();
        c.set();
        // governingCheck and the outline read the recorded checks, so the recording has to follow
        // the changes. Without it, the ratios of the previous state would be read.
        model->recordChecks();
        GoverningCheck governing = governingCheck(*model);
        // An exact comparison also holds for the infinite case, since infinity equals infinity.
        EXPECT_EQ(governing.ratio, c.ratio);
        EXPECT_EQ(governing.check, c.check);

        show(*model->result);
        const std::vector<OutlineLine>& lines = shown.lines();
        ASSERT_FALSE(lines.empty());
        const OutlineLine& opening = lines.front();
        EXPECT_EQ(opening.depth, 0);
        EXPECT_EQ(opening.text, c.opening);
        EXPECT_EQ(opening.red(), c.red);
        // The opening line must lead to a check; a null here would make the scan below
        // meaningless.
        ASSERT_NE(opening.leadsTo, nullptr);
        int targets = 0;
        // The scan finds every later line tied to the same check. Exactly one must exist; it must
        // begin with the expected text and share the opening line's red state.
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (lines[i].check != opening.leadsTo) continue;
            ++targets;
            EXPECT_EQ(lines[i].text.rfind(c.target, 0), 0u) << lines[i].text;
            EXPECT_EQ(lines[i].red(), c.red);
        }
        EXPECT_EQ(targets, 1);
    }
}

// One row of the comparison: what the variant's fields and its plate and rows come to.
TEST_F(VariantResultTree, ComparisonRowOfAVariant) {
    // A two-bolt row and a four-bolt row give the six bolts counted below.
    addTwoBoltRow(12, true);
    model->rows.push_back(new FourBoltRow(grade109, m20, 4, 6, 12, true, 0.2, model));
    // The new row goes into the component tree as well as the row list.
    model->insertComponentIntoTree(model->rows.back());
    model->mjRd = 9228.4;
    model->sjIni = 2345678;  // kNcm/rad: 23456.8 kNm/rad
    model->vwpUtilization = 0.876;
    model->webWeldOk = model->flangeWeldOk = true;
    // summarize reads the recorded checks, so they are recorded after the fields are set.
    model->recordChecks();
    VariantSummary s = summarize(*model);
    // The fixture's plate: 400 x 200 x 20 mm, 40 * 20 * 2 = 1600 cm3 of steel at 7.85 g/cm3 = 12.56 kg;
    // a row of two bolts and one of four.
    EXPECT_NEAR(s.plateMass, 12.56, 1e-9);
    EXPECT_EQ(s.bolts, 6);
    // The fields are tab-separated. Mj,Rd 9228.4 is rounded to 9228, Sjini is in kNm/rad, the web
    // panel names the governing check, and the plate mass of 12.56 is rounded to 12.6.
    EXPECT_EQ(comparisonRow(s), "A\t9228\t23456.8\t0.876\tStuetzensteg Schub\terfuellt\t400 x 200 x 20\t12.6\t6");
    // A ratio above 1.0 fails the variant.
    model->vwpUtilization = 1.2;
    // The checks are recorded again, since without it the summary would still see 0.876 and pass.
    model->recordChecks();
    EXPECT_FALSE(summarize(*model).passes);
}
