// The habits of the workbench in a real window: part dialogs beside the 3D view, the comparison of
// the variants, the keyboard shortcuts, catalogue lists by series and size with type-ahead, the
// details that start at their top, and context menus that close on a click elsewhere or Escape.

#include <algorithm>
#include <string>
#include <vector>

#include <fx.h>
#include <fxkeys.h>

#include "app/LTree.h"
#include "app/RTree.h"
#include "app/RTreeItem.h"
#include "dialogs/DialogEndPlate.h"
#include "dialogs/CatalogueBox.h"
#include "dialogs/DialogForces.h"
#include "dialogs/DialogNewWizard.h"
#include "dialogs/DialogProfile.h"
#include "dialogs/DialogStiffener.h"
#include "model/BoltRow.h"
#include "model/ErrorItem.h"
#include "model/HStiffener.h"
#include "model/TStubRootItem.h"
#include "model/EndPlate.h"
#include "model/Girder.h"
#include "model/Result.h"
#include "tests/gui/editing_fixture.h"
#include "tests/test_golden_files.h"
#include "view3d/Viewer.h"

namespace fs = std::filesystem;

namespace {

class Workbench : public EditingTest {
protected:
    // A key as the window gets it from the X server: to the focused widget, then the accelerators.
    void key(FX::FXuint code, FX::FXuint state = 0) {
        FX::FXEvent event{};
        event.code = code;
        event.state = state;
        event.type = FX::SEL_KEYPRESS;
        win->handle(win, FXSEL(FX::SEL_KEYPRESS, 0), &event);
        event.type = FX::SEL_KEYRELEASE;
        win->handle(win, FXSEL(FX::SEL_KEYRELEASE, 0), &event);
    }

