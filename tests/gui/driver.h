#ifndef NODRIN_TEST_DRIVER_H
#define NODRIN_TEST_DRIVER_H

// Plays a user from inside the modal loops that dialogs, message boxes and menus run: queued steps
// are tried from a short timer, each once its condition holds (a dialog is up, say).

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <fx.h>

class Driver : public FX::FXObject {
    FXDECLARE(Driver)
public:
    enum { ID_TICK = 1 };

    Driver();
    ~Driver() override;

    // The step runs once ready() holds; steps run in order.
    void then(std::function<bool()> ready, std::function<void()> act);
    // The step runs once a shown top-level window of type W is up; it gets that window.
    template <class W>
    void when(std::function<void(W*)> act) {
        then([] { return shown<W>() != nullptr; }, [act] { act(shown<W>()); });
    }
    // Before all queued steps: once a menu pane is popped up, the step gets the pane (the steps
    // queued before answer what the chosen entry opens).
    void firstMenu(std::function<void(FX::FXPopup*)> act);
    bool finished() const { return steps.empty(); }
    // A step waited too long: everything modal is stopped so that the test ends and can fail.
    bool timedOut() const { return gaveUp; }

    long onTick(FX::FXObject*, FX::FXSelector, void*);

    template <class W>
    static W* shown() {
        FX::FXWindow* root = FX::FXApp::instance()->getRootWindow();
        for (FX::FXWindow* child = root->getFirst(); child; child = child->getNext())
            if (auto* hit = dynamic_cast<W*>(child))
                if (hit->shown()) return hit;
        return nullptr;
    }

private:
    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
    };
    void arm();

    std::deque<Step> steps;
    int waited = 0;
    bool gaveUp = false;
};

// The entries of a menu pane as texts, "-" for a separator, "(aus)" after a disabled command.
std::vector<std::string> menuTexts(FX::FXPopup* pane);
FX::FXMenuCommand* menuCommand(FX::FXPopup* pane, const std::string& text);
// Chooses a menu entry as the user would: the pane closes, then the command runs.
void choose(FX::FXPopup* pane, const std::string& text);
// Presses a button with the given text below the window.
void press(FX::FXWindow* window, const std::string& text);
// Answers a message box: FX::FXMessageBox::ID_CLICKED_YES and so on.
void answer(FX::FXMessageBox* box, FX::FXuint button);
// What a message box shows: "title | text" (the icon and the buttons left out).
std::string messageText(FX::FXMessageBox* box);

#endif
