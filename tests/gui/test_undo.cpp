// Undo and redo in the window: every command that changes the joint, done through its menu and
// dialog, undone and redone, with the joint's file text and results compared; the saved state and
// the " *" of the title; the depth of the history; the confirmation before a variant is deleted.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/DialogForces.h"
#include "dialogs/DialogProfile.h"
#include "dialogs/PartDialog.h"
#include "files/XML.h"
#include "files/XMLBlock.h"
#include "model/BackingPlate.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/WebPlate.h"
#include "tests/gui/editing_fixture.h"

namespace fs = std::filesystem;

namespace {

class Undo : public EditingTest {
protected:
    // The joint as its file would hold it.
    std::string state() const {
        std::unique_ptr<XMLBlock> root(joint()->getXMLBlock());
        return XML::text(root.get());
    }

    // What every variant's calculation came to.
    std::vector<double> results() const {
        std::vector<double> all;
        for (std::size_t i = 0; i < joint()->models.size(); ++i) {
            const OSCBJoint::Model* m = variant(i);
            for (double value : {m->mjRd, m->ntRd, m->ncRd, m->vjRd, m->z, m->sjIni, m->mnUtilization})
                all.push_back(value);
        }
        return all;
    }

    bool starred() const { return title().find(" *") != std::string::npos; }

    // "Aendern ..." of the part; the dialog's first spinner goes one up (the moment 100 kNcm up, or
    // another profile is chosen), then "Ok".
    void change(Component* part) {
        driver->then([] { return Driver::shown<PartDialog>() != nullptr; },
                     [] {
                         PartDialog* dialog = Driver::shown<PartDialog>();
                         if (auto* profile = dynamic_cast<DialogProfile*>(dialog)) {
                             int index = profile->profileBox->getCurrentItem();
                             profile->profileBox->setCurrentItem(index > 0 ? index - 1 : index + 1);
                         } else if (auto* forces = dynamic_cast<DialogForces*>(dialog)) {
                             forces->msdField->setValue(forces->msdField->getValue() + 100);
                         } else {
                             std::vector<FX::FXSpinner*> spinners;
                             collectWidgets<FX::FXSpinner>(dialog, spinners);
                             ASSERT_FALSE(spinners.empty());
                             spinners.front()->setValue(spinners.front()->getValue() + 1);
                         }
                         press(dialog, "Ok");
                     });
        contextMenu(part, "Aendern ...");
    }

    // An "Einfuegen" entry of the shown variant; its dialog accepted as it opens.
    void insert(FX::FXSelector id) {
        driver->then([] { return Driver::shown<PartDialog>() != nullptr; },
                     [] { press(Driver::shown<PartDialog>(), "Ok"); });
        win->activeModel()->handle(win, FXSEL(FX::SEL_COMMAND, id), nullptr);
    }