    struct Box {
        int x, y, w, h;
    };
    static Box onScreen(FX::FXWindow* window) {
        int x = 0;
        int y = 0;
        window->translateCoordinatesTo(x, y, window->getRoot(), 0, 0);
        return {x, y, window->getWidth(), window->getHeight()};
    }
    static bool overlap(const Box& a, const Box& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
};

TEST_F(Workbench, PartDialogsOpenBesideThe3DView) {
    openExample("haunch_warnings.xml");
    settle();
    const Box view = onScreen(win->viewer());
    const Box screen{0, 0, app()->getRootWindow()->getWidth(), app()->getRootWindow()->getHeight()};
    ASSERT_GT(view.w, 100);
    std::vector<Box> dialogs;
    auto look = [&](PartDialog* dialog) {
        dialogs.push_back({dialog->getX(), dialog->getY(), dialog->getWidth(), dialog->getHeight()});
        press(dialog, "Abbrechen");
    };
    driver->when<DialogEndPlate>(look);
    contextMenu(variant(0)->endPlate, "Aendern ...");
    driver->when<DialogStiffener>(look);
    win->activeModel()->handle(win, FXSEL(FX::SEL_COMMAND, OSCBJoint::Model::ID_NEWSTIFFENER), nullptr);
    driver->when<DialogProfile>(look);
    contextMenu(joint()->beam, "Aendern ...");
    ASSERT_EQ(dialogs.size(), 3u);
    for (const Box& d : dialogs) {
        EXPECT_FALSE(overlap(d, view)) << d.x << "," << d.y << " " << d.w << "x" << d.h;
        EXPECT_TRUE(d.x >= 0 && d.y >= 0 && d.x + d.w <= screen.w && d.y + d.h <= screen.h);
    }
}

TEST_F(Workbench, ComparisonHasARowPerVariantAndSelectsIt) {
    openExample("variants_compared.xml");
    FX::FXIconList* list = win->comparisonList();
    ASSERT_EQ(list->getNumItems(), static_cast<int>(joint()->models.size()));
    std::vector<std::string> rows;
    for (int i = 0; i < list->getNumItems(); ++i) rows.push_back(list->getItemText(i).text());
    // The first variant, from its file: plate 320 x 170 x 20 mm, 32 * 17 * 2 = 1088 cm3 at 7.85 g/cm3
    // = 8.5 kg; three rows of two bolts. Its moment proof 12000 kNcm / 9228 kNcm = 1.300 fails.
    EXPECT_EQ(rows[0].rfind("Stirnblech buendig\t9228\t", 0), 0u) << rows[0];
    EXPECT_NE(rows[0].find("\t1.300\tAnschluss Biegung\tnicht erfuellt\t320 x 170 x 20\t8.5\t6"), std::string::npos)
        << rows[0];
    EXPECT_EQ(list->getCurrentItem(), 0);

    // A click on the third row shows and selects that variant.
    list->handle(list, FXSEL(FX::SEL_COMMAND, 0), nullptr);
    win->handle(list, FXSEL(FX::SEL_COMMAND, MainWindow::ID_COMPARISON), reinterpret_cast<void*>(FX::FXival(2)));
    EXPECT_EQ(win->activeModel(), variant(2));
    EXPECT_EQ(win->modelTree()->getCurrentItem(), variant(2));
    EXPECT_EQ(list->getCurrentItem(), 2);

    // A change of a variant shows in its row at once.
    const std::string before = list->getItemText(2).text();
    contextMenu(variant(2)->rows.back(), "Loeschen");
    EXPECT_NE(std::string(list->getItemText(2).text()), before);
    driver->when<FX::FXMessageBox>([](FX::FXMessageBox* box) { answer(box, FX::FXMessageBox::ID_CLICKED_YES); });
    contextMenu(variant(0), "Loeschen");
    EXPECT_EQ(list->getNumItems(), 2);
}

TEST_F(Workbench, ShortcutsReachTheirCommands) {
    const fs::path file = dir / "joint.xml";
    fs::copy_file(fs::path(NODRIN_SOURCE_DIR) / "examples" / "flush_endplate.xml", file);
    win->openFile(file.string(), false);
    ASSERT_NE(joint(), nullptr);
    const std::size_t rows = variant(0)->rows.size();

    // Del on a bolt row deletes it; Ctrl+Z brings it back, Ctrl+Y takes it away again.
    win->setCurrentItem(variant(0)->rows.back());
    key(FX::KEY_Delete);
    EXPECT_EQ(variant(0)->rows.size(), rows - 1);
    key(FX::KEY_z, FX::CONTROLMASK);
    EXPECT_EQ(variant(0)->rows.size(), rows);
    EXPECT_FALSE(win->document()->isModified());
    key(FX::KEY_y, FX::CONTROLMASK);
    EXPECT_EQ(variant(0)->rows.size(), rows - 1);
    EXPECT_TRUE(win->document()->isModified());
    // Ctrl+S writes the file under its name.
    key(FX::KEY_s, FX::CONTROLMASK);
    EXPECT_FALSE(win->document()->isModified());
    // The lowest row, the one deleted, is not in the file any more.
    EXPECT_EQ(Golden::readFile(file).find("<posz>-12"), std::string::npos);

    // Items that cannot be deleted do not go.
    win->setCurrentItem(variant(0)->endPlate);
    const bool couldUndo = win->document()->canUndo();
    key(FX::KEY_Delete);
    EXPECT_NE(variant(0)->endPlate, nullptr);
    EXPECT_EQ(win->document()->canUndo(), couldUndo);
    EXPECT_FALSE(win->document()->isModified());

    // F5 calculates again, which is no change of the joint.
    const double mjRd = variant(0)->mjRd;
    variant(0)->mjRd = 0;
    key(FX::KEY_F5);
    EXPECT_EQ(variant(0)->mjRd, mjRd);
    EXPECT_FALSE(win->document()->isModified());

    // Ctrl+O and Ctrl+N open their dialogs.
    bool opened = false;
    driver->when<FX::FXFileDialog>([&](FX::FXFileDialog* dialog) {
        opened = true;
        dialog->handle(dialog, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_CANCEL), nullptr);
    });
    key(FX::KEY_o, FX::CONTROLMASK);
    EXPECT_TRUE(opened);
    opened = false;
    driver->when<DialogNewWizard>([&](DialogNewWizard* wizard) {
        opened = true;
        wizard->handle(wizard, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_CANCEL), nullptr);
    });
    key(FX::KEY_n, FX::CONTROLMASK);
    EXPECT_TRUE(opened);
    EXPECT_NE(joint(), nullptr);
}

