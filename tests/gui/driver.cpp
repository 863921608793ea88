// The test driver that answers dialogs, message boxes and menus inside their modal loops.

#include "tests/gui/driver.h"

#include <gtest/gtest.h>

#include "tests/gui/gui_fixture.h"

FXDEFMAP(Driver) DriverMap[] = {
    FXMAPFUNC(FX::SEL_TIMEOUT, Driver::ID_TICK, Driver::onTick),

};

FXIMPLEMENT(Driver, FX::FXObject, DriverMap, ARRAYNUMBER(DriverMap))

namespace {
// tickMs times patience bounds how long one step may wait: 20 ms × 250 ticks = 5000 ms.
const FX::FXuint tickMs = 20;
const int patience = 250;  // ticks, 5 s
}

Driver::Driver() {}

// A pending tick is removed so that the timer never fires at a deleted driver.
Driver::~Driver() { FX::FXApp::instance()->removeTimeout(this, ID_TICK); }

void Driver::arm() {
    // Adding a timeout again replaces the pending one.
    FX::FXApp::instance()->addTimeout(this, ID_TICK, tickMs);
}

// Appends at the back, so steps run in the order they were queued; arming restarts the timer if it
// had stopped on an empty queue.
void Driver::then(std::function<bool()> ready, std::function<void()> act) {
    steps.push_back({std::move(ready), std::move(act)});
    arm();
}

// Pushed to the front, so it goes ahead of everything already queued; its action looks the popup
// up again at the moment it runs.
void Driver::firstMenu(std::function<void(FX::FXPopup*)> act) {
    steps.push_front({[] { return FX::FXApp::instance()->getPopupWindow() != nullptr; },
                      [act] { act(FX::FXApp::instance()->getPopupWindow()); }});
    arm();
}

long Driver::onTick(FX::FXObject*, FX::FXSelector, void*) {
    // An empty queue does not re-arm, so the timer stops until then() or firstMenu() arms it
    // again.
    if (steps.empty()) return 1;
    if (!steps.front().ready()) {
        // After patience unready ticks, the queue is dropped, an open menu is closed and the
        // innermost modal loop is stopped, so the call that opened it returns.
        if (++waited > patience) {
            gaveUp = true;
            steps.clear();
            if (FX::FXPopup* popup = FX::FXApp::instance()->getPopupWindow()) popup->popdown();
            FX::FXApp::instance()->stopModal();
            arm();
            return 1;
        }
        arm();
        return 1;
    }
    waited = 0;
    // The step is copied and popped before it acts, because its action may queue steps of its own.
    Step step = steps.front();
    steps.pop_front();
    // The step may run a modal loop of its own; later steps must still get their ticks.
    arm();
    // The action may block in a modal loop; this tick returns only once that loop ends.
    step.act();
    return 1;
}

std::vector<std::string> menuTexts(FX::FXPopup* pane) {
    std::vector<std::string> texts;
    for (FX::FXWindow* child = pane->getFirst(); child; child = child->getNext()) {
        if (dynamic_cast<FX::FXMenuSeparator*>(child)) {
            texts.push_back("-");
        } else if (auto* caption = dynamic_cast<FX::FXMenuCaption*>(child)) {
            std::string text = caption->getText().text();
            // FXMenuCommand derives from FXMenuCaption, so both kinds reach this branch, but only
            // a disabled command gets the suffix.
            if (dynamic_cast<FX::FXMenuCommand*>(child) && !caption->isEnabled()) text += " (aus)";
            texts.push_back(text);
        }
    }
    return texts;
}

FX::FXMenuCommand* menuCommand(FX::FXPopup* pane, const std::string& text) {
    for (FX::FXWindow* child = pane->getFirst(); child; child = child->getNext())
        if (auto* command = dynamic_cast<FX::FXMenuCommand*>(child))
            if (text == command->getText().text()) return command;
    return nullptr;
}

void choose(FX::FXPopup* pane, const std::string& text) {
    FX::FXMenuCommand* command = menuCommand(pane, text);
    // The pane closes first; a missing, disabled or targetless entry then just leaves it closed
    // and reports no failure.
    pane->popdown();
    if (command && command->isEnabled() && command->getTarget())
        command->getTarget()->handle(command, FXSEL(FX::SEL_COMMAND, command->getSelector()), nullptr);
}

void press(FX::FXWindow* window, const std::string& text) {
    std::vector<FX::FXButton*> buttons;
    collectWidgets<FX::FXButton>(window, buttons);
    for (FX::FXButton* button : buttons) {
        // The first button found depth first that has this text and a target gets the command; if
        // none is found, a non-fatal test failure is added.
        if (text == button->getText().text() && button->getTarget()) {
            button->getTarget()->handle(button, FXSEL(FX::SEL_COMMAND, button->getSelector()), nullptr);
            return;
        }
    }
    ADD_FAILURE() << "no button '" << text << "'";
}

void answer(FX::FXMessageBox* box, FX::FXuint button) { box->handle(box, FXSEL(FX::SEL_COMMAND, button), nullptr); }

std::string messageText(FX::FXMessageBox* box) {
    std::string text = box->getTitle().text();
    std::vector<FX::FXLabel*> labels;
    collectWidgets<FX::FXLabel>(box, labels);
    // Buttons are labels too, so they are skipped, and empty labels add nothing.
    for (FX::FXLabel* label : labels)
        if (!dynamic_cast<FX::FXButton*>(label) && !label->getText().empty())
            text += std::string(" | ") + label->getText().text();
    return text;
}
