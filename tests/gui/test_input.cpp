// Input that says what it does, typed key by key into real dialogs: the forces with unit and sign,
// room for seven digits and a decimal comma; a value outside a field's range, a fraction where only
// whole millimetres go, or no number at all is refused with a message naming the range, and the field
// keeps its value.

#include <algorithm>
#include <string>
#include <vector>

#include <fx.h>
#include <fxkeys.h>

#include "dialogs/DialogEndPlate.h"
#include "dialogs/DialogForces.h"
#include "dialogs/DialogNewWizard.h"
#include "base/NumberRange.h"
#include "model/EndPlate.h"
#include "model/Forces.h"
#include "tests/gui/editing_fixture.h"

namespace fs = std::filesystem;

namespace {

void key(FX::FXWindow* field, FX::FXuint code, const std::string& text) {
    FX::FXEvent event{};
    event.code = code;
    event.text = text.c_str();
    event.type = FX::SEL_KEYPRESS;
    field->handle(field, FXSEL(FX::SEL_KEYPRESS, 0), &event);
    event.type = FX::SEL_KEYRELEASE;
    field->handle(field, FXSEL(FX::SEL_KEYRELEASE, 0), &event);
}

// Types over the field's text, one key at a time, as the user does.
void typeInto(FX::FXTextField* field, const std::string& text) {
    field->setFocus();
    field->selectAll();
    for (char c : text) key(field, static_cast<unsigned char>(c), std::string(1, c));
}

void pressEnter(FX::FXTextField* field) { key(field, FX::KEY_Return, ""); }

// The text field of a spinner.
FX::FXTextField* fieldOf(FX::FXSpinner* spinner) {
    std::vector<FX::FXTextField*> fields;
    collectWidgets<FX::FXTextField>(spinner, fields);
    return fields.at(0);
}

std::vector<std::string> labels(FX::FXWindow* window) {
    std::vector<FX::FXLabel*> found;
    collectWidgets<FX::FXLabel>(window, found);
    std::vector<std::string> texts;
    for (FX::FXLabel* label : found) texts.push_back(label->getText().text());
    return texts;
}

class Input : public EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        win->openFile((fs::path(NODRIN_SOURCE_DIR) / "examples" / "flush_endplate.xml").string(), false);
        ASSERT_NE(joint(), nullptr);
    }

    // The next message box: its text, answered with OK.
    void expectMessage(std::string& text) {
        driver->when<FX::FXMessageBox>([&text](FX::FXMessageBox* box) {
            for (const std::string& label : labels(box)) text += label;
            answer(box, FX::FXMessageBox::ID_CLICKED_OK);
        });
    }
};

TEST_F(Input, ForcesShowUnitSignAndTakeADecimalComma) {
    Forces* forces = joint()->beamForces;
    forces->msd = 12345.7;
    std::vector<std::string> shown;
    bool wideEnough = false;
    driver->when<DialogForces>([&](DialogForces* dialog) {
        shown = labels(dialog);
        // Seven digits with sign and a decimal fit into each field as it is laid out.
        FX::FXFont* font = dialog->msdField->getFont();
        const int needed = font->getTextWidth("-1234567,5");
        wideEnough = dialog->msdField->getWidth() - 2 * dialog->msdField->getBorderWidth() >= needed &&
                     dialog->vsdField->getWidth() - 2 * dialog->vsdField->getBorderWidth() >= needed;
        // The stored value as it is, not cut to a whole number.
        EXPECT_STREQ(dialog->msdField->getText().text(), "12345.7");
        typeInto(dialog->nsdField, "-12,5");
        press(dialog, "Ok");
    });
    contextMenu(forces, "Aendern ...");
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 3),
              (std::vector<std::string>{"Msd [kNcm], positiv: Zug oben", "Nsd [kN], positiv: Zug", "Vsd [kN]"}));
    EXPECT_TRUE(wideEnough);
    EXPECT_DOUBLE_EQ(forces->nsd, -12.5);
    EXPECT_DOUBLE_EQ(forces->msd, 12345.7);

    // The column's moment shows its unit; its sign is that of the column's own convention.
    driver->when<DialogForces>([&](DialogForces* dialog) {
        shown = labels(dialog);
        press(dialog, "Abbrechen");
    });
    contextMenu(joint()->columnForces, "Aendern ...");
    EXPECT_EQ(shown.at(0), "Msd [kNcm]");
}

