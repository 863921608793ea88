// The context menus of every part, the variant's "Einfuegen" pane, and the commands behind them:
// change, delete, insert, rename, copy and delete of variants, the member and forces dialogs.

#include <filesystem>
#include <memory>

#include "dialogs/DialogCommands.h"
#include "dialogs/DialogForces.h"
#include "dialogs/DialogProfile.h"
#include "files/Profile.h"
#include "model/BackingPlate.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/ErrorItem.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/RootItem.h"
#include "model/WebPlate.h"
#include "model/Weld.h"
#include "model/WeldRootItem.h"
#include "tests/gui/editing_fixture.h"
#include "view3d/Viewer.h"

namespace fs = std::filesystem;

namespace {

// Adds to the editing fixture an open that queues no answer, and the menu texts expected from what
// editing offers.
class Commands : public EditingTest {
protected:
    // Unlike openExample, it queues no answer for an unsaved-changes box, so it is used where the
    // joint before was left unedited.
    void open(const char* example) {
        win->openFile((fs::path(NODRIN_SOURCE_DIR) / "examples" / example).string(), false);
        ASSERT_NE(joint(), nullptr);
    }

    // "Aendern ..." as it shows while the part's dialog is or is not there yet.
    static std::string change(Editing::Dialog dialog) {
        // The entry is disabled exactly when editing has no dialog for the part, so the
        // expectation holds with or without that dialog.
        return editing->hasDialog(dialog) ? "Aendern ..." : "Aendern ... (aus)";
    }
    static std::string insert(const char* text, Editing::Dialog dialog, bool present = false) {
        // An insert entry is disabled when the part is already there or its dialog is not:
        // insert("Voute einfuegen ..", HaunchDialog, true) gives "Voute einfuegen .. (aus)".
        return std::string(text) + (!present && editing->hasDialog(dialog) ? "" : " (aus)");
    }
};

// What the results of a variant come to, for comparing two variants.
std::vector<double> results(const OSCBJoint::Model* m) {
    // Compared as whole vectors with exact equality, so any changed result shows up.
    return {m->mjRd, m->ntRd, m->ncRd, m->vjRd, m->z, m->sjIni, m->mnUtilization, m->vwpUtilization};
}

// Opens every part's context menu without choosing anything; derived and grouping items, the
// forces item and a weld must open none.
TEST_F(Commands, EveryPartShowsItsMenuAndOthersNone) {
    open("haunch_warnings.xml");
    OSCBJoint::Model* m = variant(0);
    struct Case {
        Component* part;
        std::vector<std::string> menu;
    };
    // Each menu is the part's caption, a separator and its commands; an empty list means no menu
    // popped up.
    const std::vector<Case> cases = {
        {joint()->column, {"Profil: " + joint()->column->profile()->name, "-", change(Editing::ProfileDialog)}},
        {joint()->beam, {"Profil: " + joint()->beam->profile()->name, "-", change(Editing::ProfileDialog)}},
        {joint()->beamForces, {"Schnittgroessen", "-", change(Editing::ForcesDialog), "Lastfaelle importieren ..."}},
        {joint()->columnForces, {"Schnittgroessen", "-", change(Editing::ForcesDialog), "Lastfaelle importieren ..."}},
        {m->endPlate, {"Stirnblech", "-", change(Editing::EndPlateDialog)}},
        // The second row from the top, at z = 13 cm; the stiffener at the haunch's flange.
        {m->rows[1], {"Schraubenreihe 2 (z = 130 mm):", "-", change(Editing::BoltRowDialog), "Loeschen"}},
        {m->stiffeners[0], {"Horizontalsteife unten:", "-", change(Editing::StiffenerDialog), "Loeschen"}},
        {m->haunch, {"Voute:", "-", change(Editing::HaunchDialog), "Loeschen"}},
        {m, {"Modell: " + m->getName(), "-", "Namen aendern ...", "Modell kopieren", "Loeschen"}},
        // Derived or grouping items: none.
        {joint()->columnBottomForces, {}},
        {joint()->rootItem, {}},
        {static_cast<Component*>(joint()->forcesItem), {}},
        {m->errorItem, {}},
        {m->result, {}},
        {m->weldRootItem, {}},
        {static_cast<Component*>(m->endPlate->flangeweld), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part->name());
        // contextMenu without a chosen entry only closes the pane, so nothing changes between
        // cases.
        EXPECT_EQ(contextMenu(c.part), c.menu);
    }
    // The web plate and the backing plate come from other examples.
    open("haunched_webplate.xml");
    EXPECT_EQ(contextMenu(variant(0)->webPlate),
              (std::vector<std::string>{"Zusaetzliches Stegblech:", "-", change(Editing::WebPlateDialog), "Loeschen"}));
    open("fourbolt_backingplate.xml");
    EXPECT_EQ(contextMenu(variant(0)->backingPlate),
              (std::vector<std::string>{"Unterlagsblech:", "-", change(Editing::BackingPlateDialog), "Loeschen"}));
}

// Deletes parts of a variant that is not the active one through its menu, then checks that only
// that variant changed.
TEST_F(Commands, DeletingPartsOfAVariantThatIsNotShown) {
    open("variants_compared.xml");
    OSCBJoint::Model* shown = variant(0);
    OSCBJoint::Model* other = variant(2);
    // The third variant's two stiffeners are needed to show that deleting the first keeps the
    // second.
    ASSERT_EQ(other->stiffeners.size(), 2u);
    ASSERT_EQ(win->activeModel(), shown);
    std::vector<double> shownResults = results(shown);
    std::size_t rows = other->rows.size();

    HStiffener* kept = other->stiffeners[1];
    // No confirmation is queued here: deleting a part of a variant asks nothing, unlike deleting a
    // variant further below.
    contextMenu(other->stiffeners[0], "Loeschen");
    EXPECT_EQ(other->stiffeners, std::vector<HStiffener*>{kept});
    contextMenu(other->rows.back(), "Loeschen");
    EXPECT_EQ(other->rows.size(), rows - 1);
    // The shown variant is untouched: it still has no stiffeners and its results are what they
    // were.
    EXPECT_EQ(shown->stiffeners.size(), 0u);
    EXPECT_EQ(results(shown), shownResults);
    // The variant that was changed is recalculated and shown.
    EXPECT_EQ(win->activeModel(), other);
    EXPECT_TRUE(win->document()->isModified());
    // An unsaved change shows as " *" in the window title.
    EXPECT_NE(title().find(" *"), std::string::npos);
}

// The dialogs behind the insert entries as a test's stand-in: every dialog is there, and "Ok"
// gives a part made here.
class InsertingEditing : public DialogCommands {
public:
    using DialogCommands::DialogCommands;
    // Every insert entry is thus enabled, and newPart records each dialog asked for before it
    // returns a part.
    bool hasDialog(Dialog) const override { return true; }
    Component* newPart(Dialog dialog, BaseModel* model) override {
        auto* m = static_cast<OSCBJoint::Model*>(model);
        const BaseSteel* steel = m->endPlate->material;
        asked.push_back(dialog);
        // Haunch, stiffener and backing plate are built from fixed sizes with the end plate's
        // steel; any other dialog gives nullptr, as a cancelled dialog does.
        switch (dialog) {
        case HaunchDialog:
            return new Haunch(20, 40, 15, 0.71, 1.07, steel, m->beam);
        case StiffenerDialog:
            return new HStiffener(1.0, 7.0, 0, 1.0, steel, m->beam, m->column);
        case BackingPlateDialog:
            return new BackingPlate(1.5, 20, 8, steel);
        default:
            return nullptr;
        }
    }
    std::vector<Dialog> asked;
};

// Runs the insert commands against an editing object whose dialogs always answer, checking where
// each part lands in the tree and the entries' enabled state.
TEST_F(Commands, InsertEntriesFollowWhatTheVariantHas) {
    open("extended_endplate_stiffened.xml");
    Editing* real = editing;
    InsertingEditing stand(win, win->viewer());
    // The global editing is swapped for this object, and the real one is put back at the end.
    editing = &stand;
    OSCBJoint::Model* m = variant(0);
    // Installs the variant's "Einfuegen" pane, which insertMenu() reads.
    m->menu();
    // All seven entries are enabled: every dialog is there, and none of the single parts is in the
    // variant yet.
    EXPECT_EQ(insertMenu(), (std::vector<std::string>{"Neues Modell ..", "-", "Schraubenreihe einfuegen ..",
                                                       "Steife einfuegen ..", "Voute einfuegen ..",
                                                       "Zusaetzliches Stegblech einfuegen ..",
                                                       "Unterlagsblech einfuegen .."}));

    m->handle(win, FXSEL(FX::SEL_COMMAND, OSCBJoint::Model::ID_NEWHAUNCH), nullptr);
    ASSERT_NE(m->haunch, nullptr);
    // Index 4 is the haunch entry; one haunch is now there, so the entry is off.
    EXPECT_EQ(insertMenu()[4], "Voute einfuegen .. (aus)");
    // A new haunch goes before the error list even though stiffeners are there.
    EXPECT_EQ(m->errorItem->getPrev(), m->haunch);
    // A second haunch is never asked for.
    m->handle(win, FXSEL(FX::SEL_COMMAND, OSCBJoint::Model::ID_NEWHAUNCH), nullptr);
    // The second command asked for no dialog, so asked still holds only HaunchDialog.
    EXPECT_EQ(stand.asked.size(), 1u);

    // A new stiffener after the existing ones and before the haunch.
    m->handle(win, FXSEL(FX::SEL_COMMAND, OSCBJoint::Model::ID_NEWSTIFFENER), nullptr);
    // The example's two stiffeners plus the new one.
    ASSERT_EQ(m->stiffeners.size(), 3u);
    EXPECT_EQ(m->stiffeners[2]->getPrev(), m->stiffeners[1]);
    EXPECT_EQ(m->stiffeners[2]->getNext(), m->haunch);
    m->handle(win, FXSEL(FX::SEL_COMMAND, OSCBJoint::Model::ID_NEWBACKINGPLATE), nullptr);
    ASSERT_NE(m->backingPlate, nullptr);
    // The backing plate is also placed just before the haunch.
    EXPECT_EQ(m->backingPlate->getNext(), m->haunch);
    EXPECT_EQ(insertMenu()[6], "Unterlagsblech einfuegen .. (aus)");

    // A dialog that makes nothing (cancelled) changes nothing.
    m->handle(win, FXSEL(FX::SEL_COMMAND, OSCBJoint::Model::ID_NEWBOLTROW), nullptr);
    // The bolt-row dialog gives nullptr, so the three rows stay.
    EXPECT_EQ(m->rows.size(), 3u);

    contextMenu(m->haunch, "Loeschen");
    EXPECT_EQ(m->haunch, nullptr);
    // With the haunch deleted, its entry is enabled again.
    EXPECT_EQ(insertMenu()[4], "Voute einfuegen ..");
    editing = real;
}

// Stands in for the bolt-row dialog: each accepted dialog gives a copy of the variant's first row.
class RowCopyingEditing : public DialogCommands {
public:
    using DialogCommands::DialogCommands;
    bool hasDialog(Dialog) const override { return true; }
    Component* newPart(Dialog dialog, BaseModel* model) override {
        auto* m = static_cast<OSCBJoint::Model*>(model);
        ++asked;
        // Each bolt-row request gets a copy of the first row, so every command adds a row until
        // the limit.
        return dialog == BoltRowDialog ? m->rows.front()->copy(m) : nullptr;
    }
    int asked = 0;
};

// Fills a variant to maxBoltRows rows, then checks that one more is refused with a message before
// newPart is called.
TEST_F(Commands, ABoltRowBeyondTheLimitIsRefusedBeforeItsDialogOpens) {
    open("flush_endplate.xml");
    Editing* real = editing;
    RowCopyingEditing stand(win, win->viewer());
    editing = &stand;
    OSCBJoint::Model* m = variant(0);
    // Each pass adds one row, so the loop ends at exactly maxBoltRows.
    while (m->rows.size() < maxBoltRows)
        m->handle(win, FXSEL(FX::SEL_COMMAND, OSCBJoint::Model::ID_NEWBOLTROW), nullptr);
    // The number of calls so far; the refused command must not add to it.
    const int asked = stand.asked;
    std::string shown;
    driver->when<FX::FXMessageBox>([&](FX::FXMessageBox* box) {
        std::vector<FX::FXLabel*> labels;
        collectWidgets<FX::FXLabel>(box, labels);
        // All label texts of the box, its buttons' captions included, are joined for the search
        // below.
        for (auto* label : labels) shown += label->getText().text();
        answer(box, FX::FXMessageBox::ID_CLICKED_OK);
    });
    m->handle(win, FXSEL(FX::SEL_COMMAND, OSCBJoint::Model::ID_NEWBOLTROW), nullptr);
    EXPECT_EQ(m->rows.size(), maxBoltRows);
    // The limit is checked before newPart, so no dialog was asked for.
    EXPECT_EQ(stand.asked, asked);
    EXPECT_NE(shown.find("Mehr als 20 Schraubenreihen"), std::string::npos) << shown;
    editing = real;
}

TEST_F(Commands, InsertEntriesOfDialogsStillToComeAreDisabled) {
    open("flush_endplate.xml");
    // With the real editing, entries whose dialog is not there yet show "(aus)"; insert() computes
    // whichever form applies.
    std::vector<std::string> menu = insertMenu();
    ASSERT_EQ(menu.size(), 7u);
    EXPECT_EQ(menu[0], "Neues Modell ..");
    EXPECT_EQ(menu[2], insert("Schraubenreihe einfuegen ..", Editing::BoltRowDialog));
    EXPECT_EQ(menu[4], insert("Voute einfuegen ..", Editing::HaunchDialog));
}

TEST_F(Commands, RenameCopyAndDeleteVariants) {
    open("extended_endplate_stiffened.xml");
    OSCBJoint::Model* original = variant(0);

    struct Rename {
        const char* typed;
        const char* name;
    };
    // An empty name and "2. Entwurf" come back wrapped in double quotes, "Entwurf B" comes back as
    // typed; name() prefixes "Modell: ".
    for (const Rename& r : {Rename{"", "\"\""}, Rename{"2. Entwurf", "\"2. Entwurf\""}, Rename{"Entwurf B", "Entwurf B"}}) {
        SCOPED_TRACE(r.typed);
        // Queued before the menu: firstMenu puts the menu step ahead of it, so the input dialog
        // opened by the chosen entry is answered next.
        driver->when<FX::FXInputDialog>([&](FX::FXInputDialog* dialog) {
            EXPECT_STREQ(dialog->getTitle().text(), "Neuer Modellname");
            dialog->setText(r.typed);
            dialog->handle(dialog, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT), nullptr);
        });
        contextMenu(original, "Namen aendern ...");
        EXPECT_EQ(original->getName(), r.name);
        EXPECT_EQ(original->name(), std::string("Modell: ") + r.name);
    }
    // Cancelling keeps the name.
    driver->when<FX::FXInputDialog>([](FX::FXInputDialog* dialog) {
        // The dialog offers the current name, the last one set above.
        EXPECT_STREQ(dialog->getText().text(), "Entwurf B");
        dialog->setText("anders");
        dialog->handle(dialog, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_CANCEL), nullptr);
    });
    contextMenu(original, "Namen aendern ...");
    EXPECT_EQ(original->getName(), "Entwurf B");

    // Copying asks nothing; the copy is appended as the second variant.
    contextMenu(original, "Modell kopieren");
    ASSERT_EQ(joint()->models.size(), 2u);
    OSCBJoint::Model* copy = variant(1);
    // Two variants of one name could not be told apart: the copy is numbered.
    EXPECT_EQ(copy->getName(), "Entwurf B (2)");
    // The copy has curve number 1 and exactly the original's results.
    EXPECT_EQ(copy->curveNumber, 1);
    EXPECT_EQ(results(copy), results(original));
    EXPECT_EQ(copy->stiffeners.size(), original->stiffeners.size());
    // Its parts are new objects, not the original's.
    EXPECT_NE(copy->stiffeners[0], original->stiffeners[0]);
    EXPECT_EQ(win->activeModel(), copy);

    // Deleting a variant is confirmed first.
    driver->when<FX::FXMessageBox>([](FX::FXMessageBox* box) { answer(box, FX::FXMessageBox::ID_CLICKED_YES); });
    contextMenu(copy, "Loeschen");
    ASSERT_EQ(joint()->models.size(), 1u);
    EXPECT_EQ(win->activeModel(), original);
    driver->when<FX::FXMessageBox>([](FX::FXMessageBox* box) { answer(box, FX::FXMessageBox::ID_CLICKED_YES); });
    contextMenu(original, "Loeschen");
    EXPECT_TRUE(joint()->models.empty());
    // Once the last variant is gone, nothing is active, the viewer has no scene, only "Neues
    // Modell .." is offered and the model tree keeps just its first item.
    EXPECT_EQ(win->activeModel(), nullptr);
    EXPECT_EQ(win->viewer()->getScene(), nullptr);
    EXPECT_EQ(insertMenu(), std::vector<std::string>{"Neues Modell .."});
    EXPECT_EQ(win->modelTree()->getFirstItem()->getNext(), nullptr);
    EXPECT_TRUE(win->document()->isModified());
}

