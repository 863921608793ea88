// The results report: golden text and HTML of one example, and for every example that the report
// holds every variant, part, line of "Ergebnis" and finding, failing lines marked; its units and
// encodings; the checker's --report. The PDF has tests of its own (test_report_pdf.cpp).
//
// After a deliberate change of the report or of the results, remake the golden reports in the
// source directory and review the difference before committing it:
//   nodrin-check --cfg data/nodrin.cfg --report tests/golden/variants_compared_report.txt examples/variants_compared.xml
//   nodrin-check --cfg data/nodrin.cfg --report tests/golden/variants_compared_report.html examples/variants_compared.xml

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/Text.h"
#include "files/BaseSteel.h"
#include "files/Config.h"
#include "model/Document.h"
#include "model/EndPlate.h"
#include "model/OSCBJoint.h"
#include "model/Workspace.h"
#include "results/Checker.h"
#include "results/Report.h"
#include "results/ReportText.h"
#include "tests/test_golden_files.h"

namespace fs = std::filesystem;

namespace {

// The date and time of the header stand for when the report was written.
// Also without the numbers of the diagram's clip regions, which count every diagram the process
// has drawn before and so depend on the tests that ran first.
std::string withoutDate(const std::string& report) {
    static const std::regex date("[0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{2}:[0-9]{2}");
    static const std::regex clip("nodrin-clip-[0-9]+");
    return std::regex_replace(std::regex_replace(report, date, "TT.MM.JJJJ hh:mm"), clip, "nodrin-clip-N");
}

// Reports of the examples written in a directory of their own; the checker's golden reports are
// made in the source directory, so the reports name the joint files as they do.
class ReportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Config::clear();
        ASSERT_TRUE(Config::loadFile(NODRIN_SOURCE_DIR "/data/nodrin.cfg")) << Config::lastError();
    }
    void SetUp() override {
        char pattern[] = "/tmp/nodrin_report_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        previous = cwd;
        ASSERT_EQ(chdir(NODRIN_SOURCE_DIR), 0);
    }
    void TearDown() override {
        doc.clearDoc();
        EXPECT_EQ(chdir(previous.c_str()), 0);
        fs::remove_all(dir);
    }

    // The report of the example, as the document writes it into a file of that name.
    std::string report(const std::string& example, const std::string& name) {
        EXPECT_TRUE(doc.openDoc("examples/" + example)) << doc.lastError();
        const fs::path path = dir / name;
        EXPECT_TRUE(Report::save(doc, path.string(), false));
        return Golden::readFile(path);
    }

    Document doc;
    fs::path dir;
    std::string previous;
};

TEST_F(ReportTest, GoldenReportsOfTheComparedVariants) {
    for (const char* name : {"variants_compared_report.txt", "variants_compared_report.html"}) {
        SCOPED_TRACE(name);
        const std::string written = report("variants_compared.xml", name);
        const std::string golden = Golden::readFile(fs::path("tests/golden") / name);
        ASSERT_FALSE(golden.empty());
        const std::vector<std::string> differences = Golden::differences(withoutDate(written), withoutDate(golden));
        EXPECT_TRUE(differences.empty()) << name << Golden::listed(differences);
    }
}

