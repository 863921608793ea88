// Load cases: the joint file with and without them, refused lists, the tables they are imported
// from, and a variant checked under several load cases.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/Document.h"
#include "model/Forces.h"
#include "model/LoadCase.h"
#include "model/LoadCaseCsv.h"
#include "model/OSCBJoint.h"
#include "model/Result.h"
#include "results/Checker.h"
#include "results/OutlineText.h"
#include "tests/test_calc2_fixture.h"
#include "tests/test_golden_files.h"
#include "tests/test_model_fixture.h"

namespace fs = std::filesystem;

namespace {

LoadCase loadCase(const std::string& name, ForceSet beam, ForceSet column = ForceSet()) {
    LoadCase c;
    c.name = name;
    c.beam = beam;
    c.column = column;
    return c;
}

ForceSet forces(double msd, double nsd, double vsd) {
    ForceSet f;
    f.msd = msd;
    f.nsd = nsd;
    f.vsd = vsd;
    return f;
}

class LoadCaseFiles : public ModelFilesTest {
protected:
    void write(const std::string& path, const std::string& text) const {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    OSCBJoint* joint() const { return static_cast<OSCBJoint*>(doc.joint()); }
};

TEST_F(LoadCaseFiles, AFileOfTodayIsOneLoadCaseAndIsWrittenByteForByte) {
    for (const std::string& name : Golden::examples()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(doc.openDoc(example(name))) << doc.lastError();
        const std::vector<LoadCase> cases = joint()->loadCases();
        ASSERT_EQ(cases.size(), 1u);
        EXPECT_EQ(cases.front().name, "LF 1");
        EXPECT_EQ(cases.front().beam.msd, joint()->beamForces->msd);
        EXPECT_EQ(cases.front().column.nsd, joint()->columnForces->nsd);
        doc.saveDoc(file(name), false);
        EXPECT_EQ(Golden::readFile(file(name)), Golden::readFile(example(name)));
    }
}

TEST_F(LoadCaseFiles, LoadCasesGoRoundTheFileAndTheFirstStaysWhereOlderVersionsReadIt) {
    ASSERT_TRUE(doc.openDoc(example("flush_endplate.xml"))) << doc.lastError();
    const std::vector<LoadCase> cases = {
        loadCase("GZT 1", forces(12000, -50, 140), forces(3000, -400, 20)),
        loadCase("GZT 2 \"Wind\"", forces(8000.5, 25, 90), forces(-1500, -250, -10)),
        loadCase("LF 3", forces(0, 0, 0)),
    };
    joint()->setLoadCases(cases);
    joint()->reCalc();
    doc.saveDoc(file("cases.xml"), false);
    const std::string text = Golden::readFile(file("cases.xml"));
    // The forces element holds the first load case, for a version that knows no others.
    EXPECT_NE(text.find("<forces>\n\t\t<beam1>\n\t\t\t<msd>12000.0</msd>\n\t\t\t<vsd>140.0</vsd>\n\t\t\t<nsd>-50.0</nsd>"),
              std::string::npos);
    EXPECT_LT(text.find("</forces>"), text.find("<loadcases>"));
    EXPECT_LT(text.find("</loadcases>"), text.find("<model>"));

    ASSERT_TRUE(doc.openDoc(file("cases.xml"))) << doc.lastError();
    const std::vector<LoadCase> read = joint()->loadCases();
    ASSERT_EQ(read.size(), 3u);
    // Reals are written with one decimal: 8000.5 stays, every other value is whole.
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(read[i], cases[i]) << cases[i].name;
    EXPECT_EQ(joint()->beamForces->msd, 12000);
    EXPECT_EQ(joint()->columnForces->nsd, -400);
}

TEST_F(LoadCaseFiles, OnlyTheFirstUnderAnotherNameIsWrittenAsAList) {
    ASSERT_TRUE(doc.openDoc(example("flush_endplate.xml"))) << doc.lastError();
    std::vector<LoadCase> cases = joint()->loadCases();
    cases.front().name = "Bemessung";
    joint()->setLoadCases(cases);
    doc.saveDoc(file("renamed.xml"), false);
    ASSERT_TRUE(doc.openDoc(file("renamed.xml"))) << doc.lastError();
    ASSERT_EQ(joint()->loadCases().size(), 1u);
    EXPECT_EQ(joint()->loadCases().front().name, "Bemessung");
}

TEST_F(LoadCaseFiles, RefusedListsNameTheirPlace) {
    const std::string base = Golden::readFile(example("flush_endplate.xml"));
    const std::string one = "<loadcase><name>A</name><beam1><msd>1.0</msd></beam1><column><msd>2.0</msd></column></loadcase>";
    auto withList = [&base](const std::string& list) {
        std::string text = base;
        text.insert(text.find("</forces>") + 9, list);
        return text;
    };
    struct Case {
        std::string text;
        std::string message;
    } cases[] = {
        {withList("<loadcases></loadcases>"), "Keine Lastfaelle (joint/loadcases)"},
        {withList("<loadcases>" + one + one + "</loadcases>"),
         "Lastfall 'A' gibt es zweimal (joint/loadcases/loadcase[2]/name)"},
        {withList("<loadcases><loadcase><name></name><beam1/><column/></loadcase></loadcases>"),
         "Lastfall ohne Namen (joint/loadcases/loadcase/name)"},
        {withList("<loadcases><loadcase><name>B</name><beam1/></loadcase></loadcases>"),
         "Element 'column' fehlt (joint/loadcases/loadcase/column)"},
        {withList("<loadcases><loadcase><name>B</name><beam1><msd>viel</msd></beam1><column/></loadcase></loadcases>"),
         "Wert 'viel' ist keine Zahl (joint/loadcases/loadcase/beam1/msd)"},
    };
    for (const Case& c : cases) {
        write(file("refused.xml"), c.text);
        EXPECT_FALSE(doc.openDoc(file("refused.xml")));
        EXPECT_NE(doc.lastError().find(c.message), std::string::npos) << doc.lastError();
        EXPECT_EQ(doc.joint(), nullptr);
    }
}

// ---------------------------------------------------------------------------------------------
// The tables

TEST(LoadCaseTable, SeparatorsDecimalMarksUnitsAndQuotedNames) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<LoadCase> expected;
    } cases[] = {
        // 125,5 kNm = 12550 kNcm; the column's 30 kNm = 3000 kNcm.
        {"semicolons, decimal comma, kNm",
         "Name;Traeger M [kNm];Traeger V [kN];Traeger N [kN];Stuetze M [kNm];Stuetze V [kN];Stuetze N [kN]\n"
         "GZT 1;125,5;140;-12,5;30;20;-400\n",
         {loadCase("GZT 1", forces(12550, -12.5, 140), forces(3000, -400, 20))}},
        // kNcm as they are; a decimal point in a semicolon table too.
        {"semicolons, decimal point, kNcm",
         "Name;Traeger M [kNcm];Traeger V [kN];Traeger N [kN];Stuetze M [kNcm];Stuetze V [kN];Stuetze N [kN]\r\n"
         "LK 101;12550.5;140;0;3000;20;-400\r\n",
         {loadCase("LK 101", forces(12550.5, 0, 140), forces(3000, -400, 20))}},
        // Commas between fields: a quoted name may hold a comma and a doubled quote.
        {"commas, quoted names",
         "Name,Traeger M [kNm],Traeger V [kN],Traeger N [kN],Stuetze M [kNm],Stuetze V [kN],Stuetze N [kN]\n"
         "\"Wind, links\",80.25,90,25,-15,-10,-250\n"
         "\"Der \"\"Kran\"\"\",1,2,3,4,5,6\n",
         {loadCase("Wind, links", forces(8025, 25, 90), forces(-1500, -250, -10)),
          loadCase("Der \"Kran\"", forces(100, 3, 2), forces(400, 6, 5))}},
        // As a spreadsheet copies it: tabs, the columns in another order, a quoted number with a
        // decimal comma, empty lines skipped.
        {"tabs, other order",
         "Stuetze N [kN]\tStuetze V [kN]\tStuetze M [kNcm]\tTraeger N [kN]\tTraeger V [kN]\tTraeger M [kNcm]\tName\n"
         "\n"
         "-400\t20\t3000\t0\t\"140,5\"\t9000\tLF 2\n\n",
         {loadCase("LF 2", forces(9000, 0, 140.5), forces(3000, -400, 20))}},
    };
    for (const Case& c : cases) {
        LoadCaseCsv::Table table = LoadCaseCsv::parse(c.text);
        EXPECT_TRUE(table.ok()) << c.what << ": " << LoadCaseCsv::message(table);
        ASSERT_EQ(table.cases.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(table.cases[i].name, c.expected[i].name) << c.what;
            EXPECT_NEAR(table.cases[i].beam.msd, c.expected[i].beam.msd, 1e-9) << c.what;
            EXPECT_NEAR(table.cases[i].beam.nsd, c.expected[i].beam.nsd, 1e-9) << c.what;
            EXPECT_NEAR(table.cases[i].beam.vsd, c.expected[i].beam.vsd, 1e-9) << c.what;
            EXPECT_NEAR(table.cases[i].column.msd, c.expected[i].column.msd, 1e-9) << c.what;
            EXPECT_NEAR(table.cases[i].column.nsd, c.expected[i].column.nsd, 1e-9) << c.what;
            EXPECT_NEAR(table.cases[i].column.vsd, c.expected[i].column.vsd, 1e-9) << c.what;
        }
    }
}