// No two variants of a joint share a name: renaming and "Neues Modell" refuse a name that is
// taken (or too long) and offer the entry again, copies and the proposed new name are numbered.
TEST_F(Commands, VariantNamesStayDistinct) {
    open("variants_compared.xml");
    ASSERT_EQ(joint()->models.size(), 3u);
    OSCBJoint::Model* second = variant(1);
    std::vector<std::string> shown;
    // Queues an OK answer to the next message box and records what the box showed.
    auto refusedWith = [&] {
        driver->when<FX::FXMessageBox>([&](FX::FXMessageBox* box) {
            shown.push_back(messageText(box));
            answer(box, FX::FXMessageBox::ID_CLICKED_OK);
        });
    };
    // Queues an answer to the input dialog and checks a non-empty offered against the preset text;
    // the step copies its arguments because it runs after typeInto returns.
    auto typeInto = [&](const std::string& typed, FX::FXSelector button = FX::FXDialogBox::ID_ACCEPT,
                        const std::string& offered = "") {
        driver->when<FX::FXInputDialog>([=](FX::FXInputDialog* dialog) {
            if (!offered.empty()) {
                EXPECT_EQ(dialog->getText().text(), offered);
            }
            dialog->setText(typed.c_str());
            dialog->handle(dialog, FXSEL(FX::SEL_COMMAND, button), nullptr);
        });
    };

    struct Rename {
        std::string typed;
        std::string refusal;  // none: taken
    };
    // One character over the 200 that the message names.
    const std::string tooLong(201, 'n');
    const Rename cases[] = {
        {"Stirnblech buendig", "Modellname | Ein Modell mit diesem Namen gibt es schon"},
        {tooLong, "Modellname | Der Name ist laenger als 200 Zeichen"},
        {"Stirnblech ueberstehend", ""},  // its own name again
    };
    // Each case leaves the second variant's name as it was: refused names are dropped, and giving
    // its own name again changes nothing.
    for (const Rename& r : cases) {
        SCOPED_TRACE(r.typed.substr(0, 30));
        shown.clear();
        // Steps are queued in the order the program opens the windows: input dialog, refusal box,
        // then the input dialog again.
        typeInto(r.typed);
        if (!r.refusal.empty()) {
            refusedWith();
            // The refused entry is offered again as typed; the user cancels.
            typeInto("anders", FX::FXDialogBox::ID_CANCEL, r.typed);
        }
        // The menu step goes first, then the queued answers run inside the rename command.
        contextMenu(second, "Namen aendern ...");
        EXPECT_EQ(shown, r.refusal.empty() ? std::vector<std::string>{} : std::vector<std::string>{r.refusal});
        EXPECT_EQ(second->getName(), "Stirnblech ueberstehend");
    }
    // A refused name, then a free one: taken at the second try.
    typeInto("Stirnblech buendig");
    refusedWith();
    // The reopened dialog is offered the refused name and takes "Entwurf C".
    typeInto("Entwurf C", FX::FXDialogBox::ID_ACCEPT, "Stirnblech buendig");
    contextMenu(second, "Namen aendern ...");
    EXPECT_EQ(second->getName(), "Entwurf C");

    // "Neues Modell" proposes a free name and stays open on a taken one.
    shown.clear();
    // One ID_NEWMODEL command uses all three steps: the proposed "Modell" is replaced by the taken
    // "Entwurf C", the box is acknowledged, and the reopened dialog is accepted with "Modell".
    driver->when<DialogOSCBJointNewModel>([](DialogOSCBJointNewModel* dialog) {
        EXPECT_STREQ(dialog->nameField->getText().text(), "Modell");
        dialog->nameField->setText("Entwurf C");
        press(dialog, "Ok");
    });
    refusedWith();
    driver->when<DialogOSCBJointNewModel>([](DialogOSCBJointNewModel* dialog) {
        dialog->nameField->setText("Modell");
        press(dialog, "Ok");
    });
    command(MainWindow::ID_NEWMODEL);
    EXPECT_EQ(shown, std::vector<std::string>{"Modellname | Ein Modell mit diesem Namen gibt es schon"});
    ASSERT_EQ(joint()->models.size(), 4u);
    EXPECT_EQ(variant(3)->getName(), "Modell");
    // With "Modell" taken, the proposal becomes "Modell (2)"; cancelling adds no variant.
    driver->when<DialogOSCBJointNewModel>([](DialogOSCBJointNewModel* dialog) {
        EXPECT_STREQ(dialog->nameField->getText().text(), "Modell (2)");
        press(dialog, "Abbrechen");
    });
    command(MainWindow::ID_NEWMODEL);
    EXPECT_EQ(joint()->models.size(), 4u);

    // Copies are numbered from 2 on, past the numbers taken.
    contextMenu(variant(3), "Modell kopieren");
    // The first copy of "Modell" gets (2); this second one finds (2) taken and gets (3).
    contextMenu(variant(3), "Modell kopieren");
    ASSERT_EQ(joint()->models.size(), 6u);
    EXPECT_EQ(variant(4)->getName(), "Modell (2)");
    EXPECT_EQ(variant(5)->getName(), "Modell (3)");
}

