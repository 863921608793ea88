// The report from the window: "Projektangaben" edits the data of the reports' title block and
// marks the document changed, the tab "Stirnblech" draws the end plate of the variant shown, and
// "Ergebnisse speichern ..." writes the form chosen in its dialog.

#include <filesystem>
#include <string>

#include "chart/DrawingWindow.h"
#include "dialogs/DialogProject.h"
#include "tests/gui/editing_fixture.h"
#include "tests/test_golden_files.h"

namespace fs = std::filesystem;

namespace {

std::string example(const char* name) { return std::string(NODRIN_SOURCE_DIR) + "/examples/" + name; }

TEST_F(EditingTest, ProjectDataIsEditedInItsDialogAndKeptWithTheJoint) {
    win->openFile(example("flush_endplate.xml"), false);
    ASSERT_NE(joint(), nullptr);
    ASSERT_FALSE(win->document()->isModified());

    driver->when<DialogProject>([](DialogProject* dialog) {
        EXPECT_STREQ(dialog->getTitle().text(), "Projektangaben");
        dialog->lines.at(0)->setText("verworfen");
        press(dialog, "Abbrechen");
    });
    command(MainWindow::ID_PROJECT);
    EXPECT_TRUE(joint()->project.empty());
    EXPECT_FALSE(win->document()->isModified()) << "a cancelled dialog changes nothing";

    // A remark longer than a joint file holds is refused with the reason, and the dialog stays.
    const char* const typed[] = {"Halle 4", "3.10", "Stadtwerke", "A. Planer", "B. Pruefer", "1.0"};
    std::string warned;
    DialogProject* open = nullptr;
    driver->when<DialogProject>([&](DialogProject* dialog) {
        ASSERT_EQ(dialog->lines.size(), 6u);
        for (std::size_t i = 0; i < dialog->lines.size(); ++i) dialog->lines[i]->setText(typed[i]);
        dialog->remark->setText(std::string(201, 'x').c_str());
        open = dialog;
        press(dialog, "Ok");
    });
    driver->when<FX::FXMessageBox>([&](FX::FXMessageBox* box) {
        warned = messageText(box);
        answer(box, FX::FXMessageBox::ID_CLICKED_OK);
    });
    driver->then([&] { return open && open->shown(); },
                 [&] {
                     open->remark->setText("erste Zeile\nzweite Zeile");
                     press(open, "Ok");
                 });
    command(MainWindow::ID_PROJECT);
    EXPECT_EQ(warned, "Projektangaben | Bemerkung: Text mit 201 Zeichen ist laenger als 200 Zeichen");
    const ProjectData& data = joint()->project;
    EXPECT_EQ(data.project, "Halle 4");
    EXPECT_EQ(data.position, "3.10");
    EXPECT_EQ(data.client, "Stadtwerke");
    EXPECT_EQ(data.author, "A. Planer");
    EXPECT_EQ(data.checker, "B. Pruefer");
    EXPECT_EQ(data.revision, "1.0");
    EXPECT_EQ(data.remark, "erste Zeile\nzweite Zeile");
    EXPECT_TRUE(win->document()->isModified());
    EXPECT_EQ(title().substr(title().size() - 2), " *");

    // Saved and opened again, the dialog shows what was typed; "Ok" without a change changes nothing.
    const std::string saved = (dir / "projekt.xml").string();
    ASSERT_TRUE(win->document()->saveDoc(saved, false));
    win->openFile(saved, false);
    driver->when<DialogProject>([](DialogProject* dialog) {
        EXPECT_EQ(dialog->lines.at(1)->getText(), "3.10");
        EXPECT_EQ(dialog->remark->getText(), "erste Zeile\nzweite Zeile");
        press(dialog, "Ok");
    });
    command(MainWindow::ID_PROJECT);
    EXPECT_EQ(joint()->project.revision, "1.0");
    EXPECT_FALSE(win->document()->isModified());
}

// The texts of the plate's dimensions across the bottom, outermost level.
std::vector<std::string> width(const Drawing& d) {
    for (const Drawing::Dimension& dim : d.dimensions)
        if (dim.side == Drawing::Dimension::Bottom && dim.level == 1) return dim.labels;
    return {};
}

TEST_F(EditingTest, ThePlateTabDrawsTheEndPlateOfTheShownVariant) {
    DrawingWindow* view = win->plateView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->drawing().empty());
    EXPECT_EQ(view->note(), "Kein Stirnblech zu zeichnen");

    win->openFile(example("variants_compared.xml"), false);
    // The flush plate is 170 mm wide, the extended ones 200 mm.
    EXPECT_EQ(width(view->drawing()), std::vector<std::string>{"170"});
    variant(1)->setScene();
    EXPECT_EQ(width(view->drawing()), std::vector<std::string>{"200"});

    // Drawn on screen: the plate's outline and its dimensions leave ink on the white window.
    FX::FXImage image(app(), nullptr, FX::IMAGE_KEEP, 400, 400);
    image.create();
    view->render(image);
    int dark = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (FXREDVAL(image.getPixel(x, y)) < 100) ++dark;
    EXPECT_GT(dark, 500);

    win->document()->clearDoc();
    EXPECT_TRUE(view->drawing().empty());
}

TEST_F(EditingTest, ResultsAreSavedInTheFormChosenInTheDialog) {
    win->openFile(example("flush_endplate.xml"), false);
    struct Case {
        int pattern;
        const char* name;
        const char* written;
        const char* begins;
    };
    // A name without an extension gets that of the chosen form.
    const Case cases[] = {
        {0, "bericht", "bericht.pdf", "%PDF-"},
        {1, "seite.html", "seite.html", "<!DOCTYPE html>"},
        {2, "text.txt", "text.txt", "Nodrin - Ergebnisbericht"},
        {3, "alt.txt", "alt.txt", "Nodrin - Ergebnisbericht"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (dir / c.name).string();
        driver->when<FX::FXFileDialog>([&](FX::FXFileDialog* dialog) {
            dialog->setCurrentPattern(c.pattern);
            dialog->setFilename(path.c_str());
            dialog->handle(dialog, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT), nullptr);
        });
        command(MainWindow::ID_SAVERESULTS);
        const std::string written = Golden::readFile(dir / c.written);
        EXPECT_EQ(written.rfind(c.begins, 0), 0u);
        if (c.pattern == 2) {
            EXPECT_NE(written.find(" \xE2\x89\xA4 1.0"), std::string::npos) << "UTF-8";
        }
        if (c.pattern == 3) {
            EXPECT_NE(written.find(" <= 1.0"), std::string::npos) << "Latin-1";
            EXPECT_EQ(written.find("\xE2\x89\xA4"), std::string::npos);
        }
    }
}

}  // namespace