TEST(LoadCaseTable, EveryBadLineIsNamedAndNothingIsImported) {
    const std::string header =
        "Name;Traeger M [kNm];Traeger V [kN];Traeger N [kN];Stuetze M [kNm];Stuetze V [kN];Stuetze N [kN]\n";
    const std::string good = "LF;1;2;3;4;5;6\n";
    auto numbered = [&good](int n) {
        std::string lines;
        for (int i = 0; i < n; ++i) lines += "LF " + std::to_string(i + 1) + good.substr(2);
        return lines;
    };
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> errors;
    } cases[] = {
        {"a bad number on line 7", header + numbered(5) + "LF 6;1;x2;3;4;5;6\n",
         {"Zeile 7: 'x2' in Spalte 'Traeger V [kN]' ist keine Zahl"}},
        {"thousands mark", header + "LF 1;1.234,5;2;3;4;5;6\n",
         {"Zeile 2: '1.234,5' in Spalte 'Traeger M [kNm]' ist keine Zahl"}},
        {"too few fields, a name twice, no name", header + "LF 1;1;2;3;4;5\nLF 2;1;2;3;4;5;6\nLF 2;1;2;3;4;5;6\n;1;2;3;4;5;6\n",
         {"Zeile 2: 6 Felder statt 7", "Zeile 4: Lastfall 'LF 2' gibt es schon", "Zeile 5: Name fehlt"}},
        {"open quote", header + "\"LF 1;1;2;3;4;5;6\n", {"Zeile 2: Anfuehrungszeichen nicht geschlossen"}},
        {"unit missing", "Name;Traeger M;Traeger V [kN];Traeger N [kN];Stuetze M [kNm];Stuetze V [kN];Stuetze N [kN]\n" + good,
         {"Zeile 1: Spalte 'Traeger M' ohne Einheit in eckigen Klammern"}},
        {"moment in kN", "Name;Traeger M [kN];Traeger V [kN];Traeger N [kN];Stuetze M [kNm];Stuetze V [kN];Stuetze N [kN]\n" + good,
         {"Zeile 1: Spalte 'Traeger M [kN]': Einheit fuer Momente ist kNm oder kNcm"}},
        {"column missing", "Name;Traeger M [kNm];Traeger V [kN];Traeger N [kN];Stuetze M [kNm];Stuetze V [kN]\n" + good,
         {"Zeile 1: Kopfzeile braucht die Spalten Name, Traeger M, Traeger V, Traeger N, Stuetze M, Stuetze V und "
          "Stuetze N mit Einheiten"}},
        {"unknown column", header.substr(0, header.size() - 1) + ";Kommentar\n" + good,
         {"Zeile 1: Spalte 'Kommentar' unbekannt (erwartet Name, Traeger M/V/N, Stuetze M/V/N)"}},
        {"header only", header, {"Keine Lastfaelle unter der Kopfzeile"}},
        {"empty", "\n\n", {"Keine Kopfzeile: die Tabelle ist leer"}},
    };
    for (const Case& c : cases) {
        LoadCaseCsv::Table table = LoadCaseCsv::parse(c.text);
        EXPECT_EQ(table.errors, c.errors) << c.what;
        EXPECT_TRUE(table.cases.empty()) << c.what;
    }
}