// Every example: each variant with its parts, its whole "Ergebnis" outline (red lines marked
// "!" at the start of the line and with their clause), and each of its errors and warnings.
TEST_F(ReportTest, EveryVariantPartResultLineAndFindingIsInTheReport) {
    for (const std::string& example : Golden::examples()) {
        SCOPED_TRACE(example);
        const std::string text = report(example, "report.txt");
        const std::vector<std::string> all = Golden::linesOf(text);
        auto* joint = dynamic_cast<OSCBJoint*>(doc.joint());
        ASSERT_NE(joint, nullptr);
        int number = 0;
        for (BaseModel* base : joint->models) {
            auto* model = dynamic_cast<OSCBJoint::Model*>(base);
            ASSERT_NE(model, nullptr);
            const bool fails = Checker::variantFails(model);
            const std::string heading =
                std::string(fails ? "! " : "") + "Modell " + std::to_string(++number) + ": " + model->getName();
            // The variant's section, up to the next variant's heading.
            auto first = std::find(all.begin(), all.end(), heading);
            ASSERT_NE(first, all.end()) << heading;
            auto last = std::find_if(first + 1, all.end(), [](const std::string& l) {
                return l.rfind("Modell ", 0) == 0 || l.rfind("! Modell ", 0) == 0;
            });
            const std::vector<std::string> lines(first, last);
            auto lineStartingWith = [&lines](const std::string& start) {
                return std::find_if(lines.begin(), lines.end(),
                                    [&](const std::string& l) { return l.rfind(start, 0) == 0; }) != lines.end();
            };

            EXPECT_TRUE(lineStartingWith("  Stirnblech:        " + model->endPlate->material->name + ", t = "));
            for (std::size_t i = 0; i < model->stiffeners.size(); ++i)
                EXPECT_TRUE(lineStartingWith("  Steife " + std::to_string(i + 1) + ":"));
            EXPECT_EQ(lineStartingWith("  Voute:"), model->haunch != nullptr);
            EXPECT_EQ(lineStartingWith("  Stegblech:"), model->webPlate != nullptr);
            EXPECT_EQ(lineStartingWith("  Unterlegblech:"), model->backingPlate != nullptr);

            // The outline as the result tree shows it, line by line, in the report.
            const Outline outline = model->result->details();
            ASSERT_FALSE(outline.empty());
            for (const OutlineLine& entry : outline.lines()) {
                const std::string start = (entry.red() ? "! " : "  ") + std::string(2 * entry.depth, ' ') +
                                          Report::inReportUnits(entry.text);
                EXPECT_TRUE(lineStartingWith(start)) << start;
                if (entry.text.find("<= 1.0") != std::string::npos) {
                    auto line = std::find_if(lines.begin(), lines.end(),
                                             [&](const std::string& l) { return l.rfind(start, 0) == 0; });
                    if (line != lines.end()) {
                        EXPECT_EQ(line->back(), ']') << "no clause beside " << *line;
                    }
                }
            }
            for (const JointError& e : model->errors()) {
                const std::string start = e.isError ? "! Fehler:" : "  Warnung:";
                const std::string finding = Text::utf8(e.title + ": " + e.text);
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                    return l.rfind(start, 0) == 0 && l.size() >= finding.size() &&
                           l.compare(l.size() - finding.size(), finding.size(), finding) == 0;
                })) << start << " " << finding;
            }
        }
    }
}

// A failing ratio stands out in both forms, and so does every failing variant: its line in the
// summary, and lines marked within its section, at which its headline points. The text and the
// page are UTF-8; a text in Latin-1 spells out the signs Latin-1 lacks.
TEST_F(ReportTest, FailingLinesAreMarkedAndEachFormHasItsEncoding) {
    const std::string text = report("variants_compared.xml", "report.txt");
    EXPECT_NE(text.find("\n!     Msd/Mrd = 1.300 > 1.0"), std::string::npos);
    const std::string html = report("variants_compared.xml", "report.html");
    EXPECT_NE(html.find("<tr class=\"fail\"><td style=\"padding-left: 3.0em\">Msd/Mrd = 1.300 &gt; 1.0</td>"),
              std::string::npos);
    EXPECT_NE(html.find("<tr><td style=\"padding-left: 3.0em\">Msd/Mrd = 0.838 \u2264 1.0</td>"), std::string::npos);
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_EQ(html.find("href="), std::string::npos) << "nothing outside the page";
    EXPECT_EQ(html.find("src="), std::string::npos) << "nothing outside the page";

    for (const std::string& example : Golden::examples()) {
        SCOPED_TRACE(example);
        const std::string page = report(example, "marks.html");
        auto* joint = dynamic_cast<OSCBJoint*>(doc.joint());
        ASSERT_NE(joint, nullptr);
        const std::string summaryEnd = "<section class=\"joint\">";
        for (std::size_t i = 0; i < joint->models.size(); ++i) {
            const bool fails = Checker::variantFails(joint->models[i]);
            const std::string number = std::to_string(i + 1) + ": ";
            const std::string summaryRow = std::string(fails ? "<tr class=\"fail\">" : "<tr>") + "<td>" + number;
            EXPECT_LT(page.find(summaryRow), page.find(summaryEnd)) << summaryRow;
            // The variant's section, from its heading to the next.
            const std::size_t begin = page.find(">Modell " + number);
            ASSERT_NE(begin, std::string::npos);
            const std::size_t end = page.find("<section class=\"variant\">", begin);
            const std::string section = page.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
            EXPECT_EQ(section.find("markierte Zeilen") != std::string::npos, fails);
            const std::size_t headline = section.find("markierte Zeilen");
            const bool marked = headline != std::string::npos &&
                                section.find("<tr class=\"fail\">", headline) != std::string::npos;
            EXPECT_EQ(marked, fails) << "the headline points at marked lines, and only a failing variant has them";
        }
    }

    const std::string haunchText = report("haunched_webplate.xml", "haunch.txt");
    const std::string haunchHtml = report("haunched_webplate.xml", "haunch.html");
    const std::regex utf8Slope("Neigung [0-9]+\\.[0-9]\xC2\xB0");
    EXPECT_TRUE(std::regex_search(haunchText, utf8Slope));
    EXPECT_TRUE(std::regex_search(haunchHtml, utf8Slope));
    EXPECT_TRUE(Text::isUtf8(haunchText)) << "the whole text is UTF-8";
    EXPECT_TRUE(Text::isUtf8(haunchHtml)) << "the whole page is UTF-8";
    EXPECT_NE(haunchText.find("\xCF\x86 [mrad]"), std::string::npos) << "the rotation's sign";
    EXPECT_NE(haunchHtml.find("<meta charset=\"utf-8\">"), std::string::npos);

    ASSERT_TRUE(doc.openDoc("examples/haunched_webplate.xml"));
    const fs::path latin1 = dir / "latin1.txt";
    ASSERT_TRUE(Report::save(doc, latin1.string(), false, true));
    const std::string old = Golden::readFile(latin1);
    EXPECT_TRUE(std::regex_search(old, std::regex("Neigung [0-9]+\\.[0-9]\xB0")));
    EXPECT_NE(old.find("phi [mrad]"), std::string::npos);
    EXPECT_NE(old.find(" <= 1.0"), std::string::npos);
    EXPECT_TRUE(std::none_of(old.begin(), old.end(), [](char c) { return static_cast<unsigned char>(c) == 0xC2; }))
        << "no UTF-8 left";
}