    void confirm(FX::FXuint button) {
        driver->when<FX::FXMessageBox>([button](FX::FXMessageBox* box) { answer(box, button); });
    }
};

TEST_F(Undo, EveryCommandIsUndoneAndRedone) {
    struct Command {
        const char* name;
        const char* example;
        std::function<void()> run;
    };
    const std::vector<Command> commands = {
        {"Traeger aendern", "flush_endplate.xml", [this] { change(joint()->beam); }},
        {"Stuetze aendern", "flush_endplate.xml", [this] { change(joint()->column); }},
        {"Schnittgroessen aendern", "flush_endplate.xml", [this] { change(joint()->beamForces); }},
        {"Stirnblech aendern", "flush_endplate.xml", [this] { change(variant(0)->endPlate); }},
        {"Schraubenreihe aendern", "flush_endplate.xml", [this] { change(variant(0)->rows.front()); }},
        {"Steife aendern", "haunch_warnings.xml", [this] { change(variant(0)->stiffeners.front()); }},
        {"Voute aendern", "haunch_warnings.xml", [this] { change(variant(0)->haunch); }},
        {"Stegblech aendern", "haunched_webplate.xml", [this] { change(variant(0)->webPlate); }},
        {"Unterlagsblech aendern", "fourbolt_backingplate.xml", [this] { change(variant(0)->backingPlate); }},
        {"Schraubenreihe einfuegen", "flush_endplate.xml", [this] { insert(OSCBJoint::Model::ID_NEWBOLTROW); }},
        {"Steife einfuegen", "flush_endplate.xml", [this] { insert(OSCBJoint::Model::ID_NEWSTIFFENER); }},
        {"Voute einfuegen", "flush_endplate.xml", [this] { insert(OSCBJoint::Model::ID_NEWHAUNCH); }},
        {"Stegblech einfuegen", "flush_endplate.xml", [this] { insert(OSCBJoint::Model::ID_NEWWEBPLATE); }},
        {"Unterlagsblech einfuegen", "flush_endplate.xml", [this] { insert(OSCBJoint::Model::ID_NEWBACKINGPLATE); }},
        {"Schraubenreihe loeschen", "flush_endplate.xml", [this] { contextMenu(variant(0)->rows.back(), "Loeschen"); }},
        {"Steife loeschen", "haunch_warnings.xml", [this] { contextMenu(variant(0)->stiffeners.front(), "Loeschen"); }},
        {"Voute loeschen", "haunch_warnings.xml", [this] { contextMenu(variant(0)->haunch, "Loeschen"); }},
        {"Stegblech loeschen", "haunched_webplate.xml", [this] { contextMenu(variant(0)->webPlate, "Loeschen"); }},
        {"Unterlagsblech loeschen", "fourbolt_backingplate.xml",
         [this] { contextMenu(variant(0)->backingPlate, "Loeschen"); }},
        {"Neues Modell", "variants_compared.xml", [this] { newVariant("Entwurf D"); }},
        {"Modell kopieren", "variants_compared.xml", [this] { contextMenu(variant(1), "Modell kopieren"); }},
        {"Modell umbenennen", "variants_compared.xml",
         [this] {
             driver->when<FX::FXInputDialog>([](FX::FXInputDialog* dialog) {
                 dialog->setText("Entwurf B2");
                 dialog->handle(dialog, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT), nullptr);
             });
             contextMenu(variant(1), "Namen aendern ...");
         }},
        {"Lastfaelle bearbeiten", "flush_endplate.xml",
         [this] {
             driver->when<DialogForces>([](DialogForces* dialog) {
                 press(dialog, "Kopieren");
                 dialog->msdField->setValue(20000);
                 press(dialog, "Ok");
             });
             contextMenu(joint()->beamForces, "Aendern ...");
             ASSERT_EQ(joint()->loadCaseCount(), 2u);
         }},
        {"Modell loeschen", "variants_compared.xml",
         [this] {
             confirm(FX::FXMessageBox::ID_CLICKED_YES);
             contextMenu(variant(1), "Loeschen");
         }},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        openExample(c.example);
        const std::string before = state();
        const std::vector<double> resultsBefore = results();
        EXPECT_FALSE(win->document()->canUndo());

        c.run();
        const std::string after = state();
        const std::vector<double> resultsAfter = results();
        ASSERT_NE(after, before) << "the command changed nothing";
        EXPECT_TRUE(starred());

        command(MainWindow::ID_UNDO);
        EXPECT_EQ(state(), before);
        EXPECT_EQ(results(), resultsBefore);
        // Back at the state of the file.
        EXPECT_FALSE(starred());
        EXPECT_FALSE(win->document()->isModified());
        EXPECT_NE(win->activeModel(), nullptr);

        command(MainWindow::ID_REDO);
        EXPECT_EQ(state(), after);
        EXPECT_EQ(results(), resultsAfter);
        EXPECT_TRUE(starred());
        EXPECT_FALSE(win->document()->canRedo());
    }
}

// Many steps back to the file, a save in between, and a new command that drops what was undone.
TEST_F(Undo, TheWholeHistoryBackAndTheSavedState) {
    openExample("flush_endplate.xml");
    Forces* forces = joint()->beamForces;
    const double first = forces->msd;
    const int steps = 30;
    for (int i = 1; i <= steps; ++i) {
        driver->when<DialogForces>([i](DialogForces* dialog) {
            dialog->msdField->setValue(1000 * i);
            press(dialog, "Ok");
        });
        contextMenu(joint()->beamForces, "Aendern ...");
    }
    EXPECT_EQ(joint()->beamForces->msd, 1000 * steps);
    for (int i = steps - 1; i >= 1; --i) {
        command(MainWindow::ID_UNDO);
        EXPECT_EQ(joint()->beamForces->msd, 1000 * i);
    }
    command(MainWindow::ID_UNDO);
    EXPECT_EQ(joint()->beamForces->msd, first);
    EXPECT_FALSE(win->document()->canUndo());
    EXPECT_FALSE(starred());
    // Nothing more to undo: nothing happens.
    command(MainWindow::ID_UNDO);
    EXPECT_EQ(joint()->beamForces->msd, first);

    // Saved after five steps: that state is the file's, the opened one is not any more.
    for (int i = 0; i < 5; ++i) command(MainWindow::ID_REDO);
    const std::string saved = (dir / "saved.xml").string();
    ASSERT_TRUE(win->document()->saveDoc(saved, false));
    win->setNewCaption(saved);
    EXPECT_FALSE(starred());
    command(MainWindow::ID_REDO);
    EXPECT_TRUE(starred());
    command(MainWindow::ID_UNDO);
    EXPECT_FALSE(starred());
    command(MainWindow::ID_UNDO);
    EXPECT_TRUE(starred());

    // A new command after undoing: what was undone cannot come back.
    EXPECT_TRUE(win->document()->canRedo());
    driver->when<DialogForces>([](DialogForces* dialog) {
        dialog->nsdField->setValue(-77);
        press(dialog, "Ok");
    });
    contextMenu(joint()->beamForces, "Aendern ...");
    EXPECT_FALSE(win->document()->canRedo());
    command(MainWindow::ID_UNDO);
    EXPECT_EQ(joint()->beamForces->msd, 4000);
}

