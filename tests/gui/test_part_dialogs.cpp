// The plate, bolt row, stiffener and haunch dialogs driven in a real window: their initial values,
// the linked spinners, what "Ok" stores in both modes, and that cancelling a change command leaves
// the variant as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <fx.h>

#include "app/MainWindow.h"
#include "dialogs/DialogBackingPlate.h"
#include "dialogs/DialogBoltRow.h"
#include "dialogs/DialogEndPlate.h"
#include "dialogs/DialogHaunch.h"
#include "dialogs/DialogStiffener.h"
#include "dialogs/DialogWebPlate.h"
#include "files/Config.h"
#include "files/Profile.h"
#include "files/XMLBlock.h"
#include "model/BackingPlate.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/OSCBJoint.h"
#include "model/WebPlate.h"
#include "model/Weld.h"
#include "results/Checker.h"
#include "tests/gui/editing_fixture.h"
#include "view3d/Viewer.h"

namespace {

// A spinner changed as the user does it: the value, then the spinner's command to its dialog.
void enter(FX::FXSpinner* spinner, int value) { spinner->setValue(value, true); }

// One keystroke's worth: the spinner shows the value and reports it as a change, not yet a command.
void type(FX::FXSpinner* spinner, int value) {
    // Only the value is set, without notifying, so the dialog sees no command; the change message
    // that follows carries the value packed into the data pointer, as the spinner itself would
    // send while the user is still typing.
    spinner->setValue(value);
    spinner->getTarget()->handle(spinner, FXSEL(FX::SEL_CHANGED, spinner->getSelector()),
                                 reinterpret_cast<void*>(static_cast<FX::FXival>(value)));
}

// Checks the button without notifying, then sends the command the button's target would get from a
// real click, with null data.
void click(FX::FXRadioButton* button) {
    button->setCheck(true);
    button->getTarget()->handle(button, FXSEL(FX::SEL_COMMAND, button->getSelector()), nullptr);
}

// Both helpers send the dialog its own accept or cancel command, as the buttons do, so the modal
// loop that run() started ends from inside the script; after ok the tests find the dialog's values
// on the part.
void ok(PartDialog& dialog) { dialog.handle(&dialog, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT), nullptr); }
void cancel(PartDialog& dialog) { dialog.handle(&dialog, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_CANCEL), nullptr); }

// The part's element as the file would hold it.
std::string stored(const Component* part) {
    // The block is owned here and freed on return; the text is written at indent 0, so two calls
    // on an unchanged part give equal strings, which the cancel test relies on.
    std::unique_ptr<XMLBlock> block(part->getXMLBlock());
    std::ostringstream out;
    block->write(out, 0);
    return out.str();
}

}  // namespace

// Each test starts from the first variant of the haunched web plate example, which has an end
// plate, bolt rows, a haunch and a web plate.
class PartDialogs : public EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        open("haunched_webplate.xml");
    }

    // Opens an example from the source tree and waits for the window to settle before taking the
    // joint's first variant; at(0) throws when the file has no variant, and the cast leaves model
    // null when that variant is another kind.
    void open(const char* example) {
        win->openFile(std::string(NODRIN_SOURCE_DIR) + "/examples/" + example, false);
        settle();
        ASSERT_NE(win->joint(), nullptr);
        model = dynamic_cast<OSCBJoint::Model*>(win->joint()->models.at(0));
        ASSERT_NE(model, nullptr);
    }

    // The 3D viewer is the parent window of every dialog made in these tests.
    FX::FXWindow* view() const { return win->viewer(); }

    // Runs the dialog's modal loop with the script inside it; a script that leaves the dialog open
    // has it cancelled.
    void run(PartDialog& dialog, const std::function<void()>& script) {
        // The callback is registered before create() so it is in place when the dialog comes up;
        // the script then runs while the dialog is on screen.
        driver->when<PartDialog>([&](PartDialog*) {
            script();
            // A script that neither accepted nor cancelled would leave the modal loop waiting for
            // a user, so it is cancelled here.
            if (dialog.shown()) cancel(dialog);
        });
        dialog.create();
    }

    // The part dialog of this kind that is on the screen, if any.
    template <class Dialog>
    static Dialog* shownDialog() {
        // Returns null when no dialog of that type is on screen; the cancel cases test for this
        // before touching any control.
        return Driver::shown<Dialog>();
    }

    // The variant the tests edit; null until open() has found it.
    OSCBJoint::Model* model = nullptr;
};

