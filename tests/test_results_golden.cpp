// The checker's output for every example joint file against the checked-in golden files (compared
// as tests/test_golden_files.h says), the checker's verdicts, and the form of its JSON.
//
// After a deliberate change of the results, remake the golden files in the source directory (after
// a build, with the checker in build/):
//   for f in examples/*.xml; do s=tests/golden/$(basename $f .xml)
//     build/nodrin-check --cfg data/nodrin.cfg $f >$s.txt; build/nodrin-check --json --cfg data/nodrin.cfg $f >$s.json; done
// and review every changed number against the note of the issue that caused it before committing:
// a golden file changes only with a result that was meant to change.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Text.h"
#include "files/Config.h"
#include "results/Checker.h"
#include "tests/test_golden_files.h"

namespace fs = std::filesystem;

namespace {

// The checker runs in the source directory, so that the paths it reports are those of the goldens.
class InSourceDirectory : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Config::clear();
        ASSERT_TRUE(Config::loadFile(NODRIN_SOURCE_DIR "/data/nodrin.cfg")) << Config::lastError();
    }
    void SetUp() override {
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        previous = cwd;
        ASSERT_EQ(chdir(NODRIN_SOURCE_DIR), 0);
    }
    void TearDown() override { EXPECT_EQ(chdir(previous.c_str()), 0); }

    std::string previous;
};

// The places where the checker's JSON differs from the golden file's: same members in the same order,
// the same texts, flags and nulls, numbers within the tolerance.
void jsonDifferences(const nlohmann::ordered_json& a, const nlohmann::ordered_json& e, const std::string& where,
                     std::vector<std::string>& found) {
    if (found.size() >= 10) return;
    if (a.is_number() && e.is_number()) {
        if (!Golden::numbersAgree(a.get<double>(), e.get<double>()))
            found.push_back(where + ": " + a.dump() + " instead of " + e.dump());
    } else if (a.type() != e.type()) {
        found.push_back(where + ": " + a.dump() + " instead of " + e.dump());
    } else if (a.is_object()) {
        std::vector<std::string> ka, ke;
        for (auto it = a.begin(); it != a.end(); ++it) ka.push_back(it.key());
        for (auto it = e.begin(); it != e.end(); ++it) ke.push_back(it.key());
        if (ka != ke) {
            found.push_back(where + ": other members or another order");
            return;
        }
        for (const std::string& k : ka) jsonDifferences(a[k], e[k], where + "/" + k, found);
    } else if (a.is_array()) {
        if (a.size() != e.size()) {
            found.push_back(where + ": " + std::to_string(a.size()) + " entries instead of " + std::to_string(e.size()));
            return;
        }
        for (size_t i = 0; i < a.size(); ++i) jsonDifferences(a[i], e[i], where + "/" + std::to_string(i), found);
    } else if (a != e) {
        found.push_back(where + ": " + a.dump() + " instead of " + e.dump());
    }
}

using CheckerGolden = InSourceDirectory;
using CheckerVerdict = InSourceDirectory;

// Each JSON number must be finite: the checker writes not-a-number as null, and no calculated
// value of an example may be one.
void expectNoNull(const nlohmann::json& j, const std::string& where) {
    if (j.is_null()) {
        ADD_FAILURE() << "null at " << where;
    } else if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) expectNoNull(it.value(), where + "/" + it.key());
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) expectNoNull(j[i], where + "/" + std::to_string(i));
    }
}

}  // namespace

