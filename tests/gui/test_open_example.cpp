// Opening a joint file through the main window fills the model tree with the joint, its members
// and forces and each variant with its parts, in that order.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fx.h>

#include "app/LTree.h"
#include "app/MainWindow.h"
#include "files/Config.h"
#include "model/Joint.h"
#include "tests/gui/gui_fixture.h"
#include "tests/test_golden_files.h"

namespace fs = std::filesystem;

namespace {

class OpenExample : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        openWithCatalogue();
    }

    // The tree as indented labels; the T-stub items under their groups are left out (they are
    // the calculation's), only whether a group holds any is shown.
    static void outline(const FX::FXTreeItem* item, int depth, std::vector<std::string>& lines) {
        for (; item; item = item->getNext()) {
            std::string label = item->getText().text();
            bool tstubGroup = label.rfind("T-Stummel - ", 0) == 0;
            if (tstubGroup && item->getFirst()) label += " (...)";
            lines.push_back(std::string(2 * depth, ' ') + label);
            if (!tstubGroup) outline(item->getFirst(), depth + 1, lines);
        }
    }

    static void writeFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

};

TEST_F(OpenExample, ModelTreeShowsTheJointAndItsVariantInOrder) {
    win->openFile(std::string(NODRIN_SOURCE_DIR) + "/examples/extended_endplate_stiffened.xml", false);
    settle();
    ASSERT_NE(win->joint(), nullptr);

    std::vector<std::string> lines;
    outline(win->modelTree()->getFirstItem(), 0, lines);
    const std::vector<std::string> expected = {
        "Einseitige Traeger-Stuetzen-Verbindung",
        "  Stuetze",
        "  Traeger",
        "  Einwirkungen",
        "    Traeger",
        "    Stuetze oben",
        "    Stuetze unten",
        "Modell: Stirnblech ueberstehend mit Steifen",
        "  Stirnblech",
        "    Schraubenreihen",
        // Rows counted from the top with their heights; the stiffeners at the beam's flanges.
        "      Schraubenreihe 1 (z = 200 mm)",
        "      Schraubenreihe 2 (z = 85 mm)",
        "      Schraubenreihe 3 (z = -80 mm)",
        "    T-Stummel - stuetzenseitig (...)",
        "    T-Stummel - traegerseitig (...)",
        "    Schweissnaehte",
        "      Flanschnaht Stirnblech-Traeger",
        "      Stegnaht Stirnblech-Traeger",
        "  Horizontalsteife oben",
        "  Horizontalsteife unten",
        "  Fehler und Warnungen (0)",
        "  Ergebnis",
    };
    EXPECT_EQ(lines, expected);

    // The joint, its forces, the variant, its end plate and its rows are open to see.
    FX::FXTreeItem* root = win->modelTree()->getFirstItem();
    FX::FXTreeItem* variant = root->getNext();
    EXPECT_TRUE(root->isExpanded());
    EXPECT_TRUE(root->getLast()->isExpanded());
    EXPECT_TRUE(variant->isExpanded());
    EXPECT_TRUE(variant->getFirst()->isExpanded());
    EXPECT_TRUE(variant->getFirst()->getFirst()->isExpanded());
    EXPECT_EQ(win->activeModel(), win->joint()->models.front());
}

// A joint with many variants opens in time proportional to their number: the model tree is laid
// out once, not once per variant calculated. 100 variants open (and show) in under half a second
// of processor time (the wall time depends on what else the machine does); ten times as many take
// about ten times as long, never twenty (the quadratic build of before took more than forty).
TEST_F(OpenExample, ManyVariantsOpenInLinearTime) {
    const std::string example = Golden::readFile(fs::path(NODRIN_SOURCE_DIR) / "examples" / "flush_endplate.xml");
    const std::size_t begin = example.find("\t<model>");
    const std::size_t end = example.find("</model>\n") + std::string("</model>\n").size();
    ASSERT_NE(begin, std::string::npos);
    const std::string variant = example.substr(begin, end - begin);
    auto openVariants = [&](int count) {
        std::string variants;
        for (int i = 0; i < count; ++i) {
            std::string named = variant;
            const std::string name = "Stirnblech buendig";
            named.replace(named.find(name), name.size(), "Variante " + std::to_string(i + 1));
            variants += named;
        }
        const std::string path = (dir / ("many" + std::to_string(count) + ".xml")).string();
        writeFile(path, example.substr(0, begin) + variants + example.substr(end));
        const auto wallStart = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        win->openFile(path, false);
        settle();
        const double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        EXPECT_EQ(win->joint() ? win->joint()->models.size() : 0u, static_cast<std::size_t>(count));
        std::printf("[ timing   ] %d variants open in %.3f s (processor %.3f s)\n", count, wall, cpu);
        return std::make_pair(wall, cpu);
    };
    const auto hundred = openVariants(100);
    EXPECT_LT(hundred.second, 0.5);
    const auto thousand = openVariants(1000);
    EXPECT_LT(thousand.second, 20 * std::max(hundred.second, 0.01)) << "the time grows faster than the variants";
}

}  // namespace
