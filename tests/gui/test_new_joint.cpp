// A joint made through the wizard, its first variant through "Neues Modell", and the rule that no
// change is lost unasked: the save question on quitting, New and Open.

#include <filesystem>

#include "files/BaseSteel.h"
#include "files/Profile.h"
#include "model/EndPlate.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/Weld.h"
#include "tests/gui/editing_fixture.h"
#include "tests/test_golden_files.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> childLabels(const FX::FXTreeItem* item) {
    std::vector<std::string> labels;
    for (const FX::FXTreeItem* child = item->getFirst(); child; child = child->getNext())
        labels.push_back(child->getText().text());
    return labels;
}

TEST_F(EditingTest, WizardFinishedAtOnceGivesTheFirstCatalogueEntriesAndNoVariant) {
    driver->when<DialogNewWizard>([](DialogNewWizard* wizard) {
        // Only the one-sided joint can be chosen.
        EXPECT_TRUE(wizard->jointTypeButtons[0]->isEnabled());
        EXPECT_FALSE(wizard->jointTypeButtons[1]->isEnabled());
        EXPECT_FALSE(wizard->jointTypeButtons[2]->isEnabled());
        wizard->handle(wizard, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT), nullptr);
    });
    command(MainWindow::ID_NEW);

    ASSERT_NE(joint(), nullptr);
    const Profile* firstProfile = Config::profile_map.begin()->second;
    const BaseSteel* firstSteel = Config::basesteel_map.begin()->second;
    for (Girder* member : {static_cast<Girder*>(joint()->beam), static_cast<Girder*>(joint()->column)}) {
        EXPECT_EQ(member->profile(), firstProfile);
        EXPECT_EQ(member->steel(), firstSteel);
        EXPECT_EQ(member->typeofproof, Girder::TypeOfProof::elastic);
    }
    for (Forces* forces : {joint()->beamForces, joint()->columnForces})
        EXPECT_EQ(std::vector<double>({forces->msd, forces->nsd, forces->vsd}), std::vector<double>({0, 0, 0}));
    EXPECT_TRUE(joint()->models.empty());

    FX::FXTreeItem* root = win->modelTree()->getFirstItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getNext(), nullptr);
    EXPECT_STREQ(root->getText().text(), "Einseitige Traeger-Stuetzen-Verbindung");
    EXPECT_EQ(childLabels(root), (std::vector<std::string>{"Stuetze", "Traeger", "Einwirkungen"}));
    EXPECT_EQ(childLabels(root->getLast()), (std::vector<std::string>{"Traeger", "Stuetze", "Stuetze unten"}));
    EXPECT_EQ(insertMenu(), std::vector<std::string>{"Neues Modell .."});
    // A joint never saved is work that a question must protect.
    EXPECT_EQ(title(), "Nodrin - Unbenannt *");
}

TEST_F(EditingTest, WizardChoicesAndFirstVariantWithTheDefaultsOfTheDialog) {
    newJointThroughWizard("HEB300", "IPE300", "S235", 10000);
    ASSERT_NE(joint(), nullptr);
    EXPECT_EQ(joint()->column->profile()->name, "HEB300");
    EXPECT_EQ(joint()->beam->profile()->name, "IPE300");
    EXPECT_EQ(joint()->beam->steel(), Config::getBaseSteel("S235"));
    EXPECT_DOUBLE_EQ(joint()->beamForces->msd, 10000);
    // Each set of forces acts at the other member's axis: the beam's at half the column's depth.
    EXPECT_DOUBLE_EQ(joint()->beamForces->distance, 30.0);
    EXPECT_DOUBLE_EQ(joint()->columnForces->distance, 30.0);
    EXPECT_EQ(joint()->columnForces->name(), "Stuetze");

    driver->when<DialogOSCBJointNewModel>([](DialogOSCBJointNewModel* dialog) { press(dialog, "Ok"); });
    command(MainWindow::ID_NEWMODEL);
    ASSERT_EQ(joint()->models.size(), 1u);
    OSCBJoint::Model* model = variant(0);
    EXPECT_EQ(model->getName(), "Modell");
    EXPECT_EQ(model->curveNumber, 0);
    const EndPlate* plate = model->endPlate;
    EXPECT_EQ(std::vector<double>({plate->t, plate->h, plate->b, plate->posz}), std::vector<double>({2.0, 20.0, 20.0, 0}));
    EXPECT_DOUBLE_EQ(plate->webweld->getThickness(), 0.3);
    EXPECT_DOUBLE_EQ(plate->flangeweld->getThickness(), 0.6);
    EXPECT_TRUE(model->rows.empty() && model->stiffeners.empty() && !model->haunch && !model->webPlate &&
                !model->backingPlate);
    // The new variant is calculated and shown, with its own insert menu.
    EXPECT_EQ(win->activeModel(), model);
    EXPECT_EQ(insertMenu().front(), "Neues Modell ..");
    EXPECT_EQ(insertMenu().size(), 7u);
    EXPECT_STREQ(win->modelTree()->getFirstItem()->getNext()->getText().text(), "Modell: Modell");

    // A second variant takes the next curve number.
    newVariant("Zweites");
    ASSERT_EQ(joint()->models.size(), 2u);
    EXPECT_EQ(variant(1)->curveNumber, 1);
    EXPECT_EQ(win->activeModel(), variant(1));
}