TEST_F(CheckerGolden, EveryExampleMatchesItsGoldenFiles) {
    std::vector<std::string> files;
    for (const std::string& name : Golden::examples()) files.push_back("examples/" + name);
    ASSERT_FALSE(files.empty()) << "no example joint files in " NODRIN_SOURCE_DIR "/examples";
    for (const std::string& file : files) {
        const std::string stem = fs::path(file).stem().string();
        const fs::path golden = fs::path("tests/golden") / stem;
        ASSERT_TRUE(fs::exists(golden.string() + ".txt")) << "no golden text for " << file;
        ASSERT_TRUE(fs::exists(golden.string() + ".json")) << "no golden JSON for " << file;

        Checker::FileCheck text = Checker::checkFile(file, false);
        const std::vector<std::string> textDiffs = Golden::differences(text.output, Golden::readFile(golden.string() + ".txt"));
        EXPECT_TRUE(textDiffs.empty()) << golden.string() << ".txt:" << Golden::listed(textDiffs);
        const std::string json = Checker::jsonDocument({Checker::checkFile(file, true)});
        std::vector<std::string> jsonDiffs;
        nlohmann::ordered_json expectedJson;
        ASSERT_NO_THROW(expectedJson = nlohmann::ordered_json::parse(Golden::readFile(golden.string() + ".json")))
            << golden.string() << ".json";
        jsonDifferences(nlohmann::ordered_json::parse(json), expectedJson, "", jsonDiffs);
        EXPECT_TRUE(jsonDiffs.empty()) << golden.string() << ".json:" << Golden::listed(jsonDiffs);

        // Both forms agree on the verdict, and the JSON is well-formed UTF-8 without a NaN.
        nlohmann::json parsed;
        ASSERT_NO_THROW(parsed = nlohmann::json::parse(json)) << file;
        const nlohmann::json& fileObject = parsed["files"][0];
        EXPECT_TRUE(fileObject["ok"].get<bool>());
        EXPECT_EQ(fileObject["configuration"], "onesidecolumnbeamjoint");
        bool fails = false;
        for (const auto& model : fileObject["models"]) {
            fails = fails || model["resultRed"].get<bool>();
            for (const auto& e : model["errors"]) fails = fails || e["isError"].get<bool>();
            EXPECT_EQ(model["curve"]["rotation"].size(), 22u);
            EXPECT_EQ(model["curve"]["moment"].size(), 22u);
        }
        EXPECT_EQ(text.status, fails ? Checker::failed : Checker::passed) << file;
        for (const auto& model : fileObject["models"]) {
            expectNoNull(model["results"], file + " results");
            expectNoNull(model["rows"], file + " rows");
            expectNoNull(model["curve"], file + " curve");
        }
    }
}

TEST_F(CheckerGolden, ARunWritesEachFileAsSoonAsItIsChecked) {
    std::vector<std::string> files;
    for (const std::string& name : Golden::examples()) files.push_back("examples/" + name);
    ASSERT_GE(files.size(), 2u);
    for (const bool json : {true, false}) {
        std::ostringstream out;
        Checker::Run run(out, json);
        EXPECT_EQ(run.check(files[0]), Checker::checkFile(files[0], json).status);
        // The first file's report is out before the second file is read.
        const std::string first = Checker::checkFile(files[0], json).output;
        EXPECT_EQ(out.str(), json ? "{\"files\": [\n  " + first : first);
        run.check(files[1]);
        run.finish();
        const std::string second = Checker::checkFile(files[1], json).output;
        if (!json) {
            EXPECT_EQ(out.str(), first + second);
            continue;
        }
        EXPECT_EQ(out.str(), Checker::jsonDocument({{first, Checker::passed}, {second, Checker::passed}}));
        nlohmann::json parsed;
        ASSERT_NO_THROW(parsed = nlohmann::json::parse(out.str()));
        ASSERT_EQ(parsed["files"].size(), 2u);
        EXPECT_EQ(parsed["files"][1]["file"], files[1]);
    }

    // A run over no file is an empty document, still JSON.
    std::ostringstream out;
    Checker::Run run(out, true);
    run.finish();
    EXPECT_EQ(nlohmann::json::parse(out.str())["files"].size(), 0u);
}