// Spinners count millimetres, the plate stores centimetres, hence the tenfold divisions below.
// Traced cases: z 0 and h 101 give upper 50 and lower -50, with the odd millimetre cut. Upper -60
// below lower -50 drags lower down to -60, so h is 0 and z is -60. Starting at h 0, upper 3 then
// lower -6 gives h 9 and z (3 - 6) / 2 = -1.5, cut to -1.
TEST_F(PartDialogs, EndPlateSpinnersStayLinked) {
    struct Step {
        const char* control;  // "h", "z", "upper", "lower"
        int value;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int height, z, upper, lower;
    } cases[] = {
        {"101 mm on z 0", {{"z", 0}, {"h", 101}}, 101, 0, 50, -50},
        {"upper below lower", {{"z", 0}, {"h", 100}, {"upper", -60}}, 0, -60, -60, -60},
        {"lower above upper", {{"z", 0}, {"h", 100}, {"lower", 70}}, 0, 70, 70, 70},
        {"upper 3, lower -6", {{"z", 0}, {"h", 0}, {"upper", 3}, {"lower", -6}}, 9, -1, 3, -6},
    };
    EndPlate* plate = model->endPlate;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dialog per case, each opened on the plate as the previous case stored it.
        DialogEndPlate dialog(view(), plate, plate->viewX, PartDialog::Mode::Change, model);
        run(dialog, [&] {
            for (const Step& s : c.steps) {
                std::string control = s.control;
                enter(control == "h" ? dialog.heightSpinner
                      : control == "z" ? dialog.zSpinner
                      : control == "upper" ? dialog.upperSpinner
                                           : dialog.lowerSpinner,
                      s.value);
            }
            EXPECT_EQ(dialog.heightSpinner->getValue(), c.height);
            EXPECT_EQ(dialog.zSpinner->getValue(), c.z);
            EXPECT_EQ(dialog.upperSpinner->getValue(), c.upper);
            EXPECT_EQ(dialog.lowerSpinner->getValue(), c.lower);
            ok(dialog);
        });
        EXPECT_TRUE(dialog.isAccepted());
        EXPECT_DOUBLE_EQ(plate->h, c.height / 10.0);
        EXPECT_DOUBLE_EQ(plate->posz, c.z / 10.0);
    }
    // The last case stored a height of 9 mm, which is 0.9 cm.
    EXPECT_EQ(plate->h, 0.9);
}

// The keystrokes of "150" arrive as changes 1, 15 and 150. Lower stays at -400, so the height
// becomes 150 + 400 = 550 and z becomes (150 - 400) / 2 = -125.
TEST_F(PartDialogs, TypingAnEdgeDoesNotDragTheOtherOne) {
    EndPlate* plate = model->endPlate;  // from -40 to 21 cm
    DialogEndPlate dialog(view(), plate, plate->viewX, PartDialog::Mode::Change, model);
    run(dialog, [&] {
        ASSERT_EQ(dialog.lowerSpinner->getValue(), -400);
        for (int keystrokes : {1, 15, 150}) type(dialog.upperSpinner, keystrokes);
        EXPECT_EQ(dialog.lowerSpinner->getValue(), -400);
        EXPECT_EQ(dialog.heightSpinner->getValue(), 550);
        EXPECT_EQ(dialog.zSpinner->getValue(), -125);
        cancel(dialog);
    });
    EXPECT_FALSE(dialog.isAccepted());
    // Cancelling leaves the stored height of 61 cm, from -40 to 21 cm.
    EXPECT_EQ(plate->h, 61.0);
}