// The outline's lines in the report's units: moments from kNcm to kNm with the two decimals that
// the whole kNcm had, lengths from cm to mm, rotational stiffness per radian; mm, kN and stresses
// stay as they are.
TEST(ReportUnits, OutlineLinesInMillimetresKilonewtonMetresAndPerRadian) {
    const struct {
        const char* line;
        const char* shown;
    } cases[] = {
        {"Reine Biegung: 9228 kNcm", "Reine Biegung: 92.28 kNm"},
        {"Msd (Anschnitt): -5550 kNcm", "Msd (Anschnitt): -55.50 kNm"},
        {"Mrd: 0 kNcm", "Mrd: 0.00 kNm"},
        {"Hebelsarm: 19.8 cm", "Hebelsarm: 198 mm"},
        {"Hebelsarm: 0.5 cm", "Hebelsarm: 5 mm"},
        {"Sjini: 18921.5 kNm", "Sjini: 18921.5 kNm/rad"},
        {"Sj (bei Mj,Rd): 6331.5 kNm", "Sj (bei Mj,Rd): 6331.5 kNm/rad"},
        {"Msd/Mrd = 1.300 <= 1.0", "Msd/Mrd = 1.300 \u2264 1.0"},
        {"Steifigkeit: starr (Sj,ini = 38437 >= 8 E Ib / Lb = 23397 kNm/rad)",
         "Steifigkeit: starr (Sj,ini = 38437 \u2265 8 E Ib / Lb = 23397 kNm/rad)"},
        {"k1: 9.089 mm", "k1: 9.089 mm"},
        {"Sigma: 3.00 kN/cm2", "Sigma: 3.00 kN/cm2"},
        {"Reiner Zug: 466.8 kN", "Reiner Zug: 466.8 kN"},
        {"Msd/Mrd: kein Widerstand (Mrd = 0)", "Msd/Mrd: kein Widerstand (Mrd = 0)"},
    };
    for (const auto& c : cases) EXPECT_EQ(Report::inReportUnits(c.line), c.shown) << c.line;
}