TEST_F(Input, ForcesOutsideTheirRangeAreRefusedAndTheOldValueStays) {
    Forces* forces = joint()->beamForces;
    const double msd = forces->msd;
    const double vsd = forces->vsd;
    struct Case {
        const char* field;
        const char* typed;
        const char* range;
    };
    for (const Case& c : {Case{"Msd", "200000000", "-100000000 bis 100000000 kNcm"},
                          Case{"Vsd", "-5", "0 bis 1000000 kN"}, Case{"Msd", "1.000,5", "keine Zahl"}}) {
        SCOPED_TRACE(c.typed);
        std::string message;
        std::string afterwards;
        bool stillOpen = false;
        driver->when<DialogForces>([&](DialogForces* dialog) {
            NumberField* field = std::string(c.field) == "Msd" ? dialog->msdField : dialog->vsdField;
            typeInto(field, c.typed);
            expectMessage(message);
            press(dialog, "Ok");
            // "Ok" did not close the dialog; the field shows the value it had.
            stillOpen = dialog->shown();
            afterwards = field->getText().text();
            press(dialog, "Ok");
        });
        contextMenu(forces, "Aendern ...");
        EXPECT_TRUE(stillOpen);
        EXPECT_NE(message.find(std::string(c.field) + ": "), std::string::npos) << message;
        EXPECT_NE(message.find(c.range), std::string::npos) << message;
        EXPECT_EQ(afterwards, std::string(c.field) == "Msd" ? numberText(msd) : numberText(vsd));
        EXPECT_EQ(forces->msd, msd);
        EXPECT_EQ(forces->vsd, vsd);
    }
}

TEST_F(Input, MillimetreFieldsTakeWholeNumbersOnly) {
    EndPlate* plate = variant(0)->endPlate;
    const double height = plate->h;
    std::vector<std::string> messages;
    int upperWhileTyping = 0;
    int upperAfterRefusal = 0;
    int kept = 0;
    driver->when<DialogEndPlate>([&](DialogEndPlate* dialog) {
        FX::FXTextField* text = fieldOf(dialog->heightSpinner);
        const int before = dialog->heightSpinner->getValue();
        // A comma is no longer dropped: "12,5" is twelve and a half, which a millimetre field refuses.
        std::string message;
        typeInto(text, "12,5");
        expectMessage(message);
        pressEnter(text);
        messages.push_back(message);
        kept = dialog->heightSpinner->getValue();
        upperAfterRefusal = dialog->upperSpinner->getValue();
        EXPECT_STREQ(text->getText().text(), std::to_string(before).c_str());

        message.clear();
        typeInto(text, "20000");
        expectMessage(message);
        pressEnter(text);
        messages.push_back(message);

        // A value the field takes: the linked edges follow while it is typed.
        typeInto(text, "360");
        upperWhileTyping = dialog->upperSpinner->getValue();
        pressEnter(text);
        press(dialog, "Ok");
        EXPECT_EQ(before, static_cast<int>(height * 10 + 0.5));
    });
    contextMenu(plate, "Aendern ...");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("Hoehe: 12,5 mm: hier sind nur ganze Zahlen von 0 bis 5000 mm moeglich"),
              std::string::npos)
        << messages[0];
    EXPECT_NE(messages[1].find("Hoehe: 20000 mm liegt nicht im Bereich 0 bis 5000 mm"), std::string::npos)
        << messages[1];
    EXPECT_EQ(kept, static_cast<int>(height * 10 + 0.5));
    EXPECT_EQ(upperAfterRefusal, kept / 2 + static_cast<int>(plate->posz * 10 + (plate->posz < 0 ? -0.5 : 0.5)));
    EXPECT_EQ(upperWhileTyping, 180 + static_cast<int>(plate->posz * 10 + (plate->posz < 0 ? -0.5 : 0.5)));
    EXPECT_DOUBLE_EQ(plate->h, 36.0);
}

TEST_F(Input, TheWizardTakesTheForcesInKNcmWithTheirSigns) {
    std::vector<std::string> shown;
    driver->when<DialogNewWizard>([&](DialogNewWizard* wizard) {
        shown = labels(wizard);
        typeInto(wizard->beam.msd, "15000,5");
        typeInto(wizard->column.nsd, "-250");
        wizard->handle(wizard, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT), nullptr);
    });
    command(MainWindow::ID_NEW);
    ASSERT_NE(joint(), nullptr);
    EXPECT_DOUBLE_EQ(joint()->beamForces->msd, 15000.5);
    EXPECT_DOUBLE_EQ(joint()->columnForces->nsd, -250);
    for (const char* label : {"Msd [kNcm], positiv: Zug oben", "Msd [kNcm]", "Nsd [kN], positiv: Zug", "Vsd [kN]"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), label), shown.end()) << label;
}

}  // namespace