TEST_F(CheckerVerdict, FilesThatCannotBeReadAreRefusedWithTheirReason) {
    const fs::path dir = fs::temp_directory_path() / ("nodrin_checker_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string members =
        "<beam1><typeofproof>elastic</typeofproof><material>S235</material><profile>IPE300</profile></beam1>"
        "<column><typeofproof>elastic</typeofproof><material>S235</material><profile>HEB300</profile></column>"
        "<forces><beam1><msd>0</msd><vsd>0</vsd><nsd>0</nsd></beam1>"
        "<column><msd>0</msd><vsd>0</vsd><nsd>0</nsd></column></forces>";
    const std::string noVariant =
        "<joint><configuration>onesidecolumnbeamjoint</configuration>" + members + "</joint>";
    std::string unknownProfile = noVariant;
    unknownProfile.replace(unknownProfile.find("IPE300"), 6, "IPE999");
    struct Case {
        const char* name;
        const char* content;  // none: the file does not exist
        const char* heading;  // of the text output
    } cases[] = {
        {"missing.xml", nullptr, "Datei nicht geoeffnet"},
        {"broken.xml", "<joint><configuration>onesidecolumnbeamjoint</configuration>", "Datei nicht geoeffnet"},
        {"unknownprofile.xml", unknownProfile.c_str(), "Datei nicht geoeffnet"},
        // nothing to check is not a pass
        {"novariant.xml", noVariant.c_str(), "Nichts geprueft"},
        {"splice.xml", "<joint><configuration>beambeamjoint</configuration></joint>", "Nichts geprueft"},
    };
    for (const Case& c : cases) {
        const std::string path = (dir / c.name).string();
        if (c.content) std::ofstream(path) << c.content;

        Checker::FileCheck json = Checker::checkFile(path, true);
        EXPECT_EQ(json.status, Checker::refused) << c.name;
        nlohmann::json parsed = nlohmann::json::parse(json.output);
        EXPECT_EQ(parsed["file"], path);
        EXPECT_FALSE(parsed["ok"].get<bool>());
        EXPECT_FALSE(parsed["message"].get<std::string>().empty()) << c.name;

        Checker::FileCheck text = Checker::checkFile(path, false);
        EXPECT_EQ(text.status, Checker::refused);
        EXPECT_EQ(text.output.rfind("=== " + path + "\n! " + c.heading + ": ", 0), 0u) << text.output;
    }
    fs::remove_all(dir);
}

TEST_F(CheckerVerdict, AVariantWithoutResistanceFailsWithNullRatios) {
    // A variant without bolt rows, as the new-variant dialog makes it, under Msd = 10000 kNcm:
    // Mj,Rd = 0 against a moment.
    const fs::path path = fs::temp_directory_path() / ("nodrin_norows_" + std::to_string(getpid()) + ".xml");
    std::ofstream(path) << "<joint><configuration>onesidecolumnbeamjoint</configuration>"
                           "<beam1><typeofproof>elastic</typeofproof><material>S235</material>"
                           "<profile>IPE300</profile></beam1>"
                           "<column><typeofproof>elastic</typeofproof><material>S235</material>"
                           "<profile>HEB300</profile></column>"
                           "<forces><beam1><msd>10000</msd><vsd>0</vsd><nsd>0</nsd></beam1>"
                           "<column><msd>0</msd><vsd>0</vsd><nsd>0</nsd></column></forces>"
                           "<model><name>Ohne Schrauben</name><distributionofboldloads>plastic</distributionofboldloads>"
                           "<endplate1><material>S235</material><t>2.0</t><h>40.0</h><b>16.0</b><posz>0.0</posz>"
                           "<webweld>0.4</webweld><flangeweld>0.6</flangeweld></endplate1></model></joint>";

    Checker::FileCheck text = Checker::checkFile(path.string(), false);
    EXPECT_EQ(text.status, Checker::failed);
    EXPECT_NE(text.output.find("\n    ! Msd/Mrd: kein Widerstand (Mrd = 0)\n"), std::string::npos) << text.output;

    Checker::FileCheck json = Checker::checkFile(path.string(), true);
    EXPECT_EQ(json.status, Checker::failed);
    const nlohmann::json model = nlohmann::json::parse(json.output)["models"][0];
    EXPECT_TRUE(model["results"]["mnUtilization"].is_null());
    EXPECT_EQ(model["results"]["mjRd"], 0.0);
    EXPECT_TRUE(model["resultRed"].get<bool>());
    fs::remove(path);
}

TEST(CheckerJson, TextsBecomeUtf8AndNumbersRoundTrip) {
    struct Case {
        std::string text, literal;
    } texts[] = {
        {"Die Voute sollte nicht steiler als 45\xB0 sein", "\"Die Voute sollte nicht steiler als 45\xC2\xB0 sein\""},
        {"Traeger \"A\"\\B", "\"Traeger \\\"A\\\"\\\\B\""},
        {"Modell \xC3\xBC", "\"Modell \xC3\xBC\""},  // already UTF-8 (a name from a file): kept
        {"a\nb\x01", "\"a\\nb\\u0001\""},
    };
    for (const Case& c : texts) EXPECT_EQ(Text::jsonString(c.text), c.literal);

    // Every number reads back as the same double to the last bit (the sign of a zero included), and
    // a JSON reader takes it as that number (JSON readers take -0 for the integer 0).
    const double numbers[] = {0.1, 1.0 / 3.0, 0.1 + 0.2, -2.5e-12, 1e9, 123456789.123456789, 300.0, -0.0,
                              std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                              std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                              1e21, 1e-7, 723.82464000000004};
    for (double x : numbers) {
        const std::string text = Checker::jsonNumber(x);
        const double read = std::strtod(text.c_str(), nullptr);
        EXPECT_EQ(std::memcmp(&read, &x, sizeof x), 0) << text << " reads back as " << read;
        EXPECT_EQ(nlohmann::json::parse(text).get<double>(), x) << text;
    }
    EXPECT_EQ(Checker::jsonNumber(std::nan("")), "null");
    EXPECT_EQ(Checker::jsonNumber(HUGE_VAL), "null");
    EXPECT_EQ(Checker::jsonNumber(-HUGE_VAL), "null");
}
