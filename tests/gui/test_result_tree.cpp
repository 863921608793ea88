// What the user sees after opening a joint file in the main window: the first variant is the
// shown one, and clicking a variant's "Ergebnis" or error list in the model tree fills the result
// tree with the same outline the headless checker reports for that file.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fx.h>

#include "app/LTree.h"
#include "app/MainWindow.h"
#include "app/RTree.h"
#include "app/RTreeItem.h"
#include "files/Config.h"
#include "model/BaseModel.h"
#include "model/ErrorItem.h"
#include "model/Joint.h"
#include "model/Result.h"
#include "results/Checker.h"
#include "tests/gui/gui_fixture.h"

namespace fs = std::filesystem;

namespace {

using ResultTree = WindowTest;

// The checker's text cut at its "=== " headings: each heading with the lines below it.
std::vector<std::pair<std::string, std::string>> sections(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("=== ", 0) == 0)
            found.emplace_back(line, std::string());
        else if (!found.empty())
            found.back().second += line + "\n";
    }
    return found;
}

// A model-tree item as the checker heads its section.
std::string heading(const Component* item) {
    return std::string("=== ") + (item->textColour() == Component::red ? "! " : "") + item->name();
}

// What the result tree draws, written as the checker prints an outline: two spaces per depth, red "! ".
void drawn(const FX::FXTreeItem* item, int depth, std::string& out) {
    for (; item; item = item->getNext()) {
        auto* line = dynamic_cast<const RTreeItem*>(item);
        const bool red = line && line->colour() == RTreeItem::red;
        out += std::string(2 * depth, ' ') + (red ? "! " : "") + item->getText().text() + "\n";
        drawn(item->getFirst(), depth + 1, out);
    }
}

std::string drawn(const FX::FXTreeList* tree) {
    std::string out;
    drawn(tree->getFirstItem(), 0, out);
    return out;
}

TEST_F(ResultTree, ErgebnisAndErrorListShowWhatTheCheckerReports) {
    const struct {
        const char* file;
        std::size_t variant;
    } cases[] = {
        {"extended_endplate_stiffened.xml", 0},
        {"variants_compared.xml", 0},
        {"variants_compared.xml", 1},
        {"fourbolt_backingplate.xml", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ", variant " + std::to_string(c.variant));
        const std::string path = std::string(NODRIN_SOURCE_DIR) + "/examples/" + c.file;
        openWithCatalogue();
        // The checker reads its own copy of the joint through the window's trees and clears them
        // again before the user opens the file.
        Checker::FileCheck check = Checker::checkFile(path, false);
        ASSERT_EQ(win->modelTree()->getNumItems(), 0);
        const auto report = sections(check.output);

        win->openFile(path, false);
        settle();
        ASSERT_NE(win->joint(), nullptr);
        ASSERT_LT(c.variant, win->joint()->models.size());
        BaseModel* variant = win->joint()->models[c.variant];

        std::size_t at = 0;
        while (at < report.size() && report[at].first != heading(variant)) ++at;
        ASSERT_LT(at + 2, report.size()) << "no section " << heading(variant) << " in\n" << check.output;

        clickItem(win->modelTree(), variant->result);
        EXPECT_EQ(win->modelTree()->getCurrentItem(), variant->result);
        EXPECT_EQ(win->activeModel(), variant) << "the clicked item's variant is shown";
        EXPECT_GT(win->resultTree()->getNumItems(), 0);
        EXPECT_EQ(heading(variant->result), report[at + 1].first);
        EXPECT_EQ(drawn(win->resultTree()), report[at + 1].second);

        clickItem(win->modelTree(), variant->errorItem);
        EXPECT_EQ(win->modelTree()->getCurrentItem(), variant->errorItem);
        EXPECT_EQ(heading(variant->errorItem), report[at + 2].first);
        EXPECT_EQ(drawn(win->resultTree()), report[at + 2].second);
        closeWindow();
    }
}

TEST_F(ResultTree, OpeningAFileShowsItsFirstVariant) {
    openWithCatalogue();
    win->openFile(std::string(NODRIN_SOURCE_DIR) + "/examples/variants_compared.xml", false);
    settle();
    ASSERT_NE(win->joint(), nullptr);
    ASSERT_GE(win->joint()->models.size(), 2u);
    EXPECT_EQ(win->activeModel(), win->joint()->models.front());
    EXPECT_EQ(workspace->activeModel(), win->joint()->models.front());
    FX::FXMenuTitle* insert = menuTitle(win, "Einfuegen");
    ASSERT_NE(insert, nullptr);
    EXPECT_TRUE(insert->isEnabled()) << "the shown variant's insert menu is offered";
    EXPECT_NE(insert->getMenu(), nullptr);
}

}  // namespace