TEST(LoadCaseTable, AThousandLoadCasesInWellUnderASecond) {
    std::string text = "Name;Traeger M [kNm];Traeger V [kN];Traeger N [kN];Stuetze M [kNm];Stuetze V [kN];Stuetze N [kN]\n";
    for (int i = 1; i <= 1000; ++i) text += "\"GZT " + std::to_string(i) + "\";" + std::to_string(i) + ",5;140;-12,5;30;20;-400\n";
    const auto start = std::chrono::steady_clock::now();
    LoadCaseCsv::Table table = LoadCaseCsv::parse(text);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(table.ok()) << LoadCaseCsv::message(table);
    ASSERT_EQ(table.cases.size(), 1000u);
    EXPECT_EQ(table.cases.back().name, "GZT 1000");
    EXPECT_NEAR(table.cases.back().beam.msd, 100050, 1e-9);  // 1000,5 kNm
    EXPECT_LT(seconds, 1.0);
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------------------------
// A variant under several load cases

class LoadCaseCalculation : public Calc2Joint {
protected:
    void SetUp() override {
        Calc2Joint::SetUp();
        makeJoint();  // IPE 300 and HEB 300 in S235, the beam proven elastically
        makeModel();
        addRow(10.0);
    }
    const LoadCaseResult& result(std::size_t i) const { return model->loadCaseResults.at(i); }
};

TEST_F(LoadCaseCalculation, EachLoadCaseGovernsADifferentCheck) {
    joint->setLoadCases({
        loadCase("Biegung", forces(6000, 0, 0)),
        // The beam's compression goes into the column as shear: 700 kN below the joint, less the 350 kN
        // that the column above carries the other way, so both columns carry 350 kN, and with their
        // moments of -5250 kNcm the faces see none: -5250 + 350 * 30 / 2 = 0.
        loadCase("Druck", forces(0, -700, 0), forces(-5250, 0, -350)),
        loadCase("Stuetze", forces(0, 0, 0), forces(0, -2700, 0)),
    });
    joint->reCalc();
    ASSERT_EQ(model->loadCaseResults.size(), 3u);

    // Biegung: Msd/Mj,Rd with the variant's moment resistance under this load case.
    model->showLoadCase(0);
    const double mjRd = model->mjRd;
    ASSERT_GT(mjRd, 0);
    // Druck: FcEd = 0 / z + 700 / 2 = 350 kN against the flange's Mc,Rd / (h - tf) =
    // 23.5 * 557.1 / (30 - 1.07) = 452.535 kN: 0.77342. The beam section and the joint's axial
    // force (700 / (23.5 * 53.81)) = 0.55357 stay below, and so do the bolts' interaction without
    // shear, 1 / 1.4 = 0.71429.
    // Stuetze: 2700 / (23.5 * 149.08) = 0.77069 in both column sections; the one above comes first.
    struct Case {
        const char* name;
        CheckId governing;
        double ratio;
    } cases[] = {
        {"Biegung", CheckId::jointMoment, 6000 / mjRd},
        {"Druck", CheckId::beamFlangeCompression, 350 / (23.5 * 557.1 / (30 - 1.07))},
        {"Stuetze", CheckId::upperColumnSection, 2700 / (23.5 * 149.08)},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(result(i).name, c.name);
        EXPECT_TRUE(result(i).hasChecks) << c.name;
        EXPECT_EQ(result(i).governing.id, c.governing) << c.name;
        EXPECT_NEAR(result(i).maxRatio, c.ratio, 1e-9 * c.ratio) << c.name;
        EXPECT_EQ(result(i).verdict, c.ratio > 1 ? Verdict::fails : Verdict::passes) << c.name;
    }
    EXPECT_NEAR(cases[1].ratio, 0.77342, 1e-5);
    EXPECT_NEAR(cases[2].ratio, 0.77069, 1e-5);

    // The governing load case is the one with the largest ratio, and its results are the variant's.
    std::size_t governing = 0;
    for (std::size_t i = 1; i < 3; ++i)
        if (cases[i].ratio > cases[governing].ratio) governing = i;
    joint->reCalc();
    EXPECT_EQ(model->governingLoadCase, governing);
    EXPECT_EQ(model->shownLoadCase, governing);
    EXPECT_EQ(model->loadCaseLabel(), cases[governing].name);
    // The bolts' tension check is 1.0 under any forces (the row's force in Mj,Rd over its
    // resistance) and ranks no load case.
    double largest = 0;
    for (const Check& check : model->checks())
        if (check.id != CheckId::boltTension) largest = std::max(largest, check.ratio);
    EXPECT_NEAR(largest, cases[governing].ratio, 1e-9);
    // The outline opens with the load case and names it on its summary and on every check.
    const std::string outline = OutlineText::plain(model->result->details());
    const std::string name = cases[governing].name;
    EXPECT_EQ(outline.rfind("Lastfall: " + name + " (massgebend unter 3 Lastfaellen)\n", 0), 0u) << outline;
    EXPECT_NE(outline.find(", " + name + ")\n"), std::string::npos) << outline;
    EXPECT_NE(outline.find("<= 1.0 (" + name + ")"), std::string::npos) << outline;

    // Another load case shown: its forces and its ratios; the findings stay.
    const std::size_t findings = model->errors().size();
    model->showLoadCase(2);
    EXPECT_EQ(model->columnForces()->nsd, -2700);
    EXPECT_NEAR(model->check(CheckId::upperColumnSection)->ratio, 2700 / (23.5 * 149.08), 1e-9);
    EXPECT_EQ(model->errors().size(), findings);
}

TEST_F(LoadCaseCalculation, OneLoadCaseOfManyAloneGivesWhatItGivesAlone) {
    // The force-independent part is shared: a load case's results are the same whether it is
    // calculated alone or among others, before or after them.
    const LoadCase lonely = loadCase("GZT 2", forces(9000, -40, 120), forces(2000, -800, 30));
    joint->setLoadCases({lonely});
    joint->reCalc();
    const std::vector<Check> alone = model->checks();
    const double mjRdAlone = model->mjRd;
    joint->setLoadCases({loadCase("GZT 1", forces(3000, 0, 50)), lonely, loadCase("GZT 3", forces(500, 10, 5))});
    joint->reCalc();
    model->showLoadCase(1);
    ASSERT_EQ(model->checks().size(), alone.size());
    for (std::size_t i = 0; i < alone.size(); ++i) EXPECT_DOUBLE_EQ(model->checks()[i].ratio, alone[i].ratio) << i;
    EXPECT_DOUBLE_EQ(model->mjRd, mjRdAlone);
}

TEST_F(LoadCaseCalculation, FindingsOnForcesNameTheirLoadCase) {
    joint->setLoadCases({loadCase("LF 1", forces(5000, 0, 10)), loadCase("Sog", forces(-3000, 0, 10))});
    joint->reCalc();
    EXPECT_EQ(findings("Schnittgroessen"),
              std::vector<std::string>{"Sog: Negatives Traegermoment: Zug unten ist mit diesem Modell nicht nachweisbar"});
    EXPECT_EQ(result(1).verdict, Verdict::fails);
    EXPECT_EQ(result(0).findings.size(), 0u);
    EXPECT_EQ(model->verdict(), Verdict::fails);
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------------------------
// The checker under the load cases of a table

TEST_F(LoadCaseFiles, CheckerTakesATableAndLeavesTheJointFileAlone) {
    const std::string joint = file("joint.xml");
    write(joint, Golden::readFile(example("flush_endplate.xml")));
    const std::string header =
        "Name;Traeger M [kNm];Traeger V [kN];Traeger N [kN];Stuetze M [kNm];Stuetze V [kN];Stuetze N [kN]\n";
    // The joint's own forces (90 kNm, 120 kN; the column 40 kNm, 30 kN, -300 kN) pass; a second load
    // case with a third more moment fails, whichever place it has.
    const std::string own = "Eigen;90;120;0;40;30;-300\n";
    const std::string more = "\"Mehr; Wind\";120;120;0;40;30;-300\n";
    struct Case {
        const char* what;
        std::string table;
        Checker::Status status;
        std::vector<std::string> names;
        int governing;  // -1: no list of load cases in the JSON
    } cases[] = {
        {"own forces alone", header + own, Checker::passed, {}, -1},
        {"failing second", header + own + more, Checker::failed, {"Eigen", "Mehr; Wind"}, 1},
        {"failing first", header + more + own, Checker::failed, {"Mehr; Wind", "Eigen"}, 0},
        {"bad line", header + own + "Kaputt;1;2\n", Checker::refused, {}, -1},
    };
    const std::string before = Golden::readFile(joint);
    const std::string today = Checker::checkFile(joint, true).output;
    for (const Case& c : cases) {
        write(file("cases.csv"), c.table);
        const Checker::FileCheck check = Checker::checkFile(joint, true, file("cases.csv"));
        EXPECT_EQ(check.status, c.status) << c.what;
        EXPECT_EQ(Golden::readFile(joint), before) << c.what;
        const nlohmann::json parsed = nlohmann::json::parse(check.output);
        if (c.status == Checker::refused) {
            EXPECT_NE(parsed["message"].get<std::string>().find("Zeile 3: 3 Felder statt 7"), std::string::npos);
            continue;
        }
        const nlohmann::json model = parsed["models"][0];
        if (c.governing < 0) {
            // One load case: the JSON of today, word for word (the name of a single one is not shown).
            EXPECT_FALSE(model.contains("loadCases")) << c.what;
            EXPECT_EQ(check.output, today) << c.what;
            continue;
        }
        ASSERT_EQ(model["loadCases"].size(), c.names.size()) << c.what;
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            const nlohmann::json& lc = model["loadCases"][i];
            EXPECT_EQ(lc["name"], c.names[i]) << c.what;
            EXPECT_EQ(lc["governing"].get<bool>(), static_cast<int>(i) == c.governing) << c.what;
            // Msd/Mj,Rd under each: 9000 or 12000 kNcm over the same resistance.
            const double m = c.names[i] == "Eigen" ? 9000 : 12000;
            EXPECT_NEAR(lc["results"]["mnUtilization"].get<double>(), m / lc["results"]["mjRd"].get<double>(), 1e-9);
        }
        // Today's fields hold the governing load case.
        EXPECT_NEAR(model["results"]["mnUtilization"].get<double>(), 12000 / model["results"]["mjRd"].get<double>(), 1e-9);
        EXPECT_GT(model["results"]["mnUtilization"].get<double>(), 1.0) << c.what;
    }
}

}  // namespace