// Cancels a previewed profile change, then applies one with plastic proof and checks every
// variant.
TEST_F(Commands, ProfileDialogPreviewsCancelsAndChangesEveryVariant) {
    open("variants_compared.xml");
    Beam* beam = joint()->beam;
    const Profile* before = beam->profile();
    std::vector<std::vector<double>> resultsBefore;
    for (BaseModel* m : joint()->models) resultsBefore.push_back(results(static_cast<OSCBJoint::Model*>(m)));
    BaseModel* shown = win->activeModel();
    // The shown variant's group for previewed parts; it holds one object while a change is
    // previewed and none afterwards.
    FX::FXGLGroup* temporary = shown->scene().temporary;
    ASSERT_NE(temporary, nullptr);

    driver->when<DialogProfile>([&](DialogProfile* dialog) {
        EXPECT_STREQ(dialog->getTitle().text(), "Bauteil aendern");
        EXPECT_STREQ(dialog->profileBox->getText().text(), before->name.c_str());
        EXPECT_TRUE(dialog->elasticButton->getCheck() != dialog->plasticButton->getCheck());
        pick(dialog->profileBox, "IPE330");
        // ID_CHANGE from the profile box previews IPE330 without applying it.
        dialog->handle(dialog->profileBox, FXSEL(FX::SEL_COMMAND, PartDialog::ID_CHANGE), nullptr);
        // The new profile shows in the view while the dialog is open; the view is the one loop.
        EXPECT_EQ(temporary->no(), 1);
        EXPECT_TRUE(app()->isModal(win->viewer()));
        press(dialog, "Abbrechen");
    });
    contextMenu(beam, "Aendern ...");
    // Cancelling keeps the profile, empties the preview and leaves the document unmodified.
    EXPECT_EQ(beam->profile(), before);
    EXPECT_EQ(temporary->no(), 0);
    EXPECT_FALSE(win->document()->isModified());

    driver->when<DialogProfile>([&](DialogProfile* dialog) {
        pick(dialog->profileBox, "IPE330");
        dialog->handle(dialog->profileBox, FXSEL(FX::SEL_COMMAND, PartDialog::ID_CHANGE), nullptr);
        // The plastic radio button switches the proof before Ok applies both changes.
        dialog->handle(dialog->plasticButton, FXSEL(FX::SEL_COMMAND, DialogProfile::ID_RADIO), nullptr);
        press(dialog, "Ok");
    });
    contextMenu(beam, "Aendern ...");
    EXPECT_EQ(beam->profile()->name, "IPE330");
    EXPECT_EQ(beam->typeofproof, Girder::TypeOfProof::plastic);
    // Every variant was recalculated, not only the shown one, and the shown one stays active.
    for (std::size_t i = 0; i < joint()->models.size(); ++i) EXPECT_NE(results(variant(i)), resultsBefore[i]) << i;
    EXPECT_EQ(win->activeModel(), shown);
    EXPECT_TRUE(win->document()->isModified());
}

}  // namespace

