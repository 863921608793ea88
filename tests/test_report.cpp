// The results report: golden text and HTML of one example, and for every example that the report
// holds every variant, part, line of "Ergebnis" and finding, failing lines marked; its encodings;
// the checker's --report.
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

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The date and time of the header stand for when the report was written.
// Also without the numbers of the diagram's clip regions, which count every diagram the process
// has drawn before and so depend on the tests that ran first.
std::string withoutDate(const std::string& report) {
    static const std::regex date("[0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{2}:[0-9]{2}");
    static const std::regex clip("nodrin-clip-[0-9]+");
    return std::regex_replace(std::regex_replace(report, date, "TT.MM.JJJJ hh:mm"), clip, "nodrin-clip-N");
}

// Compares a report with its golden file: the words exactly, each number within a relative
// tolerance or one unit of its last printed digit. Empty when they agree, else the first difference.
std::string differenceFromGolden(const std::string& actual, const std::string& golden) {
    static const std::regex number("-?[0-9]+(\\.[0-9]+)?");
    auto split = [](const std::string& text, std::vector<std::string>& words, std::vector<std::string>& numbers) {
        std::string rest;
        auto last = text.begin();
        for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
            rest.append(last, text.begin() + it->position());
            rest += '#';
            numbers.push_back(it->str());
            last = text.begin() + it->position() + it->length();
        }
        rest.append(last, text.end());
        words = linesOf(rest);
    };
    std::vector<std::string> actualWords, actualNumbers, goldenWords, goldenNumbers;
    split(actual, actualWords, actualNumbers);
    split(golden, goldenWords, goldenNumbers);
    for (std::size_t i = 0; i < std::max(actualWords.size(), goldenWords.size()); ++i) {
        const std::string a = i < actualWords.size() ? actualWords[i] : "(end)";
        const std::string g = i < goldenWords.size() ? goldenWords[i] : "(end)";
        if (a != g) return "line " + std::to_string(i + 1) + ": '" + a + "' instead of '" + g + "'";
    }
    if (actualNumbers.size() != goldenNumbers.size()) return "another count of numbers";
    for (std::size_t i = 0; i < goldenNumbers.size(); ++i) {
        const double a = std::stod(actualNumbers[i]);
        const double g = std::stod(goldenNumbers[i]);
        const std::size_t point = goldenNumbers[i].find('.');
        const int decimals = point == std::string::npos ? 0 : int(goldenNumbers[i].size() - point - 1);
        const double lastDigit = std::pow(10.0, -decimals);
        if (std::fabs(a - g) > std::max(1e-9 * std::fabs(g), lastDigit * 1.0000001))
            return "number " + std::to_string(i + 1) + ": " + actualNumbers[i] + " instead of " + goldenNumbers[i];
    }
    return std::string();
}

std::vector<std::string> examples() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(NODRIN_SOURCE_DIR) / "examples"))
        if (entry.path().extension() == ".xml") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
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
        return readFile(path);
    }

    Document doc;
    fs::path dir;
    std::string previous;
};

TEST_F(ReportTest, GoldenReportsOfTheComparedVariants) {
    for (const char* name : {"variants_compared_report.txt", "variants_compared_report.html"}) {
        SCOPED_TRACE(name);
        const std::string written = report("variants_compared.xml", name);
        const std::string golden = readFile(fs::path("tests/golden") / name);
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(differenceFromGolden(withoutDate(written), withoutDate(golden)), "");
    }
}

// Every example: each variant with its parts, its whole "Ergebnis" outline (red lines marked
// "!" at the start of the line and with their clause), and each of its errors and warnings.
TEST_F(ReportTest, EveryVariantPartResultLineAndFindingIsInTheReport) {
    for (const std::string& example : examples()) {
        SCOPED_TRACE(example);
        const std::string text = report(example, "report.txt");
        const std::vector<std::string> all = linesOf(text);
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
                const std::string start =
                    (entry.red() ? "! " : "  ") + std::string(2 * entry.depth, ' ') + entry.text;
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
                const std::string finding = e.title + ": " + e.text;
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                    return l.rfind(start, 0) == 0 && l.size() >= finding.size() &&
                           l.compare(l.size() - finding.size(), finding.size(), finding) == 0;
                })) << start << " " << finding;
            }
        }
    }
}