// Every value that fits whole millimetres comes back exactly after "Ok", even though the dialog
// never touched it. The 5.5 mm flange weld shows as 6 and is stored as 0.6 cm. z is the middle of
// 21 and -40 cm, which is -9.5 cm or -95 mm.
TEST_F(PartDialogs, AnUnchangedEndPlateIsStoredAgainUnchanged) {
    EndPlate* plate = model->endPlate;
    plate->t = 2.3;
    plate->b = 17.3;
    plate->flangeweld->thickness = 0.55;  // half a millimetre: the one value that cannot come back
    DialogEndPlate dialog(view(), plate, plate->viewX, PartDialog::Mode::Change, model);
    run(dialog, [&] {
        EXPECT_EQ(dialog.thicknessSpinner->getValue(), 23);
        EXPECT_EQ(dialog.widthSpinner->getValue(), 173);
        EXPECT_EQ(dialog.heightSpinner->getValue(), 610);
        EXPECT_EQ(dialog.zSpinner->getValue(), -95);
        EXPECT_EQ(dialog.upperSpinner->getValue(), 210);
        EXPECT_EQ(dialog.lowerSpinner->getValue(), -400);
        EXPECT_EQ(dialog.webWeldSpinner->getValue(), 5);
        EXPECT_EQ(dialog.flangeWeldSpinner->getValue(), 6);
        ok(dialog);
    });
    EXPECT_EQ(plate->t, 2.3);
    EXPECT_EQ(plate->b, 17.3);
    EXPECT_EQ(plate->h, 61.0);
    EXPECT_EQ(plate->posz, -9.5);
    EXPECT_EQ(plate->webweld->thickness, 0.5);
    EXPECT_EQ(plate->flangeweld->thickness, 0.6);
}

TEST_F(PartDialogs, NewWebPlateReachesAsFarBelowTheHaunch) {
    ASSERT_NE(model->haunch, nullptr);
    Profile const* beam = model->beam->profile();
    // A new web plate is proposed with and without the haunch. Its upper and lower ends are read
    // off, then the dialog is cancelled, which must leave no part to take.
    auto proposed = [&](const Haunch* haunch) {
        DialogWebPlate dialog(view(), nullptr, model->column, model->beam, model->endPlate, haunch, PartDialog::Mode::New,
                              model);
        int upper = 0, lower = 0;
        run(dialog, [&] {
            EXPECT_EQ(dialog.getTitle(), "Neues zusaetzliches Stegblech");
            EXPECT_EQ(dialog.positionBox->getCurrentItem(), 0);  // "vorne"
            EXPECT_EQ(dialog.thicknessSpinner->getValue(), 10);
            EXPECT_EQ(dialog.weldSpinner->getValue(), 4);
            upper = dialog.upperSpinner->getValue();
            lower = dialog.lowerSpinner->getValue();
            // Height and ends are each cut to whole millimetres.
            EXPECT_NEAR(dialog.heightSpinner->getValue(), upper - lower, 1);
            cancel(dialog);
        });
        EXPECT_EQ(dialog.takeNewPart(), nullptr);
        return std::make_pair(upper, lower);
    };
    auto plain = proposed(nullptr);
    auto haunched = proposed(model->haunch);
    // The same top; the lower end lies h + tf/2 = 180 + 6.75 mm lower (each end cut to whole millimetres).
    EXPECT_EQ(haunched.first, plain.first);
    // The haunch height and half the beam's flange thickness are in centimetres; multiplied by ten
    // they are millimetres, matching the spinners.
    const double lower = (model->haunch->h + beam->flangeThickness() / 2) * 10;
    EXPECT_NEAR(plain.second - haunched.second, lower, 1.0);

    // "Ok" makes the plate with the controls' values, placed on the column web's faces.
    DialogWebPlate dialog(view(), nullptr, model->column, model->beam, model->endPlate, nullptr, PartDialog::Mode::New, model);
    run(dialog, [&] {
        // Item 2 of the position box is stored as both sides. It is set without notifying, so the
        // box's value is what "Ok" reads.
        dialog.positionBox->setCurrentItem(2);
        // 12, 400 and -20 mm become 1.2, 40 and -2 cm on the plate.
        enter(dialog.thicknessSpinner, 12);
        enter(dialog.heightSpinner, 400);
        enter(dialog.zSpinner, -20);
        ok(dialog);
    });
    std::unique_ptr<Component> made(dialog.takeNewPart());
    auto* plate = dynamic_cast<WebPlate*>(made.get());
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->position, WebPlate::Position::bothSides);
    EXPECT_DOUBLE_EQ(plate->t, 1.2);
    EXPECT_DOUBLE_EQ(plate->h, 40.0);
    EXPECT_DOUBLE_EQ(plate->posz, -2.0);
    EXPECT_DOUBLE_EQ(plate->weld->thickness, 0.4);
    EXPECT_EQ(plate->column, model->column);
    // The plate's faces lie at plus and minus half the column's web thickness, either side of the
    // web's centre.
    EXPECT_DOUBLE_EQ(plate->viewFrontFace, model->column->webThickness() / 2);
    EXPECT_DOUBLE_EQ(plate->viewBackFace, -model->column->webThickness() / 2);
}