TEST_F(Workbench, ProfilesBySeriesAndSizeWithTypeAhead) {
    openExample("flush_endplate.xml");
    std::vector<std::string> names;
    std::string afterTyping;
    driver->when<DialogProfile>([&](DialogProfile* dialog) {
        for (int i = 0; i < dialog->profileBox->getNumItems(); ++i)
            names.push_back(dialog->profileBox->getItemText(i).text());
        auto* box = dynamic_cast<CatalogueBox*>(dialog->profileBox);
        ASSERT_NE(box, nullptr);
        FX::FXEvent event{};
        event.time = 1000;
        for (const char* letter : {"h", "e", "b", "3", "2"}) {
            event.text = letter;
            event.code = static_cast<unsigned char>(letter[0]);
            event.time += 100;
            box->handle(box, FXSEL(FX::SEL_KEYPRESS, 0), &event);
        }
        afterTyping = box->getText().text();
        press(dialog, "Abbrechen");
    });
    contextMenu(joint()->column, "Aendern ...");
    auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_LT(at("HEA100"), at("HEA120"));
    EXPECT_LT(at("HEA900"), at("HEA1000"));
    EXPECT_LT(at("HEA1000"), at("HEB100"));
    EXPECT_LT(at("IPE80"), at("IPE100"));
    EXPECT_EQ(afterTyping, "HEB320");
}

TEST_F(Workbench, DetailsStartAtTheirTopForAnotherItem) {
    openExample("variants_compared.xml");
    RTree* details = win->resultTree();
    win->setCurrentItem(variant(0)->result);
    settle();
    details->setPosition(0, -300);
    settle();
    ASSERT_LT(details->getYPosition(), 0) << "the result outline is too short to scroll";
    // The same item again (as after a recalculation): where the user was.
    win->redraw();
    settle();
    EXPECT_LT(details->getYPosition(), 0);
    win->setCurrentItem(variant(1)->result);
    settle();
    EXPECT_EQ(details->getYPosition(), 0);
}

// A menu keeps the pointer and the keyboard while it is up: opened on the press of the right button,
// the release took the pointer from it, and no click elsewhere nor Escape reached it.
TEST_F(Workbench, ContextMenusCloseOnEscapeOrAClickElsewhere) {
    openExample("flush_endplate.xml");
    settle();
    BoltRow* row = variant(0)->rows.front();
    win->modelTree()->makeItemVisible(row);
    settle();
    FX::FXint y = -1;
    for (FX::FXint line = 0; line < win->modelTree()->getHeight() && y < 0; ++line)
        if (win->modelTree()->getItemAt(30, line) == row) y = line + win->modelTree()->getItemHeight(row) / 2;
    ASSERT_GE(y, 0);
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape);
        bool holds = false;
        bool closed = false;
        driver->firstMenu([&](FX::FXPopup* pane) {
            holds = pane->grabbed() && pane->grabbedKeyboard();
            FX::FXEvent event{};
            if (escape) {
                // Where the keyboard's grab sends the key.
                event.code = FX::KEY_Escape;
                event.type = FX::SEL_KEYPRESS;
                pane->handle(pane, FXSEL(FX::SEL_KEYPRESS, 0), &event);
            } else {
                // A press far away from the pane, where the pointer's grab sends it.
                event.root_x = pane->getX() + pane->getWidth() + 200;
                event.root_y = pane->getY() + pane->getHeight() + 200;
                event.win_x = event.root_x - pane->getX();
                event.win_y = event.root_y - pane->getY();
                event.code = FX::LEFTBUTTON;
                event.type = FX::SEL_LEFTBUTTONPRESS;
                pane->handle(pane, FXSEL(FX::SEL_LEFTBUTTONPRESS, 0), &event);
                event.type = FX::SEL_LEFTBUTTONRELEASE;
                pane->handle(pane, FXSEL(FX::SEL_LEFTBUTTONRELEASE, 0), &event);
            }
            closed = !pane->shown();
            // Should it still be up, it goes, so that the test ends.
            if (!closed) pane->popdown();
        });
        // The right button pressed and released on the row, as the tree gets it.
        clickAt(win->modelTree(), 30, y, true);
        EXPECT_TRUE(holds);
        EXPECT_TRUE(closed);
        EXPECT_EQ(win->modelTree()->getCurrentItem(), row);
    }
}