TEST(ReportText, Latin1SpellsOutWhatItLacks) {
    const struct {
        const char* utf8;
        const char* latin1;
    } cases[] = {
        {"Neigung 12.3\xC2\xB0", "Neigung 12.3\xB0"},
        {"\xCF\x86 [mrad]", "phi [mrad]"},
        {"= 0.5 \xE2\x89\xA4 1.0", "= 0.5 <= 1.0"},
        {"M\xC3\xBCller", "M\xFCller"},
        {"Pfeil \xE2\x86\x92 rechts", "Pfeil ? rechts"},
        {"plain", "plain"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReportText::toLatin1(c.utf8), c.latin1) << c.utf8;
    EXPECT_EQ(ReportText::length("\xCF\x86 \xE2\x89\xA4 1"), 5u);
}

TEST(ReportFormat, FollowsTheExtension) {
    const struct {
        const char* path;
        Report::Format format;
    } cases[] = {
        {"bericht.txt", Report::text},   {"bericht.html", Report::html},       {"BERICHT.HTM", Report::html},
        {"bericht", Report::text},       {"bericht.html.txt", Report::text},   {"web.html/bericht", Report::text},
        {"/tmp/a.b/bericht.Html", Report::html},  {"bericht.pdf", Report::pdf}, {"BERICHT.PDF", Report::pdf},
        {"pdf", Report::text},           {"bericht.pdf.txt", Report::text},
    };
    for (const auto& c : cases) EXPECT_EQ(Report::formatFor(c.path), c.format) << c.path;
}

// The checker writes the report beside its usual output, with its usual exit status; a report
// that cannot be written is a failure of the run.
TEST_F(ReportTest, CheckerWritesTheReport) {
    const fs::path checker = fs::path(NODRIN_BINARY_DIR) / "nodrin-check";
    if (!fs::exists(checker)) GTEST_SKIP() << "nodrin-check is not built";
    auto run = [&](const std::string& arguments) {
        const std::string command = checker.string() + " --cfg data/nodrin.cfg " + arguments + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const fs::path html = dir / "checked.html";
    EXPECT_EQ(run("--report " + html.string() + " examples/variants_compared.xml"), 1);
    const std::string written = Golden::readFile(html);
    const std::vector<std::string> differences =
        Golden::differences(withoutDate(written), withoutDate(Golden::readFile("tests/golden/variants_compared_report.html")));
    EXPECT_TRUE(differences.empty()) << Golden::listed(differences);
    EXPECT_EQ(run("--report " + (dir / "ok.txt").string() + " examples/flush_endplate.xml"), 0);
    EXPECT_TRUE(fs::exists(dir / "ok.txt"));
    EXPECT_EQ(run("--report " + (dir / "ok.pdf").string() + " examples/flush_endplate.xml"), 0);
    EXPECT_EQ(Golden::readFile(dir / "ok.pdf").rfind("%PDF-", 0), 0u);
    EXPECT_EQ(run("--latin1 --report " + (dir / "old.txt").string() + " examples/flush_endplate.xml"), 0);
    EXPECT_NE(Golden::readFile(dir / "old.txt").find(" <= 1.0"), std::string::npos);
    EXPECT_EQ(run("--latin1 examples/flush_endplate.xml"), 2) << "Latin-1 is a choice for a report";
    EXPECT_EQ(run("--report " + (dir / "no/such/dir/r.txt").string() + " examples/flush_endplate.xml"), 2);
    EXPECT_EQ(run("--report " + (dir / "two.txt").string() + " examples/flush_endplate.xml examples/haunch_warnings.xml"),
              2)
        << "a report is of one joint file";
    EXPECT_FALSE(fs::exists(dir / "two.txt"));
}

// An output named like an input, by any path to the same file, would replace the joint file (or
// the catalogue) with a report or a picture: refused before anything is written.
TEST_F(ReportTest, CheckerNeverWritesOverItsInput) {
    const fs::path checker = fs::path(NODRIN_BINARY_DIR) / "nodrin-check";
    if (!fs::exists(checker)) GTEST_SKIP() << "nodrin-check is not built";
    const std::string joint = Golden::readFile("examples/flush_endplate.xml");
    const std::string catalogue = Golden::readFile("data/nodrin.cfg");
    fs::create_directory(dir / "sub");
    std::ofstream(dir / "j.xml", std::ios::binary) << joint;
    std::ofstream(dir / "nodrin.cfg", std::ios::binary) << catalogue;
    fs::create_hard_link(dir / "j.xml", dir / "hard.xml");
    fs::create_symlink(dir / "j.xml", dir / "sub" / "soft.xml");
    const struct {
        std::string arguments;  // run in the test's directory
        std::string output;
        std::string input;
    } cases[] = {
        {"--report j.xml j.xml", "j.xml", "j.xml"},
        {"--report ./j.xml j.xml", "./j.xml", "j.xml"},
        {"--report j.xml sub/../j.xml", "j.xml", "sub/../j.xml"},
        {"--json --report j.xml j.xml", "j.xml", "j.xml"},
        {"--diagram j.xml j.xml", "j.xml", "j.xml"},
        {"--diagram hard.xml j.xml", "hard.xml", "j.xml"},
        {"--spring j.xml j.xml", "j.xml", "j.xml"},
        {"--report sub/soft.xml j.xml", "sub/soft.xml", "j.xml"},
        {"--report nodrin.cfg j.xml", "nodrin.cfg", "nodrin.cfg"},
        {"--diagram " + (dir / "nodrin.cfg").string() + " j.xml", (dir / "nodrin.cfg").string(), "nodrin.cfg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const std::string command = "cd " + dir.string() + " && " + checker.string() + " --cfg nodrin.cfg " +
                                    c.arguments + " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
        EXPECT_EQ(Golden::readFile(dir / "err.txt"),
                  "Ausgabe '" + c.output + "' ist die Eingabedatei '" + c.input + "': nichts geschrieben\n");
        EXPECT_EQ(Golden::readFile(dir / "out.txt"), "");
        EXPECT_EQ(Golden::readFile(dir / "j.xml"), joint);
        EXPECT_EQ(Golden::readFile(dir / "nodrin.cfg"), catalogue);
    }
    // A report beside the joint, of another name, is written as before.
    const std::string command = "cd " + dir.string() + " && " + checker.string() +
                                " --cfg nodrin.cfg --report j.txt j.xml >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_LT(WEXITSTATUS(status), 2);
    EXPECT_NE(Golden::readFile(dir / "j.txt"), "");
}

}  // namespace