TEST_F(PartDialogs, NewBackingPlateWithItsDefaults) {
    // Without a part to copy, the defaults are 50 and -50 mm, which store as h 10 cm at posz 0.
    // The material is the first entry of the base steel map.
    DialogBackingPlate dialog(view(), nullptr, model->column, PartDialog::Mode::New, model);
    run(dialog, [&] {
        EXPECT_EQ(dialog.getTitle(), "Neues Unterlagsblech");
        EXPECT_EQ(dialog.upperSpinner->getValue(), 50);
        EXPECT_EQ(dialog.lowerSpinner->getValue(), -50);
        ok(dialog);
    });
    std::unique_ptr<Component> made(dialog.takeNewPart());
    auto* plate = dynamic_cast<BackingPlate*>(made.get());
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->t, 1.0);
    EXPECT_EQ(plate->h, 10.0);
    EXPECT_EQ(plate->posz, 0.0);
    EXPECT_EQ(plate->column, model->column);
    EXPECT_EQ(plate->material, Config::basesteel_map.begin()->second);
}

TEST_F(PartDialogs, FourBoltDistancesAreStoredInnerFirstInBothModes) {
    // The last row of the example is used as a two-bolt template; New mode copies its bolt,
    // material, clearance and moment flag, but z starts at 0.
    BoltRow* template2 = model->rows.back();
    ASSERT_EQ(template2->numberOfBolts(), 2);
    // Mode New from a two-bolt template: four bolts chosen, y1 120 and y2 60 entered.
    DialogBoltRow fresh(view(), template2, PartDialog::Mode::New, model);
    run(fresh, [&] {
        EXPECT_EQ(fresh.getTitle(), "Neue Schraubenreihe");
        EXPECT_EQ(fresh.zSpinner->getValue(), 0);
        EXPECT_EQ(fresh.y1Spinner->getValue(), 65);
        EXPECT_FALSE(fresh.y2Spinner->isEnabled());
        EXPECT_TRUE(fresh.fourBoltsButton->isEnabled());
        click(fresh.fourBoltsButton);
        EXPECT_TRUE(fresh.y2Spinner->isEnabled());
        EXPECT_FALSE(fresh.twoBoltsButton->getCheck());
        // The outer distance is entered first and the inner second; the stored row puts the
        // smaller one in posy1, so 60 mm becomes 6.0 cm and 120 mm becomes 12.0 cm.
        enter(fresh.y1Spinner, 120);
        enter(fresh.y2Spinner, 60);
        enter(fresh.zSpinner, 250);
        ok(fresh);
    });
    std::unique_ptr<Component> made(fresh.takeNewPart());
    auto* four = dynamic_cast<FourBoltRow*>(made.get());
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->posy1, 6.0);
    EXPECT_EQ(four->posy2, 12.0);
    EXPECT_EQ(four->posz, 25.0);
    EXPECT_EQ(four->model, model);
    EXPECT_EQ(four->bolt, template2->bolt);
    EXPECT_EQ(four->material, template2->material);
    EXPECT_EQ(four->holediff, template2->holediff);
    EXPECT_FALSE(four->bendingmoment);  // as the template

    // Mode Change of that row once it is the variant's: the count is fixed, the distances again swapped.
    model->rows.push_back(four);
    // The tree takes the row over, so the unique_ptr gives up ownership and won't delete it.
    model->insertComponentIntoTree(made.release());
    // In Change mode the row's bolt count is fixed: the two-bolt button is disabled. Again the
    // larger distance is entered first, so 130 and 70 mm are stored as 7.0 and 13.0 cm.
    DialogBoltRow change(view(), four, PartDialog::Mode::Change, nullptr);
    run(change, [&] {
        EXPECT_EQ(change.getTitle(), "Schraubenreihe aendern");
        EXPECT_TRUE(change.fourBoltsButton->getCheck());
        EXPECT_FALSE(change.twoBoltsButton->isEnabled());
        EXPECT_EQ(change.zSpinner->getValue(), 250);
        EXPECT_EQ(change.y1Spinner->getValue(), 60);
        EXPECT_EQ(change.y2Spinner->getValue(), 120);
        enter(change.y1Spinner, 130);
        enter(change.y2Spinner, 70);
        ok(change);
    });
    EXPECT_EQ(four->posy1, 7.0);
    EXPECT_EQ(four->posy2, 13.0);
}