// The first line of a variant's result names the check that governs it; a click on it selects the
// line of that check below, and the model tree stays where it was. The ratios are those the examples'
// golden files hold.
TEST_F(Workbench, ResultOpensWithTheGoverningCheckAndLeadsToItsLine) {
    const struct {
        const char* file;
        std::size_t variant;
        const char* opening;
        bool red;
        const char* target;
    } cases[] = {
        {"extended_endplate_stiffened.xml", 0, "Maximale Ausnutzung 1.001 (Anschluss Biegung)", true,
         "Msd/Mrd = 1.001 > 1.0"},
        {"flush_endplate.xml", 0, "Maximale Ausnutzung 0.927 (Schrauben Reihe 1: Interaktion Stuetze)", false,
         "Reihe 1: Interaktion Stuetze FvEd/FvRd+FtEd/(1.4*FtRd) = 0.927 <= 1.0"},
        {"haunched_webplate.xml", 0, "Maximale Ausnutzung 0.883 (Flanschnaht)", false,
         "Flanschnaht: Alle Nachweise erfuellt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        openExample(c.file);
        settle();
        Component* result = variant(c.variant)->result;
        clickItem(win->modelTree(), result);
        RTree* details = win->resultTree();
        auto* opening = dynamic_cast<RTreeItem*>(details->getFirstItem());
        ASSERT_NE(opening, nullptr);
        EXPECT_EQ(std::string(opening->getText().text()), c.opening);
        EXPECT_EQ(opening->colour(), c.red ? RTreeItem::red : RTreeItem::black);
        clickAt(details, 60, rowOf(details, opening));
        settle();
        FX::FXTreeItem* shown = details->getCurrentItem();
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(shown, opening);
        EXPECT_EQ(std::string(shown->getText().text()), c.target);
        EXPECT_TRUE(shown->isSelected());
        EXPECT_FALSE(opening->isSelected());
        EXPECT_GE(rowOf(details, shown), 0) << "the line is in view";
        EXPECT_EQ(win->modelTree()->getCurrentItem(), result) << "the model tree stays";
    }
}

// The error list names the row and the amount, and a click on a finding selects its row, which the
// model tree names by its number from the top and its height. Rows at 15, 11 and -12 cm with M20 in
// 22 mm holes: rows 1 and 2 are 40 mm apart where 2.2 * 22 = 48.4 mm are needed.
TEST_F(Workbench, FindingsNameTheirRowAndLeadToIt) {
    openExample("detailing_errors.xml");
    settle();
    OSCBJoint::Model* m = variant(0);
    clickItem(win->modelTree(), m->errorItem);
    RTree* details = win->resultTree();
    FX::FXTreeItem* finding = nullptr;
    for (FX::FXTreeItem* heading = details->getFirstItem(); heading; heading = heading->getNext())
        for (FX::FXTreeItem* line = heading->getFirst(); line; line = line->getNext())
            if (std::string(line->getText().text()) == "Reihe 1: Lochabstand in Kraftrichtung 40 mm < 2.2 d0 = 48 mm")
                finding = line;
    ASSERT_NE(finding, nullptr);
    clickAt(details, 60, rowOf(details, finding));
    settle();
    EXPECT_EQ(win->modelTree()->getCurrentItem(), m->rows.front());
    EXPECT_EQ(m->rows.front()->name(), "Schraubenreihe 1 (z = 150 mm)");
}

// Findings that read alike are one line with their number; under it the parts they concern, each a
// click away.
TEST_F(Workbench, AlikeFindingsAreOneLineLeadingToEachPart) {
    openExample("variants_compared.xml");
    settle();
    OSCBJoint::Model* m = variant(0);
    BoltRow* first = m->rows.at(0);
    BoltRow* second = m->rows.at(1);
    const char* text = "Schraubenreihe unterhalb des unteren Traegerflansches";
    m->addError("Kopfplatten-T-Stummel", text, true, first);
    m->addError("Kopfplatten-T-Stummel", text, true, second);
    clickItem(win->modelTree(), m->errorItem);
    RTree* details = win->resultTree();
    FX::FXTreeItem* errors = details->getFirstItem();
    ASSERT_NE(errors, nullptr);
    FX::FXTreeItem* alike = errors->getFirst();
    ASSERT_NE(alike, nullptr);
    EXPECT_EQ(std::string(alike->getText().text()), std::string("Kopfplatten-T-Stummel: ") + text + " (2-mal)");
    EXPECT_EQ(alike->getNext(), nullptr) << "one line for both";
    ASSERT_EQ(alike->getNumChildren(), 2);
    EXPECT_TRUE(alike->isExpanded());
    FX::FXTreeItem* part = alike->getLast();
    EXPECT_EQ(std::string(part->getText().text()), "Schraubenreihe 2 (z = 5 mm)");
    clickAt(details, 80, rowOf(details, part));
    settle();
    EXPECT_EQ(win->modelTree()->getCurrentItem(), second);
}

// Rows are named by their number from the top and their height, T-stubs by their rows, stiffeners
// by the flange they sit at; the names follow a deleted row, and undo brings them back.
TEST_F(Workbench, TreeItemsSayWhichIsWhich) {
    openExample("extended_endplate_stiffened.xml");
    settle();
    auto rowNames = [&] {
        std::vector<std::string> names;
        for (BoltRow* row : variant(0)->rows) names.push_back(row->name());
        return names;
    };
    // The T-stub items' names, each once, in the order of the tree.
    auto tstubNames = [&] {
        std::vector<std::string> names;
        for (FX::FXTreeItem* group : {static_cast<FX::FXTreeItem*>(variant(0)->columnTStubItem),
                                      static_cast<FX::FXTreeItem*>(variant(0)->endPlateTStubItem)})
            for (FX::FXTreeItem* item = group->getFirst(); item; item = item->getNext())
                if (std::find(names.begin(), names.end(), item->getText().text()) == names.end())
                    names.push_back(item->getText().text());
        return names;
    };
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Schraubenreihe 1 (z = 200 mm)", "Schraubenreihe 2 (z = 85 mm)",
                                                    "Schraubenreihe 3 (z = -80 mm)"}));
    EXPECT_EQ(variant(0)->stiffeners.at(0)->name(), "Horizontalsteife oben");
    EXPECT_EQ(variant(0)->stiffeners.at(1)->name(), "Horizontalsteife unten");
    // Rows 1 and 2 carry tension on either side of the beam's flange and the stiffener, which part
    // them; row 3 only shear.
    const std::vector<std::string> threeRows = tstubNames();
    std::vector<std::string> sorted = threeRows;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"T-Stummel Reihe 1", "T-Stummel Reihe 2"}));

    contextMenu(variant(0)->rows.front(), "Loeschen");
    settle();
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Schraubenreihe 1 (z = 85 mm)", "Schraubenreihe 2 (z = -80 mm)"}));
    // The row at 85 mm is now the first and the only one in tension.
    EXPECT_EQ(tstubNames(), std::vector<std::string>{"T-Stummel Reihe 1"});

    command(MainWindow::ID_UNDO);
    settle();
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Schraubenreihe 1 (z = 200 mm)", "Schraubenreihe 2 (z = 85 mm)",
                                                    "Schraubenreihe 3 (z = -80 mm)"}));
    EXPECT_EQ(tstubNames(), threeRows);

    // A flush plate with rows at 85, 5 and -80 mm, the upper two in tension: a T-stub of both as well.
    openExample("variants_compared.xml");
    settle();
    sorted = tstubNames();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"T-Stummel Reihe 1", "T-Stummel Reihe 2", "T-Stummel Reihen 1+2"}));
}

}  // namespace