TEST_F(EditingTest, NewModelNameRuleAndPosition) {
    struct Case {
        const char* typed;
        int z;
        const char* name;
        double posz;
    };
    const Case cases[] = {
        {"1a", 0, "\"1a\"", 0},          // not a letter first: quoted
        {"Modell 2 ", 0, "Modell 2 ", 0}, // a letter first: as typed, blanks included
        {"", 0, "\"\"", 0},              // empty: two quotes
        {" a", 0, "\" a\"", 0},
        {"Tief", -85, "Tief", -8.5},     // a negative position is accepted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        DialogOSCBJointNewModel dialog(win, "Modell", Editing::NameCheck());
        driver->when<DialogOSCBJointNewModel>([&](DialogOSCBJointNewModel* shown) {
            shown->nameField->setText(c.typed);
            shown->position->setValue(c.z);
            press(shown, "Ok");
        });
        ASSERT_TRUE(dialog.execute(FX::PLACEMENT_OWNER));
        EXPECT_EQ(dialog.name(), c.name);
        std::unique_ptr<EndPlate> plate(dialog.takeEndPlate());
        ASSERT_NE(plate, nullptr);
        EXPECT_DOUBLE_EQ(plate->posz, c.posz);
        // The welds were never put into a tree: the plate frees them.
    }
}

TEST_F(EditingTest, CancelledDialogsChangeNothing) {
    newJointThroughWizard("HEB300", "IPE300", "S235", 10000);
    OSCBJoint* before = joint();
    FX::FXTreeItem* root = win->modelTree()->getFirstItem();

    driver->when<DialogOSCBJointNewModel>([](DialogOSCBJointNewModel* dialog) { press(dialog, "Abbrechen"); });
    command(MainWindow::ID_NEWMODEL);
    EXPECT_TRUE(joint()->models.empty());

    // New: the question comes first (the joint was never saved); "Nein", then the wizard is cancelled.
    driver->when<FX::FXMessageBox>([](FX::FXMessageBox* box) { answer(box, FX::FXMessageBox::ID_CLICKED_NO); });
    driver->when<DialogNewWizard>([](DialogNewWizard* wizard) {
        wizard->handle(wizard, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_CANCEL), nullptr);
    });
    command(MainWindow::ID_NEW);
    EXPECT_EQ(joint(), before);
    EXPECT_EQ(win->modelTree()->getFirstItem(), root);
    EXPECT_EQ(root->getNext(), nullptr);
    EXPECT_TRUE(win->document()->isModified());
}

// A copy of an example under the test's directory, opened; then one change through a command.
class UnsavedChanges : public EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        path = (dir / "joint.xml").string();
        fs::copy_file(fs::path(NODRIN_SOURCE_DIR) / "examples" / "flush_endplate.xml", path);
        original = Golden::readFile(path);
        win->openFile(path, true);
        ASSERT_NE(joint(), nullptr);
        EXPECT_EQ(title(), "Nodrin - " + path);
    }

    void copyVariant() {
        contextMenu(variant(0), "Modell kopieren");
        ASSERT_EQ(joint()->models.size(), 2u);
        EXPECT_EQ(title(), "Nodrin - " + path + " *");
    }

    // Runs the event loop as the program does, sends the quit, answers the question (if one is
    // given) and reports whether the loop was still running afterwards.
    bool quitAnswering(FX::FXSelector message, int button) {
        bool running = false;
        driver->then([] { return true; }, [=] { win->handle(win, message, nullptr); });
        if (button) driver->when<FX::FXMessageBox>([=](FX::FXMessageBox* box) {
            EXPECT_EQ(std::string(box->getTitle().text()), "Aenderungen speichern");
            std::vector<FX::FXButton*> buttons;
            collectWidgets<FX::FXButton>(box, buttons);
            std::vector<std::string> texts;
            for (FX::FXButton* b : buttons) texts.push_back(b->getText().text());
            EXPECT_EQ(texts, (std::vector<std::string>{"Ja", "Nein", "Abbrechen"}));
            answer(box, button);
        });
        driver->then([] { return !Driver::shown<FX::FXMessageBox>(); },
                     [&] {
                         running = true;
                         app()->stop(0);
                     });
        app()->run();
        if (!running) {
            // The program ended its loop before the last step could run.
            delete driver;
            driver = new Driver;
        }
        return running;
    }

    std::string path;
    std::string original;
};

