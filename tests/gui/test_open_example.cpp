// Opening a joint file through the main window fills the model tree with the joint, its members
// and forces and each variant with its parts, in that order.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fx.h>

#include "app/LTree.h"
#include "app/MainWindow.h"
#include "files/Config.h"
#include "model/Joint.h"
#include "tests/gui/gui_fixture.h"

namespace fs = std::filesystem;

namespace {

class OpenExample : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Config::clear();
        ASSERT_TRUE(Config::loadFile("nodrin.cfg")) << Config::lastError();
        openWindow(true);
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
        "      Schraubenreihe",
        "      Schraubenreihe",
        "      Schraubenreihe",
        "    T-Stummel - stuetzenseitig (...)",
        "    T-Stummel - traegerseitig (...)",
        "    Schweissnaehte",
        "      Flanschnaht Stirnblech-Traeger",
        "      Stegnaht Stirnblech-Traeger",
        "  Horizontalsteife",
        "  Horizontalsteife",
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

}  // namespace