// The menu and the tool bar offer the steps only while there are some; the new joint of the
// wizard starts a history of its own.
TEST_F(Undo, EntriesFollowTheHistory) {
    auto enabled = [this](const char* text) {
        std::vector<FX::FXMenuTitle*> titles;
        collectWidgets<FX::FXMenuTitle>(win, titles);
        for (FX::FXMenuTitle* title : titles) {
            if (std::string(title->getText().text()) != "Bearbeiten" || !title->getMenu()) continue;
            FX::FXMenuCommand* entry = menuCommand(title->getMenu(), text);
            if (!entry) break;
            // The entries are brought up to date as the toolkit does before it shows them.
            entry->handle(entry, FXSEL(FX::SEL_UPDATE, 0), nullptr);
            return entry->isEnabled() != 0;
        }
        ADD_FAILURE() << "no entry " << text;
        return false;
    };
    EXPECT_FALSE(enabled("Rueckgaengig"));
    openExample("flush_endplate.xml");
    EXPECT_FALSE(enabled("Rueckgaengig"));
    EXPECT_FALSE(enabled("Wiederherstellen"));
    contextMenu(variant(0)->rows.back(), "Loeschen");
    EXPECT_TRUE(enabled("Rueckgaengig"));
    EXPECT_FALSE(enabled("Wiederherstellen"));
    command(MainWindow::ID_UNDO);
    EXPECT_FALSE(enabled("Rueckgaengig"));
    EXPECT_TRUE(enabled("Wiederherstellen"));

    // Back at the file's state: the wizard asks nothing before it replaces the joint.
    ASSERT_FALSE(win->document()->isModified());
    newJointThroughWizard("HEB300", "IPE300", "S235", 0);
    EXPECT_FALSE(enabled("Rueckgaengig"));
    EXPECT_FALSE(enabled("Wiederherstellen"));
    newVariant("Erster");
    EXPECT_TRUE(enabled("Rueckgaengig"));
    command(MainWindow::ID_UNDO);
    EXPECT_TRUE(joint()->models.empty());
    // A joint that was never saved stays unsaved, also at its first state.
    EXPECT_TRUE(starred());
}

TEST_F(Undo, DeletingAVariantAsksFirst) {
    openExample("variants_compared.xml");
    const std::size_t count = joint()->models.size();
    const std::string name = variant(1)->getName();
    std::string asked;
    driver->when<FX::FXMessageBox>([&](FX::FXMessageBox* box) {
        std::vector<FX::FXLabel*> labels;
        collectWidgets<FX::FXLabel>(box, labels);
        for (FX::FXLabel* label : labels) asked += label->getText().text();
        answer(box, FX::FXMessageBox::ID_CLICKED_NO);
    });
    contextMenu(variant(1), "Loeschen");
    EXPECT_NE(asked.find("Modell '" + name + "' loeschen?"), std::string::npos) << asked;
    // The buttons answer in German.
    EXPECT_NE(asked.find("JaNein"), std::string::npos) << asked;
    EXPECT_EQ(joint()->models.size(), count);
    EXPECT_FALSE(win->document()->canUndo());

    // Del on the variant's item asks the same.
    win->setCurrentItem(variant(1));
    confirm(FX::FXMessageBox::ID_CLICKED_YES);
    command(MainWindow::ID_DELETE);
    EXPECT_EQ(joint()->models.size(), count - 1);
    command(MainWindow::ID_UNDO);
    ASSERT_EQ(joint()->models.size(), count);
    EXPECT_EQ(variant(1)->getName(), name);
}

}  // namespace