TEST_F(PartDialogs, TwoBoltsDisableTheOuterDistance) {
    // Without a template the row starts with two bolts, y1 50 mm, 2 mm clearance and the moment
    // box checked. It stores y1 as 5.0 cm, holediff as 0.2 cm and the first bolt of the bolt map.
    DialogBoltRow dialog(view(), nullptr, PartDialog::Mode::New, model);
    run(dialog, [&] {
        EXPECT_TRUE(dialog.twoBoltsButton->getCheck());
        EXPECT_EQ(dialog.y1Spinner->getValue(), 50);
        EXPECT_EQ(dialog.clearanceBox->getText(), "2mm");
        EXPECT_TRUE(dialog.momentButton->getCheck());
        click(dialog.fourBoltsButton);
        EXPECT_TRUE(dialog.y2Spinner->isEnabled());
        // Going back to two bolts disables the outer distance again and unchecks the four-bolt
        // button.
        click(dialog.twoBoltsButton);
        EXPECT_FALSE(dialog.y2Spinner->isEnabled());
        EXPECT_FALSE(dialog.fourBoltsButton->getCheck());
        ok(dialog);
    });
    std::unique_ptr<Component> made(dialog.takeNewPart());
    auto* row = dynamic_cast<TwoBoltRow*>(made.get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->posy1, 5.0);
    EXPECT_EQ(row->holediff, 0.2);
    EXPECT_EQ(row->bolt, Config::bolt_map.begin()->second);
}

TEST_F(PartDialogs, AnUnofferedClearanceIsShownAndKept) {
    BoltRow* row = model->rows.front();
    // 0.15 cm is 1.5 mm, a clearance the box does not otherwise offer. It is shown as "1.5mm", the
    // box holds four items, and "Ok" without a change keeps it.
    row->holediff = 0.15;
    DialogBoltRow keep(view(), row, PartDialog::Mode::Change, nullptr);
    run(keep, [&] {
        EXPECT_EQ(keep.clearanceBox->getNumItems(), 4);
        EXPECT_EQ(keep.clearanceBox->getText(), "1.5mm");
        ok(keep);
    });
    EXPECT_EQ(row->holediff, 0.15);

    DialogBoltRow change(view(), row, PartDialog::Mode::Change, nullptr);
    run(change, [&] {
        // Choosing item 2 instead stores 0.3 cm, which is 3 mm.
        change.clearanceBox->setCurrentItem(2);
        ok(change);
    });
    EXPECT_EQ(row->holediff, 0.3);
}

TEST_F(PartDialogs, StiffenerAtTheLowerFlangeOpensAsFlange) {
    Profile const* beam = model->beam->profile();
    // The width that makes a stiffener match the flange: half the beam's flange width less the
    // column's web.
    const double asFlange = (beam->flangeWidth() - model->column->webThickness()) / 2;
    // With the beam's flange thickness, that width and the lower flange centre, the dialog
    // recognises a flange stiffener. It opens with the flange position and size chosen and their
    // spinners disabled.
    HStiffener stiffener(beam->flangeThickness(), asFlange, beam->lowerFlangeCenter(), 0.5, nullptr, model->beam,
                         model->column);
    DialogStiffener dialog(view(), &stiffener, model->beam, model->column, PartDialog::Mode::Change, model);
    run(dialog, [&] {
        EXPECT_EQ(dialog.getTitle(), "Steife aendern");
        EXPECT_TRUE(dialog.positionFlangeButton->getCheck());
        EXPECT_TRUE(dialog.lowerFlangeButton->getCheck());
        EXPECT_FALSE(dialog.upperFlangeButton->getCheck());
        EXPECT_FALSE(dialog.zSpinner->isEnabled());
        EXPECT_TRUE(dialog.lowerFlangeButton->isEnabled());
        EXPECT_TRUE(dialog.sizeFlangeButton->getCheck());
        EXPECT_FALSE(dialog.thicknessSpinner->isEnabled());
        EXPECT_FALSE(dialog.widthSpinner->isEnabled());
        // The dialog's own rule leaves the window's own state alone.
        const bool windowEnabled = dialog.isEnabled();
        dialog.enable();
        EXPECT_EQ(dialog.isEnabled(), windowEnabled);
        // A free position enables the z spinner and disables the flange choice. The z value is
        // then cut to whole millimetres on "Ok", while thickness and width keep their exact
        // values.
        click(dialog.positionFreeButton);
        EXPECT_TRUE(dialog.zSpinner->isEnabled());
        EXPECT_FALSE(dialog.lowerFlangeButton->isEnabled());
        ok(dialog);
    });
    // Free position: the spinner's whole millimetres of the IPE 400's flange centre at -19.325 cm.
    EXPECT_DOUBLE_EQ(stiffener.posz, -19.3);
    EXPECT_EQ(stiffener.t, beam->flangeThickness());
    EXPECT_EQ(stiffener.b, asFlange);
}

