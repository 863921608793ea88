// The main window in a real X server: menus, tool bars, recent files, tree clicks and the settings file.

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fx.h>

#include "app/Icon.h"
#include "app/LTree.h"
#include "app/MainWindow.h"
#include "app/RTree.h"
#include "app/RTreeItem.h"
#include "files/Ini.h"
#include "model/Component.h"
#include "tests/gui/driver.h"
#include "tests/gui/gui_fixture.h"
#include "view3d/Viewer.h"

namespace fs = std::filesystem;

namespace {

class MainWindowTest : public WindowTest {
protected:
    // Reads the whole settings file in the fixture's folder byte for byte. Binary mode keeps the
    // text exactly as written, so the tag searches below match it character for character. A file
    // that cannot be opened reads as no characters, which gives an empty string.
    std::string settingsText() const {
        std::ifstream in(dir / "nodrin.ini", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// The entries of a menu pane as texts, "-" for a separator.
std::vector<std::string> entries(FX::FXPopup* pane) {
    // Walks the pane's children in layout order. A separator becomes "-", each caption-derived
    // entry becomes its text, and any other child is skipped. This is why the four recent-file
    // commands, which have no text while the list is empty, appear as four "" between the
    // separators.
    std::vector<std::string> texts;
    for (FX::FXWindow* child = pane->getFirst(); child; child = child->getNext()) {
        if (dynamic_cast<FX::FXMenuSeparator*>(child))
            texts.push_back("-");
        else if (auto* caption = dynamic_cast<FX::FXMenuCaption*>(child))
            texts.push_back(caption->getText().text());
    }
    return texts;
}

// Returns the first command in the title's pane whose text matches exactly, or nullptr. Callers
// that dereference the result at once, such as the state lambda, depend on every text they ask for
// being present.
FX::FXMenuCommand* entry(FX::FXMenuTitle* title, const std::string& text) {
    for (FX::FXWindow* child = title->getMenu()->getFirst(); child; child = child->getNext())
        if (auto* command = dynamic_cast<FX::FXMenuCommand*>(child))
            if (text == command->getText().text()) return command;
    return nullptr;
}

// The four recent-file entries are the commands sent with ID_LAST1 to ID_LAST4.
std::vector<FX::FXMenuCommand*> recentEntries(MainWindow* win) {
    // One slot per recent file, indexed by selector minus ID_LAST1. For example, a child with
    // ID_LAST3 lands in slot 2. A slot keeps nullptr when no child aimed at the window carries
    // that selector, and the tests assert against that before using an entry.
    std::vector<FX::FXMenuCommand*> found(MainWindow::lastFileCount, nullptr);
    for (FX::FXWindow* child = menuTitle(win, "Datei")->getMenu()->getFirst(); child; child = child->getNext()) {
        FX::FXSelector sel = child->getSelector();
        if (child->getTarget() == win && sel >= MainWindow::ID_LAST1 && sel <= MainWindow::ID_LAST4)
            found[sel - MainWindow::ID_LAST1] = dynamic_cast<FX::FXMenuCommand*>(child);
    }
    return found;
}

// A part that shows one line in the result tree and remembers where its context menu was asked for.
class Part : public Component {
public:
    // Passes the name to Component; details() and the result-tree checks read it back through
    // name().
    explicit Part(const char* name) : Component(name) {}
    // The single top-level line "Details von <name>" lets a test tell, from the first result line
    // alone, which part's details the result tree shows.
    Outline details() const override {
        Outline out;
        out.line(Outline::top, "Details von " + name());
        return out;
    }
    // Instead of opening a menu, it records who asked and where, and counts the calls. The tests
    // can then check that exactly one right click reached exactly one part.
    void doRightClick(FX::FXObject* sender, int x, int y) override {
        menuSender = sender;
        menuX = x;
        menuY = y;
        ++menus;
    }
    // Null, -1 and 0 mean that no menu has been asked for yet.
    FX::FXObject* menuSender = nullptr;
    int menuX = -1;
    int menuY = -1;
    int menus = 0;
};

TEST_F(MainWindowTest, StartsTitledWithItsMenusAndEntriesInOrder) {
    openWindow();
    EXPECT_STREQ(win->getTitle().text(), "Nodrin");
    // Once openWindow has run, the fixture's window and workspace both point at the main window.
    EXPECT_EQ(window, win);
    EXPECT_EQ(workspace, win);

    std::vector<std::string> titles;
    std::vector<FX::FXMenuTitle*> titleWidgets;
    // collectWidgets yields the titles in widget order, so the expected list fixes their order as
    // well as their texts.
    collectWidgets<FX::FXMenuTitle>(win, titleWidgets);
    for (FX::FXMenuTitle* title : titleWidgets) titles.push_back(title->getText().text());
    EXPECT_EQ(titles, (std::vector<std::string>{"Datei", "Bearbeiten", "Einfuegen", "Ansicht", "?"}));

    EXPECT_EQ(entries(menuTitle(win, "Datei")->getMenu()),
              (std::vector<std::string>{"Neu..", "Oeffnen", "Speichern", "Speichern unter ...", "Projektangaben ...",
                                        "Ergebnisse speichern ...", "Feder exportieren ...", "Lastfaelle importieren ...", "-",
                                        "", "", "", "", "-",
                                        "Beenden"}));
    EXPECT_EQ(entries(menuTitle(win, "Bearbeiten")->getMenu()),
              (std::vector<std::string>{"Rueckgaengig", "Wiederherstellen", "-", "Loeschen", "Neu berechnen"}));
    EXPECT_EQ(entries(menuTitle(win, "Ansicht")->getMenu()),
              (std::vector<std::string>{"Parallel", "Perspektive", "-", "Frontalansicht", "Rueckwaertige Ansicht",
                                        "Ansicht von links", "Ansicht von rechts", "Draufsicht",
                                        "Ansicht von unten"}));
    EXPECT_EQ(entries(menuTitle(win, "?")->getMenu()), (std::vector<std::string>{"Info ueber Nodrin ..."}));
    // With no joint loaded, the insert menu is disabled.
    EXPECT_FALSE(menuTitle(win, "Einfuegen")->isEnabled());

    // The view commands go straight to the 3D view.
    FX::FXMenuCommand* top = entry(menuTitle(win, "Ansicht"), "Draufsicht");
    ASSERT_NE(top, nullptr);
    // The entry is a radio command aimed at the 3D viewer with the GL viewer's own ID_TOP
    // selector, so the main window does not handle it.
    EXPECT_NE(dynamic_cast<FX::FXMenuRadio*>(top), nullptr);
    EXPECT_EQ(top->getTarget(), win->viewer());
    EXPECT_EQ(top->getSelector(), FX::FXSelector(FX::FXGLViewer::ID_TOP));

    std::vector<std::string> tips;
    std::vector<FX::FXButton*> buttons;
    collectWidgets<FX::FXButton>(win, buttons);
    // Only buttons with an icon are counted, which leaves out text-only buttons. Each button
    // contributes "tip|help", and the order follows the tool bar from left to right.
    for (FX::FXButton* button : buttons)
        if (button->getIcon()) tips.push_back(std::string(button->getTipText().text()) + "|" + button->getHelpText().text());
    EXPECT_EQ(tips, (std::vector<std::string>{
                        "Neu|Neuer Knoten.",
                        "Oeffnen|Bestehenden Knoten oeffnen.",
                        "Speichern|Knoten speichern.",
                        "Speichern unter ..|Knoten unter anderem Namen speichern.",
                        "Rueckgaengig (Ctrl+Z)|Letzten Befehl rueckgaengig machen.",
                        "Wiederherstellen (Ctrl+Y)|Rueckgaengig gemachten Befehl wiederherstellen.",
                        "Perspektive|Auf perspektivische Projektion umschalten.",
                        "Parallelprojektion|Auf Parallelprojektion umschalten.",
                        "Frontalansicht|Frontalansicht.",
                        "Rueckwaertige Ansicht|Rueckwaertige Ansicht.",
                        "Ansicht von links|Ansicht von links.",
                        "Ansicht von rechts|Ansicht von rechts.",
                        "Draufsicht|Draufsicht.",
                        "Ansicht von unten|Ansicht von unten.",
                    }));

    std::vector<std::string> tabs;
    std::vector<FX::FXTabItem*> tabWidgets;
    collectWidgets<FX::FXTabItem>(win, tabWidgets);
    for (FX::FXTabItem* tab : tabWidgets) tabs.push_back(tab->getText().text());
    EXPECT_EQ(tabs, (std::vector<std::string>{"Details", "M-phi-Diagramm", "Vergleich", "Stirnblech"}));

    // The details' load case chooser waits hidden for a variant with several load cases.
    EXPECT_FALSE(win->loadCaseChooser()->getParent()->shown());
    std::vector<FX::FXComboBox*> boxes;
    collectWidgets<FX::FXComboBox>(win, boxes);
    ASSERT_EQ(boxes.size(), 2u);
    // There are exactly two combo boxes, and the one that is not the load case chooser is the
    // model-scope box. Its place in the widget order is not assumed.
    FX::FXComboBox* box = boxes[0] == win->loadCaseChooser() ? boxes[1] : boxes[0];
    ASSERT_EQ(box->getNumItems(), 2);
    EXPECT_STREQ(box->getItem(0).text(), "Alle Modelle");
    EXPECT_STREQ(box->getItem(1).text(), "Aktives Modell");
    EXPECT_EQ(box->getCurrentItem(), 0);
    // Item 0, "Alle Modelle", means showAllModels() is true. setCurrentItem sends no notification
    // here, so the flip to false shows that showAllModels follows the box's current item.
    EXPECT_TRUE(win->showAllModels());
    box->setCurrentItem(1);
    EXPECT_FALSE(win->showAllModels());

    FX::FXFont* bold = win->boldFont();
    ASSERT_NE(bold, nullptr);
    // The window keeps a bold font for result lines; its actual weight is checked after creation.
    EXPECT_EQ(bold->getActualWeight(), FX::FXuint(FX::FXFont::Bold));
}

// Names added one after another and what the list and the four entries show afterwards.
struct RecentCase {
    // Label for SCOPED_TRACE.
    const char* what;
    // Names passed to addNewLastFile, in order.
    std::vector<std::string> added;
    // The expected lastFiles(), oldest first. It is also the expected text of entries 1 to n.
    std::vector<std::string> list;
};

TEST_F(MainWindowTest, RecentFileListKeepsFourNamesOldestFirst) {
    // Worked trace for the fifth case: after five names the list is 2,3,4,5. Adding 1 again drops
    // 2 and appends 1, which gives 3,4,5,1.
    const RecentCase cases[] = {
        {"one name", {"/a/one.xml"}, {"/a/one.xml"}},
        {"a name twice is kept once, in its place",
         {"/a/one.xml", "/a/two.xml", "/a/one.xml"},
         {"/a/one.xml", "/a/two.xml"}},
        {"four names", {"/j/1.xml", "/j/2.xml", "/j/3.xml", "/j/4.xml"}, {"/j/1.xml", "/j/2.xml", "/j/3.xml", "/j/4.xml"}},
        {"the fifth drops the oldest",
         {"/j/1.xml", "/j/2.xml", "/j/3.xml", "/j/4.xml", "/j/5.xml"},
         {"/j/2.xml", "/j/3.xml", "/j/4.xml", "/j/5.xml"}},
        {"a dropped name comes back as the newest",
         {"/j/1.xml", "/j/2.xml", "/j/3.xml", "/j/4.xml", "/j/5.xml", "/j/1.xml"},
         {"/j/3.xml", "/j/4.xml", "/j/5.xml", "/j/1.xml"}},
        {"names differing only in case are different", {"a.xml", "A.xml"}, {"a.xml", "A.xml"}},
    };
    for (const RecentCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a settings file, so no names saved by the previous case leak
        // in.
        fs::remove(dir / "nodrin.ini");
        openWindow();
        for (const std::string& name : c.added) win->addNewLastFile(name);
        EXPECT_EQ(std::vector<std::string>(win->lastFiles().begin(), win->lastFiles().end()), c.list);
        std::vector<FX::FXMenuCommand*> shown = recentEntries(win);
        // Entries past the end of the list must be hidden, not shown empty.
        for (std::size_t i = 0; i < shown.size(); ++i) {
            ASSERT_NE(shown[i], nullptr);
            if (i < c.list.size()) {
                EXPECT_TRUE(shown[i]->shown()) << "entry " << i + 1;
                EXPECT_EQ(shown[i]->getText().text(), c.list[i]) << "entry " << i + 1;
            } else {
                EXPECT_FALSE(shown[i]->shown()) << "entry " << i + 1;
            }
        }
        // Closing writes the settings file that the next lines read.
        closeWindow();

        // The list survives the next start, with the places it does not fill still "none".
        std::string text = settingsText();
        for (std::size_t i = 0; i < MainWindow::lastFileCount; ++i) {
            std::string key = "last" + std::to_string(i + 1);
            // For example, "one name" must save last1 as /a/one.xml and last2 to last4 as the text
            // none.
            std::string value = i < c.list.size() ? c.list[i] : "none";
            EXPECT_NE(text.find("<" + key + ">" + value + "</" + key + ">"), std::string::npos) << key;
        }
        // Reopening reads the list back from the file just written.
        openWindow();
        EXPECT_EQ(std::vector<std::string>(win->lastFiles().begin(), win->lastFiles().end()), c.list);
        closeWindow();
    }
}

TEST_F(MainWindowTest, RecentFilesFromTheSettingsSkipEmptyPlaces) {
    {
        // The block ends the Ini object before the window opens and reads the same file.
        Ini settings(dir.c_str());
        settings.setString("LastFiles", "last1", "/joints/first.xml");
        settings.setString("LastFiles", "last2", "none");
        settings.setString("LastFiles", "last3", "");
        settings.setString("LastFiles", "last4", "/joints/fourth.xml");
    }
    openWindow();
    // Both "none" and an empty value count as empty. The list holds only two names, yet entries 1
    // and 4 keep their places from the file.
    EXPECT_EQ(std::vector<std::string>(win->lastFiles().begin(), win->lastFiles().end()),
              (std::vector<std::string>{"/joints/first.xml", "/joints/fourth.xml"}));
    std::vector<FX::FXMenuCommand*> shown = recentEntries(win);
    EXPECT_TRUE(shown[0]->shown());
    EXPECT_FALSE(shown[1]->shown());
    EXPECT_FALSE(shown[2]->shown());
    EXPECT_TRUE(shown[3]->shown());
    EXPECT_STREQ(shown[3]->getText().text(), "/joints/fourth.xml");

    // A new name fills the list from the front: entries 1 to 3 now show the three names.
    win->addNewLastFile("/joints/new.xml");
    EXPECT_STREQ(shown[1]->getText().text(), "/joints/fourth.xml");
    EXPECT_TRUE(shown[2]->shown());
    EXPECT_STREQ(shown[2]->getText().text(), "/joints/new.xml");
}

TEST_F(MainWindowTest, FirstStartWritesSettingsInOrder) {
    // The fixture's folder starts without a settings file; otherwise this would not be a first
    // start.
    ASSERT_FALSE(fs::exists(dir / "nodrin.ini"));
    openWindow();
    closeWindow();
    std::string text = settingsText();

    std::vector<std::string> names;
    // Only opening tags match, because a closing tag's "/" is not in the character class. The
    // captured names therefore list each key once, in file order.
    std::regex open("<([A-Za-z_0-9]+)>");
    for (std::sregex_iterator it(text.begin(), text.end(), open), end; it != end; ++it) names.push_back((*it)[1]);
    EXPECT_EQ(names, (std::vector<std::string>{"ini", "LastFiles", "last1", "last2", "last3", "last4", "Display",
                                               "ismaximized", "h_splitter0", "v_splitter0", "h_splitter1",
                                               "v_splitter1", "x", "y", "width", "height"}));
    for (const char* key : {"last1", "last2", "last3", "last4"})
        EXPECT_NE(text.find(std::string("<") + key + ">none</"), std::string::npos) << key;

    // Without settings the 3D view takes 40 % of the maximised window's width and the details half
    // the height of the tree and details, so both are usable without dragging a splitter.
    Ini settings(dir.c_str());
    // -5 marks a missing key. The positive checks below would catch it.
    const int h0 = settings.getInt("Display", "h_splitter0", -5);
    const int h1 = settings.getInt("Display", "h_splitter1", -5);
    const int v0 = settings.getInt("Display", "v_splitter0", -5);
    const int v1 = settings.getInt("Display", "v_splitter1", -5);
    // The viewer width h1 should be 40 % of both panes, within 8 pixels. For panes 1900 wide that
    // is about 760.
    EXPECT_NEAR(h1, 0.4 * (h0 + h1), 8);
    EXPECT_NEAR(v1, 0.5 * (v0 + v1), 8);
    EXPECT_GT(h0, 0);
    EXPECT_GT(v0, 0);
    int maximized = settings.getInt("Display", "ismaximized", -5);
    // Either maximised state is accepted; only a missing or other value fails.
    EXPECT_TRUE(maximized == 0 || maximized == 1);
    // The saved width is that of the root window, i.e. the whole screen.
    EXPECT_EQ(settings.getInt("Display", "width", -5), app()->getRootWindow()->getWidth());
}

// Settings that cannot be written (here a folder in the file's place) are reported while the
// window still shows, and the program ends all the same; the window's destruction only tells
// standard error.
TEST_F(MainWindowTest, QuitWithUnwritableSettingsWarnsAndEnds) {
    // A folder where the file should be makes writing the settings fail with EISDIR.
    fs::create_directory(dir / "nodrin.ini");
    openWindow(true);
    // The path is taken from the fixture's Ini object, so the expected messages carry exactly the
    // name the program tried to write.
    const std::string settings = ini->path();
    Driver driver;
    std::vector<std::string> shown;
    bool running = false;
    // The first step sends the quit command as soon as the event loop runs.
    driver.then([] { return true; }, [&] { win->handle(win, FXSEL(FX::SEL_COMMAND, MainWindow::ID_QUIT), nullptr); });
    // The warning box's text is recorded and the box is answered with OK, so the quit can go on.
    driver.when<FX::FXMessageBox>([&](FX::FXMessageBox* box) {
        shown.push_back(messageText(box));
        answer(box, FX::FXMessageBox::ID_CLICKED_OK);
    });
    // This step only runs if the loop is still going after the box has closed. It then stops the
    // loop itself, so the test cannot hang, and running being true shows that quitting did not end
    // the loop.
    driver.then([] { return !Driver::shown<FX::FXMessageBox>(); }, [&] {
        running = true;
        app()->stop(0);
    });
    app()->run();
    EXPECT_FALSE(running) << "the quit ended the program's loop";
    // Exactly one box is shown, and its text names the settings path and the EISDIR message.
    EXPECT_EQ(shown, std::vector<std::string>{"Einstellungen nicht gespeichert | Datei '" + settings +
                                              "': " + std::strerror(EISDIR)});
    // closeWindow tries to save again. The destruction reports only to standard error, with ": "
    // instead of " | " and a trailing newline.
    testing::internal::CaptureStderr();
    closeWindow();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Einstellungen nicht gespeichert: Datei '" + settings + "': " + std::strerror(EISDIR) + "\n");
    // Nothing was written into the folder that stands in the file's place.
    EXPECT_TRUE(fs::is_empty(dir / "nodrin.ini"));
}

// The panes of the window: the 3D view's frame beside the tree and tabs, the tree above the tabs.
struct Panes {
    // left is the width of the frame holding tree and tabs, viewer is the width of the 3D view's
    // frame, and tree and tabs are the heights of the two stacked frames.
    int left, viewer, tree, tabs;
};

Panes panes(MainWindow* win) {
    FX::FXWindow* viewerFrame = win->viewer()->getParent();
    FX::FXWindow* treeFrame = win->modelTree()->getParent();
    // The tabs' frame is taken to be the tree frame's next sibling, and the tree frame's parent is
    // taken to be the whole left column.
    FX::FXWindow* tabFrame = treeFrame->getNext();
    return {treeFrame->getParent()->getWidth(), viewerFrame->getWidth(), treeFrame->getHeight(), tabFrame->getHeight()};
}

TEST_F(MainWindowTest, LayoutSurvivesARestart) {
    {
        // As a window 1000 wide left it: the view 40 % of the width, the details 30 % of the height.
        Ini settings(dir.c_str());
        // Shares of the old window: 400 of 600+400 is 40 % for the view, and 180 of 420+180 is 30
        // % for the tabs.
        settings.setInt("Display", "ismaximized", 0);
        settings.setInt("Display", "h_splitter0", 600);
        settings.setInt("Display", "v_splitter0", 420);
        settings.setInt("Display", "h_splitter1", 400);
        settings.setInt("Display", "v_splitter1", 180);
        settings.setInt("Display", "x", 60);
        settings.setInt("Display", "y", 30);
        settings.setInt("Display", "width", 900);
        settings.setInt("Display", "height", 700);
    }
    openWindow();
    settle();
    // Not maximised, so the window takes its saved place and size.
    EXPECT_EQ(std::vector<int>({win->getX(), win->getY(), win->getWidth(), win->getHeight()}),
              std::vector<int>({60, 30, 900, 700}));
    Panes p = panes(win);
    // Shares of the window as it is now, not the pixels of the old one.
    EXPECT_NEAR(p.viewer, 0.4 * (p.left + p.viewer), 8);
    EXPECT_NEAR(p.tabs, 0.3 * (p.tree + p.tabs), 8);

    // The window grows: the panes keep their shares.
    win->resize(1200, 800);
    settle();
    p = panes(win);
    EXPECT_NEAR(p.viewer, 0.4 * (p.left + p.viewer), 8);
    EXPECT_NEAR(p.tabs, 0.3 * (p.tree + p.tabs), 8);
    // Moving changes only x and y, and the saved position below must follow it.
    win->move(20, 10);
    settle();
    closeWindow();

    Ini settings(dir.c_str());
    EXPECT_EQ(std::vector<int>({settings.getInt("Display", "x", -5), settings.getInt("Display", "y", -5),
                                settings.getInt("Display", "width", -5), settings.getInt("Display", "height", -5)}),
              std::vector<int>({20, 10, 1200, 800}));
    // The saved h_splitter1 is the view's current width, about 40 % of the panes in the 1200-wide
    // window.
    EXPECT_NEAR(settings.getInt("Display", "h_splitter1", -5), 0.4 * (p.left + p.viewer), 8);
}

TEST_F(MainWindowTest, NoPaneIsRestoredBelowAUsableSize) {
    struct Case {
        const char* what;
        int h0, h1, v0, v1;
    };
    // Splitters dragged to the ends, in a file of an older version without the window's place.
    for (const Case& c : {Case{"tree and tabs squeezed", 2000, 3, 2, 2000}, Case{"view and tabs squeezed", 3, 2000, 2000, 2}}) {
        SCOPED_TRACE(c.what);
        {
            Ini settings(dir.c_str());
            settings.setInt("Display", "ismaximized", 1);
            settings.setInt("Display", "h_splitter0", c.h0);
            settings.setInt("Display", "v_splitter0", c.v0);
            settings.setInt("Display", "h_splitter1", c.h1);
            settings.setInt("Display", "v_splitter1", c.v1);
        }
        openWindow();
        settle();
        Panes p = panes(win);
        // Minimum usable sizes in pixels for each pane, whatever the saved splitters say.
        EXPECT_GE(p.left, 250);
        EXPECT_GE(p.viewer, 200);
        EXPECT_GE(p.tree, 100);
        EXPECT_GE(p.tabs, 150);
        closeWindow();
        // Removing the file keeps the place and size saved on close out of the next case, which
        // again has none.
        fs::remove(dir / "nodrin.ini");
    }
}

TEST_F(MainWindowTest, FileEntriesFollowTheWindowState) {
    openWindow();
    FX::FXMenuTitle* file = menuTitle(win, "Datei");
    // One character per widget, '1' when enabled: six file entries, then the model tree, the
    // result tree and the viewer. For example, "110000000" means only the new and open entries are
    // enabled.
    auto state = [&]() {
        std::string s;
        for (const char* text : {"Neu..", "Oeffnen", "Speichern", "Speichern unter ...", "Projektangaben ...",
                                 "Ergebnisse speichern ..."})
            s += entry(file, text)->isEnabled() ? '1' : '0';
        s += win->modelTree()->isEnabled() ? '1' : '0';
        s += win->resultTree()->isEnabled() ? '1' : '0';
        s += win->viewer()->isEnabled() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(state(), "110000000") << "inactive after start";

    win->activateMainWindow(true);
    EXPECT_EQ(state(), "111111111");

    // An item is added first so that the clearing on deactivation can be seen.
    win->resultTree()->appendItem(nullptr, new FX::FXTreeItem("alt"));
    win->activateMainWindow(false);
    EXPECT_EQ(state(), "110000000");
    EXPECT_EQ(win->resultTree()->getNumItems(), 0) << "the result tree is cleared";

    // Without a joint the save commands do nothing, whichever widget sends them.
    for (int id : {MainWindow::ID_SAVE, MainWindow::ID_SAVEAS, MainWindow::ID_SAVERESULTS, MainWindow::ID_PROJECT})
        EXPECT_EQ(win->handle(win, FXSEL(FX::SEL_COMMAND, id), nullptr), 1);
    EXPECT_STREQ(win->getTitle().text(), "Nodrin");

    // Without a joint the insert menu stays disabled and has no pane.
    win->insertInsertMenu(nullptr);
    EXPECT_FALSE(menuTitle(win, "Einfuegen")->isEnabled());
    FX::FXMenuPane pane(win);
    win->insertInsertMenu(&pane);
    EXPECT_TRUE(menuTitle(win, "Einfuegen")->isEnabled());
    EXPECT_EQ(menuTitle(win, "Einfuegen")->getMenu(), &pane);
    win->insertInsertMenu(nullptr);
    EXPECT_FALSE(menuTitle(win, "Einfuegen")->isEnabled());
}

TEST_F(MainWindowTest, CaptionShowsTheFileName) {
    openWindow();
    // The caption is the program name, " - " and the file path.
    win->setNewCaption("/home/anna/knoten.xml");
    EXPECT_STREQ(win->getTitle().text(), "Nodrin - /home/anna/knoten.xml");
}

TEST(SaveName, ExtensionOnlyWithoutAnyDot) {
    const struct {
        const char* chosen;
        const char* stored;
    } cases[] = {
        {"/home/anna/knoten", "/home/anna/knoten.xml"},
        {"/home/anna/knoten.xml", "/home/anna/knoten.xml"},
        {"/home/anna/knoten.alt", "/home/anna/knoten.alt"},
        {"/home/anna.b/knoten", "/home/anna.b/knoten"},
    };
    // ".xml" is added only when the name has no dot at all. The last case shows that a dot in a
    // folder name also counts, so nothing is added there.
    for (const auto& c : cases) EXPECT_EQ(withDefaultExtension(c.chosen, ".xml"), c.stored) << c.chosen;
}

// The results report takes the extension of the pattern chosen in the dialog.
TEST(SaveName, ExtensionOfTheChosenPattern) {
    const struct {
        const char* pattern;
        const char* extension;
    } cases[] = {
        {"*.xml", ".xml"},
        {"Textdatei (*.txt)", ".txt"},
        {"HTML-Seite zum Drucken (*.html)", ".html"},
        {"Alle Dateien (*)", ""},
    };
    // The extension comes from the pattern inside the parentheses, or from the bare pattern. "(*)"
    // gives an empty extension, so no extension is added.
    for (const auto& c : cases) EXPECT_EQ(patternExtension(c.pattern), c.extension) << c.pattern;
}

// The model tree with parts in it, the window active so that both trees take clicks.
class TreeTest : public MainWindowTest {
protected:
    // Activating the window enables both trees, as the file-entry test shows, so clicks reach
    // them. Settling lays out the rows that rowOf measures.
    void SetUp() override {
        MainWindowTest::SetUp();
        openWindow();
        win->activateMainWindow(true);
        column = new Part("Stuetze");
        beam = new Part("Traeger");
        win->modelTree()->appendItem(nullptr, column);
        win->modelTree()->appendItem(nullptr, beam);
        settle();
    }
    // Both trees are emptied before the base fixture's teardown runs.
    void TearDown() override {
        win->resultTree()->clear();
        win->modelTree()->clearItems();
        MainWindowTest::TearDown();
    }
    std::string resultText(int index) const {
        FX::FXTreeItem* item = win->resultTree()->getFirstItem();
        for (int i = 0; item && i < index; ++i) item = item->getNext();
        return item ? item->getText().text() : std::string("<none>");
    }
    Part* column = nullptr;
    Part* beam = nullptr;
};

TEST_F(TreeTest, LeftClickInModelTreeShowsTheItemsDetails) {
    // x 20 falls inside the row of the beam part.
    clickAt(win->modelTree(), 20, rowOf(win->modelTree(), beam));
    EXPECT_EQ(win->modelTree()->getCurrentItem(), beam);
    EXPECT_EQ(resultText(0), "Details von Traeger");
    EXPECT_EQ(win->resultTree()->getNumItems(), 1);
    EXPECT_TRUE(beam->isSelected());

    // Single selection: a second click takes the selection away again, yet the item stays the
    // current one and its details stay shown.
    win->resultTree()->clear();
    clickAt(win->modelTree(), 20, rowOf(win->modelTree(), beam));
    EXPECT_FALSE(beam->isSelected());
    EXPECT_FALSE(column->isSelected());
    EXPECT_EQ(win->modelTree()->getCurrentItem(), beam);
    EXPECT_EQ(resultText(0), "Details von Traeger");
}

TEST_F(TreeTest, RightClickInModelTreeSelectsThenAsksForTheMenu) {
    FX::FXint y = rowOf(win->modelTree(), beam);
    // A right click on the beam's row.
    clickAt(win->modelTree(), 20, y, true);
    EXPECT_EQ(win->modelTree()->getCurrentItem(), beam);
    EXPECT_TRUE(beam->isSelected());
    EXPECT_EQ(resultText(0), "Details von Traeger");
    ASSERT_EQ(beam->menus, 1);
    EXPECT_EQ(beam->menuSender, win->modelTree());
    FX::FXint rootX, rootY;
    // doRightClick receives root-window coordinates, so the click point is translated from tree
    // coordinates to compare.
    win->modelTree()->translateCoordinatesTo(rootX, rootY, win->getRoot(), 20, y);
    EXPECT_EQ(beam->menuX, rootX);
    EXPECT_EQ(beam->menuY, rootY);
    EXPECT_EQ(column->menus, 0);

    // Below the last item nothing is hit and nothing happens.
    clickAt(win->modelTree(), 20, win->modelTree()->getHeight() - 2, true);
    EXPECT_EQ(win->modelTree()->getCurrentItem(), beam);
    // The count stays at the single earlier menu request.
    EXPECT_EQ(beam->menus + column->menus, 1);
}

TEST_F(TreeTest, LinkedResultLineSelectsItsPart) {
    // The beam is made current so that any change of the current part can be seen.
    win->setCurrentItem(beam);
    RTree* results = win->resultTree();
    Outline outline;
    // One group, "Fehler:", under the top level. It holds a failing, bold line linked to the
    // column and an unlinked line.
    const Outline::Level findings = outline.group(Outline::top, "Fehler:");
    OutlineLine& failed = outline.line(findings, "Stuetze: Flansch zu duenn");
    failed.verdict = Verdict::fails;
    failed.bold = true;
    failed.link = column;
    outline.line(findings, "Keine");
    // show() builds the items: the heading expanded, and the failing line red and bold.
    results->show(outline);
    settle();
    FX::FXTreeItem* heading = results->getFirstItem();
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->isExpanded());
    auto* linked = dynamic_cast<RTreeItem*>(heading->getFirst());
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->colour(), RTreeItem::red);
    EXPECT_TRUE(linked->isBold());
    FX::FXTreeItem* unlinked = linked->getNext();
    ASSERT_NE(unlinked, nullptr);

    // An unlinked line and a heading change nothing.
    for (FX::FXTreeItem* item : {static_cast<FX::FXTreeItem*>(unlinked), heading}) {
        clickAt(results, 60, rowOf(results, item));
        EXPECT_EQ(win->modelTree()->getCurrentItem(), beam);
        EXPECT_EQ(results->getCurrentItem(), item);
    }

    // The linked line makes the column current and selected. The result tree is rebuilt with the
    // column's details, replacing the heading.
    clickAt(results, 60, rowOf(results, linked));
    EXPECT_EQ(win->modelTree()->getCurrentItem(), column);
    EXPECT_TRUE(column->isSelected());
    EXPECT_FALSE(beam->isSelected());
    EXPECT_EQ(resultText(0), "Details von Stuetze") << "the result tree now shows the linked part";
}

TEST_F(TreeTest, RightClickInResultTreeIsSwallowed) {
    RTree* results = win->resultTree();
    FX::FXTreeItem* line = results->appendItem(nullptr, new FX::FXTreeItem("Zeile"));
    settle();
    // A synthetic right-button press sent straight to the result tree's handler, on the line's
    // row.
    FX::FXEvent event{};
    event.type = FX::SEL_RIGHTBUTTONPRESS;
    event.win_y = rowOf(results, line);
    event.code = event.click_button = FX::RIGHTBUTTON;
    // A return value of 1 means the tree consumed the press. It neither grabbed the pointer nor
    // selected the line.
    EXPECT_EQ(results->handle(results, FXSEL(FX::SEL_RIGHTBUTTONPRESS, 0), &event), 1);
    EXPECT_FALSE(results->grabbed()) << "the list's own right-button scrolling did not start";
    EXPECT_FALSE(line->isSelected());
    EXPECT_EQ(results->getNumItems(), 1);
}

// Paints one item into an image as the tree list would and reads the pixels back.
class ItemPainting : public MainWindowTest {
protected:
    // Paint tests use the result tree's colours and fonts.
    void SetUp() override {
        MainWindowTest::SetUp();
        openWindow();
        list = win->resultTree();
    }

    // Pixels are stored row-major, width pixels per row.
    struct Ink {
        // Counts the pixels that exactly equal the colour.
        int of(FX::FXColor colour) const {
            int n = 0;
            for (FX::FXColor c : pixels) n += c == colour;
            return n;
        }
        // The most pixels of the colour in one row.
        int widest(FX::FXColor colour) const {
            int most = 0;
            // row steps through the start index of each row.
            for (std::size_t row = 0; row < pixels.size(); row += width) {
                int n = 0;
                for (int x = 0; x < width; ++x) n += pixels[row + x] == colour;
                most = std::max(most, n);
            }
            return most;
        }
        int width = 0;
        std::vector<FX::FXColor> pixels;
    };

    Ink paint(FX::FXTreeItem* item, FX::FXColor colour, bool bold) {
        // A 200 by 24 image is filled white, then one item is painted at 0,0 with the given colour
        // and boldness.
        const int w = 200, h = 24;
        FX::FXImage image(app(), nullptr, FX::IMAGE_KEEP | FX::IMAGE_OWNED, w, h);
        image.create();
        {
            FX::FXDCWindow dc(&image);
            dc.setForeground(FXRGB(255, 255, 255));
            dc.fillRectangle(0, 0, w, h);
            paintTreeItem(item, list, dc, 0, 0, h, colour, bold);
        }
        // IMAGE_KEEP and restore() read the drawn pixels back from the server into the image's
        // client data.
        image.restore();
        Ink ink;
        ink.width = w;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) ink.pixels.push_back(image.getPixel(x, y) | FXRGBA(0, 0, 0, 255));
        return ink;
    }

    RTree* list = nullptr;
};

TEST_F(ItemPainting, LabelInItsOwnColourUnlessSelectedOrDisabled) {
    const FX::FXColor red = FXRGB(255, 0, 0);
    // The list's colours are given full alpha too, to match the read-back pixels.
    const FX::FXColor selBack = list->getSelBackColor() | FXRGBA(0, 0, 0, 255);
    const FX::FXColor selText = list->getSelTextColor() | FXRGBA(0, 0, 0, 255);
    const FX::FXColor shadow = FX::makeShadowColor(list->getBackColor()) | FXRGBA(0, 0, 0, 255);

    FX::FXTreeItem item("Fehler und Warnungen (1)");
    // Unselected and enabled: red text is drawn and no selection background.
    Ink plain = paint(&item, red, false);
    EXPECT_GT(plain.of(red), 0);
    EXPECT_EQ(plain.of(selBack), 0);

    item.setSelected(true);
    // Selected: the red is replaced by the list's selection text and background colours.
    Ink selected = paint(&item, red, true);
    EXPECT_EQ(selected.of(red), 0) << "selected text takes the list's selection text colour";
    EXPECT_GT(selected.of(selBack), 0);
    EXPECT_GT(selected.of(selText), 0);

    item.setSelected(false);
    item.setEnabled(false);
    // Disabled: the text is drawn in the shadow colour derived from the list's background, not in
    // red.
    Ink disabled = paint(&item, red, false);
    EXPECT_EQ(disabled.of(red), 0);
    EXPECT_GT(disabled.of(shadow), 0);
}

TEST_F(ItemPainting, BoldItemsUseTheBoldFont) {
    const FX::FXColor red = FXRGB(255, 0, 0);
    FX::FXTreeItem item("Ergebnis");
    item.setSelected(true);
    Ink normal = paint(&item, red, false);
    Ink bold = paint(&item, red, true);
    const FX::FXColor selBack = list->getSelBackColor() | FXRGBA(0, 0, 0, 255);
    // The selection rectangle is as wide as the text plus 4 pixels, and bold text is wider.
    EXPECT_GT(normal.widest(selBack), 4);
    // The same text with the bold flag gives a wider selection rectangle than without it.
    EXPECT_GT(bold.widest(selBack), normal.widest(selBack));
}

TEST(IconRegistry, PicturesAreSixteenPixelsSquare) {
    ASSERT_NE(Icon::getIcon("application"), nullptr);
    EXPECT_EQ(Icon::getIcon("application")->getWidth(), 16);
    EXPECT_EQ(Icon::getIcon("application")->getHeight(), 16);
    // An unknown name gives nullptr.
    EXPECT_EQ(Icon::getIcon("none"), nullptr);
    for (const char* name : {"filenew", "fileopen", "filesave", "filesaveas", "perspective", "parallel", "frontview",
                             "backview", "leftview", "rightview", "topview", "bottomview"}) {
        FX::FXIcon* icon = Icon::makeToolBarIcon(FX::FXApp::instance(), name);
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_EQ(icon->getWidth(), 16) << name;
        EXPECT_EQ(icon->getHeight(), 16) << name;
        // Each tool bar picture is checked to be a GIF icon 16 pixels square; the test then
        // deletes the icon it made.
        EXPECT_NE(dynamic_cast<FX::FXGIFIcon*>(icon), nullptr) << name << " is kept as a GIF picture";
        delete icon;
    }
    // "application" is known to getIcon but is not a tool bar picture, so makeToolBarIcon gives
    // nullptr for it.
    EXPECT_EQ(Icon::makeToolBarIcon(FX::FXApp::instance(), "application"), nullptr);
}

}  // namespace
