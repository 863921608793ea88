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
#include "dialogs/DialogEndPlate.h"
#include "dialogs/CatalogueBox.h"
#include "dialogs/DialogForces.h"
#include "dialogs/DialogNewWizard.h"
#include "dialogs/DialogProfile.h"
#include "dialogs/DialogStiffener.h"
#include "model/BoltRow.h"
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

}  // namespace
