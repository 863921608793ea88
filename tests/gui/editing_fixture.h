#ifndef NODRIN_EDITING_FIXTURE_H
#define NODRIN_EDITING_FIXTURE_H

// A shown main window on the shipped catalogue, a driver that plays the user inside the modal
// loops, and the helpers the editing tests share.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fx.h>

#include "app/LTree.h"
#include "app/MainWindow.h"
#include "app/RTree.h"
#include "dialogs/DialogNewWizard.h"
#include "dialogs/DialogOSCBJointNewModel.h"
#include "files/Config.h"
#include "model/Document.h"
#include "model/OSCBJoint.h"
#include "tests/gui/driver.h"
#include "tests/gui/gui_fixture.h"

class EditingTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        openWithCatalogue();
        driver = new Driver;
    }

    void TearDown() override {
        EXPECT_FALSE(driver->timedOut()) << "a step waited for a window that never came";
        EXPECT_TRUE(driver->finished()) << "steps were left that never ran";
        delete driver;
        WindowTest::TearDown();
    }

    // Opens an example joint; unsaved changes of the joint before are dropped ("Nein").
    void openExample(const char* example) {
        if (win->document()->isModified())
            driver->when<FX::FXMessageBox>(
                [](FX::FXMessageBox* box) { answer(box, FX::FXMessageBox::ID_CLICKED_NO); });
        win->openFile((std::filesystem::path(NODRIN_SOURCE_DIR) / "examples" / example).string(), false);
        ASSERT_NE(joint(), nullptr);
    }

    // Sends a command to the main window as its menu entry would.
    void command(FX::FXSelector id) { win->handle(win, FXSEL(FX::SEL_COMMAND, id), nullptr); }

    OSCBJoint* joint() const { return dynamic_cast<OSCBJoint*>(win->joint()); }
    OSCBJoint::Model* variant(std::size_t i) const {
        return static_cast<OSCBJoint::Model*>(joint()->models.at(i));
    }

    static void pick(FX::FXComboBox* box, const char* text) {
        int index = box->findItem(text);
        ASSERT_GE(index, 0) << text;
        box->setCurrentItem(index);
    }

    // The wizard as the engineer fills it in: column, beam, steel and the beam's moment.
    void newJointThroughWizard(const char* column, const char* beam, const char* steel, int beamMsd) {
        driver->when<DialogNewWizard>([=](DialogNewWizard* wizard) {
            pick(wizard->column.profile, column);
            pick(wizard->column.steel, steel);
            pick(wizard->beam.profile, beam);
            pick(wizard->beam.steel, steel);
            wizard->beam.msd->setValue(beamMsd);
            wizard->handle(wizard, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT), nullptr);
        });
        command(MainWindow::ID_NEW);
    }

    // "Neues Modell .." from the window's own insert pane, accepted with the given name.
    void newVariant(const char* name = "Modell") {
        driver->when<DialogOSCBJointNewModel>([=](DialogOSCBJointNewModel* dialog) {
            dialog->nameField->setText(name);
            press(dialog, "Ok");
        });
        command(MainWindow::ID_NEWMODEL);
    }

    // The texts of the "Einfuegen" pane now installed.
    std::vector<std::string> insertMenu() const {
        std::vector<FX::FXMenuTitle*> titles;
        collectWidgets<FX::FXMenuTitle>(win, titles);
        for (FX::FXMenuTitle* title : titles)
            if (std::string(title->getText().text()) == "Einfuegen")
                return title->isEnabled() && title->getMenu() ? menuTexts(title->getMenu())
                                                              : std::vector<std::string>{};
        return {};
    }

    // Opens the part's context menu, hands the pane to inspect, and chooses an entry (or none).
    std::vector<std::string> contextMenu(Component* part, const std::string& chosen = "") {
        std::vector<std::string> texts;
        bool opened = false;
        driver->firstMenu([&, chosen](FX::FXPopup* pane) {
            opened = true;
            texts = menuTexts(pane);
            if (chosen.empty())
                pane->popdown();
            else
                choose(pane, chosen);
        });
        part->doRightClick(win->modelTree(), 200, 200);
        if (!opened) {
            // Nothing popped up: the menu's step must not wait for a menu of another call.
            delete driver;
            driver = new Driver;
        }
        return texts;
    }

    std::string title() const { return win->getTitle().text(); }

    Driver* driver = nullptr;
};

#endif