TEST_F(UnsavedChanges, QuitAsksAndDoesWhatTheAnswerSays) {
    struct Case {
        const char* what;
        FX::FXSelector message;
        int button;
        bool saved;
        bool running;
    };
    const Case cases[] = {
        {"Beenden, Abbrechen", FXSEL(FX::SEL_COMMAND, MainWindow::ID_QUIT), FX::FXMessageBox::ID_CLICKED_CANCEL, false, true},
        {"close box, Abbrechen", FXSEL(FX::SEL_CLOSE, 0), FX::FXMessageBox::ID_CLICKED_CANCEL, false, true},
        {"Beenden, Nein", FXSEL(FX::SEL_COMMAND, MainWindow::ID_QUIT), FX::FXMessageBox::ID_CLICKED_NO, false, false},
        {"close box, Ja", FXSEL(FX::SEL_CLOSE, 0), FX::FXMessageBox::ID_CLICKED_YES, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::copy_file(fs::path(NODRIN_SOURCE_DIR) / "examples" / "flush_endplate.xml", path,
                      fs::copy_options::overwrite_existing);
        win->openFile(path, false);
        copyVariant();
        EXPECT_EQ(quitAnswering(c.message, c.button), c.running);
        std::string onDisk = Golden::readFile(path);
        EXPECT_EQ(onDisk != original, c.saved);
        if (c.saved) {
            EXPECT_NE(onDisk.find("<model>"), onDisk.rfind("<model>"));
        }
        EXPECT_EQ(win->document()->isModified(), !c.saved);
        // The test's window goes on living: make the document clean for the next case.
        win->document()->setModified(false);
    }
}

TEST_F(UnsavedChanges, WithoutChangesNoQuestion) {
    EXPECT_FALSE(quitAnswering(FXSEL(FX::SEL_COMMAND, MainWindow::ID_QUIT), 0));
    EXPECT_EQ(Golden::readFile(path), original);
}

TEST_F(UnsavedChanges, OpenAndNewAskFirstAndCancelKeepsTheJoint) {
    copyVariant();
    OSCBJoint* before = joint();
    driver->when<FX::FXMessageBox>([](FX::FXMessageBox* box) { answer(box, FX::FXMessageBox::ID_CLICKED_CANCEL); });
    command(MainWindow::ID_NEW);
    driver->when<FX::FXMessageBox>([](FX::FXMessageBox* box) { answer(box, FX::FXMessageBox::ID_CLICKED_CANCEL); });
    win->openFile(path, false);
    EXPECT_EQ(joint(), before);
    EXPECT_EQ(joint()->models.size(), 2u);
    EXPECT_EQ(Golden::readFile(path), original);

    // "Ja" saves, then the file is read again as it now is.
    driver->when<FX::FXMessageBox>([](FX::FXMessageBox* box) { answer(box, FX::FXMessageBox::ID_CLICKED_YES); });
    win->openFile(path, false);
    ASSERT_NE(joint(), nullptr);
    EXPECT_EQ(joint()->models.size(), 2u);
    EXPECT_FALSE(win->document()->isModified());
    EXPECT_EQ(title(), "Nodrin - " + path);
}

TEST_F(UnsavedChanges, FailedSaveKeepsTheMarkAndTellsTheUser) {
    copyVariant();
    // The file has become a directory meanwhile: the write fails.
    fs::remove(path);
    fs::create_directory(path);
    std::string told;
    driver->when<FX::FXMessageBox>([&](FX::FXMessageBox* box) {
        told = box->getTitle().text();
        answer(box, FX::FXMessageBox::ID_CLICKED_OK);
    });
    command(MainWindow::ID_SAVE);
    EXPECT_EQ(told, "Datei nicht gespeichert");
    EXPECT_EQ(title(), "Nodrin - " + path + " *");
    EXPECT_TRUE(win->document()->isModified());
    EXPECT_EQ(win->lastFiles(), std::deque<std::string>{path});

    fs::remove(path);
    command(MainWindow::ID_SAVE);
    EXPECT_EQ(title(), "Nodrin - " + path);
    EXPECT_FALSE(win->document()->isModified());
    EXPECT_NE(Golden::readFile(path).find("<model>"), Golden::readFile(path).rfind("<model>"));
}

}  // namespace