TEST_F(PartDialogs, NewStiffenerLikeTheFlange) {
    Profile const* beam = model->beam->profile();
    Profile const* column = model->column->profile();
    DialogStiffener dialog(view(), nullptr, model->beam, model->column, PartDialog::Mode::New, model);
    run(dialog, [&] {
        EXPECT_EQ(dialog.getTitle(), "Neue Steife");
        EXPECT_TRUE(dialog.sizeFreeButton->getCheck());
        EXPECT_TRUE(dialog.positionFreeButton->getCheck());
        EXPECT_TRUE(dialog.upperFlangeButton->getCheck());
        EXPECT_FALSE(dialog.upperFlangeButton->isEnabled());
        EXPECT_EQ(dialog.thicknessSpinner->getValue(), 10);
        // HEB 340: (300 - 12) / 2 = 144 mm
        EXPECT_EQ(dialog.widthSpinner->getValue(), static_cast<int>((column->flangeWidth() - column->webThickness()) * 5));
        EXPECT_EQ(dialog.weldSpinner->getValue(), 10);
        // Choosing flange size and position makes "Ok" store the beam's exact values rather than
        // the spinners' millimetres. The stiffener also takes the column's height and web
        // thickness for its view.
        click(dialog.sizeFlangeButton);
        click(dialog.positionFlangeButton);
        ok(dialog);
    });
    std::unique_ptr<Component> made(dialog.takeNewPart());
    auto* stiffener = dynamic_cast<HStiffener*>(made.get());
    ASSERT_NE(stiffener, nullptr);
    EXPECT_EQ(stiffener->t, beam->flangeThickness());
    EXPECT_DOUBLE_EQ(2 * stiffener->b + model->column->webThickness(), beam->flangeWidth());
    EXPECT_EQ(stiffener->posz, beam->upperFlangeCenter());
    EXPECT_EQ(stiffener->weld->thickness, 1.0);
    EXPECT_EQ(stiffener->viewLength, column->height());
    EXPECT_EQ(stiffener->viewWebThickness, model->column->webThickness());
}

TEST_F(PartDialogs, HaunchDimensionsThroughTheInclination) {
    DialogHaunch dialog(view(), nullptr, model->beam, PartDialog::Mode::New, model);
    run(dialog, [&] {
        EXPECT_EQ(dialog.getTitle(), "Neue Voute");
        EXPECT_TRUE(dialog.flangeBeamButton->getCheck());
        EXPECT_FALSE(dialog.flangeThicknessSpinner->isEnabled());
        EXPECT_EQ(dialog.angleSpinner->getValue(), 45);
        EXPECT_FALSE(dialog.angleSpinner->isEnabled());
        // The flange thickness is only editable with the free flange; the angle spinner stays
        // disabled throughout.
        click(dialog.flangeFreeButton);
        EXPECT_TRUE(dialog.flangeThicknessSpinner->isEnabled());
        enter(dialog.flangeThicknessSpinner, 10);
        enter(dialog.widthAxisSpinner, 400);
        enter(dialog.heightAxisSpinner, 200);
        EXPECT_EQ(dialog.widthAllSpinner->getValue(), 411);
        EXPECT_EQ(dialog.heightAllSpinner->getValue(), 205);
        EXPECT_EQ(dialog.angleSpinner->getValue(), 26);
        // Back from the overall dimensions.
        enter(dialog.widthAxisSpinner, 1);
        enter(dialog.widthAllSpinner, 411);
        enter(dialog.heightAllSpinner, 205);
        EXPECT_EQ(dialog.widthAxisSpinner->getValue(), 400);
        EXPECT_EQ(dialog.heightAxisSpinner->getValue(), 200);
        EXPECT_EQ(dialog.angleSpinner->getValue(), 26);
        ok(dialog);
    });
    std::unique_ptr<Component> made(dialog.takeNewPart());
    auto* haunch = dynamic_cast<Haunch*>(made.get());
    ASSERT_NE(haunch, nullptr);
    // The axis dimensions 400 and 200 mm and the 10 mm flange are stored as 40, 20 and 1.0 cm.
    EXPECT_EQ(haunch->w, 40.0);
    EXPECT_EQ(haunch->h, 20.0);
    EXPECT_EQ(haunch->tf, 1.0);
}