namespace {

// All edits happen in one dialog session; the list is checked after Ok closes it.
TEST_F(Commands, ForcesDialogEditsTheListOfLoadCases) {
    open("flush_endplate.xml");
    Forces* forces = joint()->beamForces;
    driver->when<DialogForces>([](DialogForces* dialog) {
        // A failed ASSERT returns from this step's lambda, not from the test.
        ASSERT_EQ(dialog->caseList->getNumItems(), 1);
        EXPECT_EQ(std::string(dialog->caseList->getItemText(0).text()), "LF 1");
        // New: a load case without forces, numbered after the list.
        press(dialog, "Neu");
        // New appends the case at index 1 with zero forces.
        EXPECT_EQ(dialog->currentCase(), 1u);
        EXPECT_EQ(dialog->msdField->getValue(), 0);
        dialog->msdField->setValue(15000);
        dialog->fields[4]->setValue(-900);  // the column's axial force
        // Copy: the copy under a free name takes what the spinners show.
        press(dialog, "Kopieren");
        // The copy goes to index 2 with the moment just typed.
        EXPECT_EQ(dialog->currentCase(), 2u);
        EXPECT_EQ(dialog->msdField->getValue(), 15000);
        EXPECT_TRUE(dialog->renameCase("Wind"));
        dialog->vsdField->setValue(80);
        // Back to the first and forth again: each keeps its own values.
        dialog->caseList->setCurrentItem(0, true);
        EXPECT_EQ(dialog->msdField->getValue(), 9000);
        dialog->caseList->setCurrentItem(2, true);
        EXPECT_EQ(dialog->vsdField->getValue(), 80);
        // Delete the one in the middle; the last one stays deletable only while another is left.
        dialog->caseList->setCurrentItem(1, true);
        // Deletes the new case at index 1, leaving LF 1 and Wind for Ok.
        press(dialog, "Loeschen");
        press(dialog, "Ok");
    });
    contextMenu(forces, "Aendern ...");
    // loadCases() holds the cases as Ok applied them, in list order.
    const std::vector<LoadCase> cases = joint()->loadCases();
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_EQ(cases[0].name, "LF 1");
    EXPECT_EQ(cases[0].beam.msd, 9000);
    EXPECT_EQ(cases[1].name, "Wind");
    EXPECT_EQ(cases[1].beam.msd, 15000);
    EXPECT_EQ(cases[1].beam.vsd, 80);
    EXPECT_EQ(cases[1].column.nsd, -900);
    // Every variant was recalculated under both.
    EXPECT_EQ(variant(0)->loadCaseResults.size(), 2u);

    // "Abbrechen" leaves the list as it was.
    driver->when<DialogForces>([](DialogForces* dialog) {
        press(dialog, "Neu");
        press(dialog, "Abbrechen");
    });
    // Cancelling drops the case just added.
    contextMenu(forces, "Aendern ...");
    EXPECT_EQ(joint()->loadCases().size(), 2u);
}

TEST_F(Commands, PastedTableReplacesTheListOnlyWithoutErrors) {
    open("flush_endplate.xml");
    driver->when<DialogForces>([](DialogForces* dialog) {
        const std::string header =
            "Name\tTraeger M [kNm]\tTraeger V [kN]\tTraeger N [kN]\tStuetze M [kNm]\tStuetze V [kN]\tStuetze N [kN]\n";
        EXPECT_FALSE(dialog->pasteTable(header + "A\t1\t2\t3\t4\t5\t6\nB\t1\tx\t3\t4\t5\t6\n"));
        EXPECT_EQ(dialog->cases().size(), 1u);
        // A decimal comma is read: 90,5 kNm becomes 9050, the value the fields hold.
        EXPECT_TRUE(dialog->pasteTable(header + "A\t90,5\t2\t3\t4\t5\t6\nB\t100\t2\t3\t4\t5\t6\n"));
        ASSERT_EQ(dialog->cases().size(), 2u);
        EXPECT_EQ(dialog->cases()[0].beam.msd, 9050);
        EXPECT_EQ(dialog->fields[0]->getValue(), 9050);
        // Opened from the column's forces: its spinners are the dialog's first (400 kNcm).
        EXPECT_EQ(dialog->msdField->getValue(), 400);
        press(dialog, "Ok");
    });
    // The table with an error is refused with the line and the reason.
    std::string shown;
    // Queued after the dialog step, this runs while that step is still inside pasteTable, whose
    // refusal box has its own modal loop.
    driver->when<FX::FXMessageBox>([&](FX::FXMessageBox* box) {
        shown = messageText(box);
        answer(box, FX::FXMessageBox::ID_CLICKED_OK);
    });
    contextMenu(joint()->columnForces, "Aendern ...");
    EXPECT_NE(shown.find("Zeile 3: 'x' in Spalte 'Traeger V [kN]' ist keine Zahl"), std::string::npos) << shown;
    // After Ok, the second case is B and the beam's forces take the first case's moment, 9050.
    EXPECT_EQ(joint()->loadCases()[1].name, "B");
    EXPECT_EQ(joint()->beamForces->msd, 9050);
}

TEST_F(Commands, ResultTreeShowsTheGoverningLoadCaseAndTheChooserAnyOther) {
    open("flush_endplate.xml");
    std::vector<LoadCase> cases = joint()->loadCases();
    LoadCase more = cases.front();
    more.name = "Mehr";
    // The added case has one and a half times the beam moment, so it governs, at index 1.
    more.beam.msd *= 1.5;
    cases.push_back(more);
    joint()->setLoadCases(cases);
    // After changed(), the variant's governing case is the new one.
    joint()->changed(variant(0));
    OSCBJoint::Model* m = variant(0);
    ASSERT_EQ(m->governingLoadCase, 1u);

    // Selecting the result item shows the chooser with both cases, the governing one marked and
    // selected.
    clickItem(win->modelTree(), m->result);
    FX::FXComboBox* chooser = win->loadCaseChooser();
    ASSERT_TRUE(chooser->getParent()->shown());
    ASSERT_EQ(chooser->getNumItems(), 2);
    EXPECT_EQ(std::string(chooser->getItemText(1).text()), "Mehr (massgebend)");
    EXPECT_EQ(chooser->getCurrentItem(), 1);
    auto firstLine = [this] { return std::string(win->resultTree()->getFirstItem()->getText().text()); };
    EXPECT_EQ(firstLine(), "Lastfall: Mehr (massgebend unter 2 Lastfaellen)");

    // Choosing LF 1 with notification shows its results, and the first line still names the
    // governing case.
    chooser->setCurrentItem(0, true);
    settle();
    EXPECT_EQ(m->shownLoadCase, 0u);
    EXPECT_EQ(firstLine(), "Lastfall: LF 1 (massgebend: Mehr)");

    // An item of no variant hides the chooser.
    clickItem(win->modelTree(), joint()->beam);
    EXPECT_FALSE(chooser->getParent()->shown());
}

}  // namespace
