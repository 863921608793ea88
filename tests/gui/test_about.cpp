// The About dialog with and without its picture, and the window's tool tips and save buttons.

#include <filesystem>
#include <fstream>

#include "dialogs/DialogAbout.h"
#include "tests/gui/editing_fixture.h"

namespace fs = std::filesystem;

namespace {

// The picture is the program's own: it shows whatever the working directory holds, also a file
// of its name that is no picture.
TEST_F(EditingTest, AboutShowsVersionAndPictureWhereverTheProgramStarts) {
    // The second pass leaves a text file under the picture's name in the test's working directory;
    // the dialog must still report its picture.
    for (bool strayFile : {false, true}) {
        SCOPED_TRACE(strayFile);
        // The stream is a temporary, so the file is written and closed before the dialog opens.
        if (strayFile) std::ofstream(dir / "about.gif") << "kein Bild";
        bool loaded = false;
        std::vector<std::string> texts;
        // The step runs inside the dialog's modal loop, reads the dialog and closes it; what it
        // found is checked after command() returns.
        driver->when<DialogAbout>([&](DialogAbout* about) {
            loaded = about->hasPicture();
            std::vector<FX::FXLabel*> labels;
            collectWidgets<FX::FXLabel>(about, labels);
            for (FX::FXLabel* label : labels) texts.push_back(label->getText().text());
            EXPECT_STREQ(about->getTitle().text(), "Info ueber Nodrin");
            about->handle(about, FXSEL(FX::SEL_CLOSE, 0), nullptr);
        });
        command(MainWindow::ID_ABOUT);
        EXPECT_TRUE(loaded);
        ASSERT_FALSE(texts.empty());
        // rfind at position 0 matches only at the start, so the first label must begin with the
        // name and version lines.
        EXPECT_EQ(texts.front().rfind("Nodrin\nVersion " NODRIN_VERSION "\n", 0), 0u) << texts.front();
        EXPECT_NE(texts.front().find("FOX"), std::string::npos);
        EXPECT_NE(texts.front().find("Expat"), std::string::npos);
    }
    // The third time, the dialog is closed with its Ok button; showing it opens no joint.
    driver->when<DialogAbout>([](DialogAbout* about) { press(about, "Ok"); });
    command(MainWindow::ID_ABOUT);
    EXPECT_EQ(win->joint(), nullptr);
}

TEST_F(EditingTest, ToolTipsExistAndSaveButtonsFollowTheJoint) {
    std::vector<FX::FXToolTip*> tips;
    // Tool tips are top-level windows, so they are looked for among the root window's children.
    for (FX::FXWindow* child = app()->getRootWindow()->getFirst(); child; child = child->getNext())
        if (auto* tip = dynamic_cast<FX::FXToolTip*>(child)) tips.push_back(tip);
    ASSERT_FALSE(tips.empty());
    EXPECT_TRUE(tips.back()->id() != 0);

    // Collects the enabled flags of the save and save-as buttons in tree order; without a joint
    // both are off, and after the wizard both are on.
    auto saveButtons = [&] {
        std::vector<FX::FXButton*> buttons;
        collectWidgets<FX::FXButton>(win, buttons);
        std::vector<bool> enabled;
        for (FX::FXButton* button : buttons)
            if (button->getSelector() == MainWindow::ID_SAVE || button->getSelector() == MainWindow::ID_SAVEAS)
                enabled.push_back(button->isEnabled());
        return enabled;
    };
    EXPECT_EQ(saveButtons(), (std::vector<bool>{false, false}));
    newJointThroughWizard("HEB300", "IPE300", "S235", 10000);
    EXPECT_EQ(saveButtons(), (std::vector<bool>{true, true}));
}

}  // namespace