TEST_F(PartDialogs, HaunchLikeTheBeamStoresTheBeamsExactValues) {
    Profile const* beam = model->beam->profile();
    // The example's haunch has the IPE 400's flange and web: it opens with both "wie Traeger".
    Haunch* haunch = model->haunch;
    DialogHaunch change(view(), haunch, model->beam, PartDialog::Mode::Change, model);
    run(change, [&] {
        EXPECT_EQ(change.getTitle(), "Voute aendern");
        EXPECT_TRUE(change.flangeBeamButton->getCheck());
        EXPECT_TRUE(change.webBeamButton->getCheck());
        // In Change mode 13.5 mm is rounded to 14, while the New dialog below cuts it to 13. With
        // "wie Traeger" chosen, both store the beam's exact flange and web values, not the
        // spinners' ones.
        EXPECT_EQ(change.flangeThicknessSpinner->getValue(), 14);  // 13.5 mm, rounded
        EXPECT_EQ(change.widthAxisSpinner->getValue(), 450);
        EXPECT_EQ(change.heightAxisSpinner->getValue(), 180);
        ok(change);
    });
    EXPECT_EQ(haunch->w, 45.0);
    EXPECT_EQ(haunch->h, 18.0);
    EXPECT_EQ(haunch->tf, beam->flangeThickness());
    EXPECT_EQ(haunch->b, beam->flangeWidth());
    EXPECT_EQ(haunch->tw, beam->webThickness());

    DialogHaunch fresh(view(), nullptr, model->beam, PartDialog::Mode::New, model);
    run(fresh, [&] {
        EXPECT_EQ(fresh.flangeThicknessSpinner->getValue(), 13);  // 13.5 mm, cut
        EXPECT_EQ(fresh.webThicknessSpinner->getValue(), 8);
        ok(fresh);
    });
    std::unique_ptr<Component> made(fresh.takeNewPart());
    auto* newHaunch = dynamic_cast<Haunch*>(made.get());
    ASSERT_NE(newHaunch, nullptr);
    EXPECT_EQ(newHaunch->tf, beam->flangeThickness());
    EXPECT_EQ(newHaunch->b, beam->flangeWidth());
    EXPECT_EQ(newHaunch->tw, beam->webThickness());
    // A new haunch's axis dimensions default to 10 cm each.
    EXPECT_EQ(newHaunch->w, 10.0);
    EXPECT_EQ(newHaunch->h, 10.0);
}