// A failing ratio stands out in both forms, and the HTML is UTF-8 where the text keeps the
// joint files' Latin-1 (the degree sign of the haunch's slope).
TEST_F(ReportTest, FailingLinesAreMarkedAndEachFormHasItsEncoding) {
    const std::string text = report("variants_compared.xml", "report.txt");
    EXPECT_NE(text.find("\n!     Msd/Mrd = 1.300 <= 1.0"), std::string::npos);
    const std::string html = report("variants_compared.xml", "report.html");
    EXPECT_NE(html.find("<tr class=\"fail\"><td style=\"padding-left: 3.0em\">Msd/Mrd = 1.300 &lt;= 1.0</td>"),
              std::string::npos);
    EXPECT_NE(html.find("<tr><td style=\"padding-left: 3.0em\">Msd/Mrd = 0.838 &lt;= 1.0</td>"), std::string::npos);
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_EQ(html.find("href="), std::string::npos) << "nothing outside the page";
    EXPECT_EQ(html.find("src="), std::string::npos) << "nothing outside the page";

    const std::string haunchText = report("haunched_webplate.xml", "haunch.txt");
    const std::string haunchHtml = report("haunched_webplate.xml", "haunch.html");
    const std::regex latin1Slope("Neigung [0-9]+\\.[0-9]\xB0");
    const std::regex utf8Slope("Neigung [0-9]+\\.[0-9]\xC2\xB0");
    EXPECT_TRUE(std::regex_search(haunchText, latin1Slope));
    EXPECT_TRUE(std::regex_search(haunchHtml, utf8Slope));
    EXPECT_TRUE(Text::utf8(haunchHtml) == haunchHtml) << "the whole page is UTF-8";
    EXPECT_NE(haunchHtml.find("<meta charset=\"utf-8\">"), std::string::npos);
}

TEST(ReportFormat, FollowsTheExtension) {
    const struct {
        const char* path;
        Report::Format format;
    } cases[] = {
        {"bericht.txt", Report::text},   {"bericht.html", Report::html},       {"BERICHT.HTM", Report::html},
        {"bericht", Report::text},       {"bericht.html.txt", Report::text},   {"web.html/bericht", Report::text},
        {"/tmp/a.b/bericht.Html", Report::html},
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
    const std::string written = readFile(html);
    EXPECT_EQ(differenceFromGolden(withoutDate(written),
                                   withoutDate(readFile("tests/golden/variants_compared_report.html"))),
              "");
    EXPECT_EQ(run("--report " + (dir / "ok.txt").string() + " examples/flush_endplate.xml"), 0);
    EXPECT_TRUE(fs::exists(dir / "ok.txt"));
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
    const std::string joint = readFile("examples/flush_endplate.xml");
    const std::string catalogue = readFile("data/nodrin.cfg");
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
        EXPECT_EQ(readFile(dir / "err.txt"),
                  "Ausgabe '" + c.output + "' ist die Eingabedatei '" + c.input + "': nichts geschrieben\n");
        EXPECT_EQ(readFile(dir / "out.txt"), "");
        EXPECT_EQ(readFile(dir / "j.xml"), joint);
        EXPECT_EQ(readFile(dir / "nodrin.cfg"), catalogue);
    }
    // A report beside the joint, of another name, is written as before.
    const std::string command = "cd " + dir.string() + " && " + checker.string() +
                                " --cfg nodrin.cfg --report j.txt j.xml >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_LT(WEXITSTATUS(status), 2);
    EXPECT_NE(readFile(dir / "j.txt"), "");
}

}  // namespace