// The change command of each part, cancelled after a change in the dialog: the part, the variant's
// results and its findings stay as they were.
TEST_F(PartDialogs, CancelledChangeCommandsChangeNothing) {
    // part picks the component from the variant; changeInDialog runs while the dialog is shown.
    struct Case {
        const char* name;
        std::function<Component*(OSCBJoint::Model*)> part;
        std::function<bool()> changeInDialog;  // false when the dialog was not there
    };
    // The example has a haunch and a web plate; a stiffener and a backing plate join them.
    model->stiffeners.push_back(new HStiffener(1.5, 14.0, model->beam->profile()->lowerFlangeCenter(), 0.5,
                                               model->column->material, model->beam, model->column));
    model->insertComponentIntoTree(model->stiffeners.back());
    model->backingPlate = new BackingPlate(1.0, 20.0, 8.0, model->column->material);
    model->insertComponentIntoTree(model->backingPlate);
    model->reCalc();
    // Each dialog gets a change of a spinner that shapes its preview, then "Abbrechen".
    auto changeThenCancel = [](auto* dialog, FX::FXSpinner* spinner, int value) {
        if (!dialog) return false;
        enter(spinner, value);
        cancel(*dialog);
        return true;
    };
    const Case cases[] = {
        {"end plate", [](OSCBJoint::Model* m) -> Component* { return m->endPlate; },
         [&] {
             auto* d = shownDialog<DialogEndPlate>();
             return changeThenCancel(d, d ? d->heightSpinner : nullptr, 123);
         }},
        {"bolt row", [](OSCBJoint::Model* m) -> Component* { return m->rows.front(); },
         [&] {
             auto* d = shownDialog<DialogBoltRow>();
             return changeThenCancel(d, d ? d->zSpinner : nullptr, 7);
         }},
        {"web plate", [](OSCBJoint::Model* m) -> Component* { return m->webPlate; },
         [&] {
             auto* d = shownDialog<DialogWebPlate>();
             return changeThenCancel(d, d ? d->upperSpinner : nullptr, 333);
         }},
        {"backing plate", [](OSCBJoint::Model* m) -> Component* { return m->backingPlate; },
         [&] {
             auto* d = shownDialog<DialogBackingPlate>();
             return changeThenCancel(d, d ? d->thicknessSpinner : nullptr, 3);
         }},
        {"stiffener", [](OSCBJoint::Model* m) -> Component* { return m->stiffeners.front(); },
         [&] {
             auto* d = shownDialog<DialogStiffener>();
             return changeThenCancel(d, d ? d->weldSpinner : nullptr, 9);
         }},
        {"haunch", [](OSCBJoint::Model* m) -> Component* { return m->haunch; },
         [&] {
             auto* d = shownDialog<DialogHaunch>();
             return changeThenCancel(d, d ? d->widthAllSpinner : nullptr, 600);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Component* part = c.part(model);
        ASSERT_NE(part, nullptr);
        const std::string before = stored(part);
        const std::string results = Checker::variantText(model);
        bool shown = false;
        // If the part opened some other dialog, changeInDialog finds none. The callback then
        // cancels whatever is shown so the modal loop ends, and the EXPECT on shown reports the
        // case.
        driver->when<PartDialog>([&](PartDialog* d) {
            shown = c.changeInDialog();
            if (!shown) cancel(*d);
        });
        // The part's change command opens its dialog modally and returns only after the callback
        // has cancelled it.
        part->handle(part, FXSEL(FX::SEL_COMMAND, Component::ID_CHANGE), nullptr);
        EXPECT_TRUE(shown);
        // The part's stored XML and the variant's results text must match what they were before
        // the command.
        EXPECT_EQ(stored(part), before);
        EXPECT_EQ(Checker::variantText(model), results);
    }
}

// "Ok" through the commands: a changed row and an inserted stiffener are the variant's, recalculated.
TEST_F(PartDialogs, AcceptedCommandsRecalculateTheVariant) {
    BoltRow* row = model->rows.front();
    const std::string results = Checker::variantText(model);
    // Entering 100 mm for z and accepting stores 10.0 cm. The command then recalculates, so the
    // results text differs from before.
    driver->when<DialogBoltRow>([](DialogBoltRow* d) {
        enter(d->zSpinner, 100);
        ok(*d);
    });
    row->handle(row, FXSEL(FX::SEL_COMMAND, Component::ID_CHANGE), nullptr);
    EXPECT_EQ(row->posz, 10.0);
    EXPECT_NE(Checker::variantText(model), results);

    const size_t stiffeners = model->stiffeners.size();
    // The new-stiffener command on the variant opens the stiffener dialog. With flange size and
    // position chosen, the part is appended to the variant's stiffeners at the upper flange centre
    // and hung in the tree under the variant.
    driver->when<DialogStiffener>([](DialogStiffener* d) {
        click(d->sizeFlangeButton);
        click(d->positionFlangeButton);
        ok(*d);
    });
    model->handle(model, FXSEL(FX::SEL_COMMAND, OSCBJoint::Model::ID_NEWSTIFFENER), nullptr);
    ASSERT_EQ(model->stiffeners.size(), stiffeners + 1);
    HStiffener* added = model->stiffeners.back();
    EXPECT_EQ(added->posz, model->beam->profile()->upperFlangeCenter());
    EXPECT_EQ(added->getParent(), static_cast<FX::FXTreeItem*>(model));
}
