// Timing of an edit as the engineer makes it in the window, on the largest example joint: from "Ok"
// of a part dialog to the repainted window (recalculation, undo step, trees, 3D scene, diagram,
// comparison, and the painting of all of it), and the steps it is made of, so that it shows where
// the time goes. Needs an X display: the window is the program's own main window at the screen's size.

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <fx.h>

#include "app/Icon.h"
#include "app/LTree.h"
#include "app/MainWindow.h"
#include "app/RTree.h"
#include "bench/display_app.h"
#include "dialogs/DialogEndPlate.h"
#include "dialogs/DialogForces.h"
#include "dialogs/PartDialog.h"
#include "model/Document.h"
#include "model/EndPlate.h"
#include "model/Forces.h"
#include "model/Joint.h"
#include "model/OSCBJoint.h"
#include "model/Workspace.h"
#include "results/Canvas.h"
#include "view3d/Viewer.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// The example with the most variants and rows: every variant is drawn in the diagram and listed in
// the comparison, and a change of the forces recalculates all of them.
const char* const largestExample = NODRIN_SOURCE_DIR "/examples/variants_compared.xml";

// Presses "Ok" of the part dialog once it is up, after changing a value in it, and notes the time.
class OkPresser : public FX::FXObject {
    FXDECLARE(OkPresser)
public:
    enum { ID_PRESS = 1 };

    long onPress(FX::FXObject*, FX::FXSelector, void*) {
        PartDialog* dialog = nullptr;
        for (FX::FXWindow* child = FX::FXApp::instance()->getRootWindow()->getFirst(); child; child = child->getNext())
            if (auto* shown = dynamic_cast<PartDialog*>(child))
                if (shown->shown()) dialog = shown;
        if (!dialog) {
            FX::FXApp::instance()->addTimeout(this, ID_PRESS, 1);
            return 1;
        }
        change(dialog);
        pressed = Clock::now();
        dialog->handle(dialog, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT), nullptr);
        return 1;
    }

    std::function<void(PartDialog*)> change;
    Clock::time_point pressed;
};

FXDEFMAP(OkPresser) OkPresserMap[] = {FXMAPFUNC(FX::SEL_TIMEOUT, OkPresser::ID_PRESS, OkPresser::onPress)};
FXIMPLEMENT(OkPresser, FX::FXObject, OkPresserMap, ARRAYNUMBER(OkPresserMap))

// Lays out and paints what is pending, the 3D view to its last pixel.
void paint(FX::FXApp* app, MainWindow* win) {
    for (int pass = 0; pass < 2; ++pass) {
        app->flush(true);
        app->runWhileEvents();
        app->repaint();
    }
    if (win->viewer()->makeCurrent()) {
        glFinish();
        win->viewer()->makeNonCurrent();
    }
    app->flush(true);
}

// The program's main window in a working directory of its own (it writes its settings there),
// with the largest example open; gone with the object, leaving the workspace as it was.
class Window {
public:
    explicit Window(FX::FXApp* app) : app(app), before(workspace), home(fs::current_path()) {
        if (!app) return;
        char pattern[] = "/tmp/nodrin_bench_XXXXXX";
        if (!mkdtemp(pattern)) return;
        dir = pattern;
        fs::current_path(dir);
        win = new MainWindow(app);
        win->create();
        paint(app, win);
        win->openFile(largestExample, false);
        paint(app, win);
    }
    ~Window() {
        if (!app) return;
        delete win;
        useWorkspace(before);
        fs::current_path(home);
        if (!dir.empty()) fs::remove_all(dir);
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    OSCBJoint::Model* shown() const {
        return win && win->joint() ? dynamic_cast<OSCBJoint::Model*>(win->activeModel()) : nullptr;
    }

    FX::FXApp* app;
    MainWindow* win = nullptr;

private:
    Workspace* before;
    fs::path home;
    fs::path dir;
};

// The window with the shown variant's result selected, whose design check is the longest outline
// an edit rebuilds; none (the benchmark skipped) without a display or the example.
struct Bench {
    explicit Bench(benchmark::State& state) : window(displayApp()) {
        if (!window.app) {
            state.SkipWithError("no X display");
            return;
        }
        variant = window.shown();
        if (!variant) {
            state.SkipWithError("example not readable");
            return;
        }
        window.win->setCurrentItem(variant->result);
        paint(window.app, window.win);
    }
    Icon icons;
    Window window;
    OSCBJoint::Model* variant = nullptr;
};

// The whole edit through the dialog: the clock runs from "Ok" to the painted window.
void editThroughDialog(benchmark::State& state, bool forces) {
    Bench bench(state);
    if (!bench.variant) return;
    FX::FXApp* app = bench.window.app;
    Window& window = bench.window;
    OSCBJoint::Model* variant = bench.variant;
    OkPresser presser;
    int step = 0;
    // Each edit changes the design a little, so that every result is calculated anew.
    presser.change = [&step, forces](PartDialog* dialog) {
        ++step;
        if (forces)
            static_cast<DialogForces*>(dialog)->msdField->setValue(10000 + 100 * (step % 2));
        else
            static_cast<DialogEndPlate*>(dialog)->thicknessSpinner->setValue(20 + step % 2, true);
    };
    OSCBJoint* joint = variant->oscbJoint();
    for (auto _ : state) {
        app->addTimeout(&presser, OkPresser::ID_PRESS, 0);
        if (forces)
            joint->beamForces->handle(window.win, FXSEL(FX::SEL_COMMAND, Component::ID_CHANGE), nullptr);
        else
            window.shown()->endPlate->handle(window.win, FXSEL(FX::SEL_COMMAND, Component::ID_CHANGE), nullptr);
        paint(app, window.win);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - presser.pressed).count());
    }
    state.SetLabel(std::to_string(joint->models.size()) + " variants, window " + std::to_string(window.win->getWidth()) +
                   " x " + std::to_string(window.win->getHeight()));
}

// The steps an edit of one variant is made of, one at a time.
enum class Step { calc, scene, show, undoStep, paint };

void editStep(benchmark::State& state, Step which) {
    Bench bench(state);
    if (!bench.variant) return;
    FX::FXApp* app = bench.window.app;
    Window& window = bench.window;
    OSCBJoint::Model* variant = bench.variant;
    int step = 0;
    for (auto _ : state) {
        switch (which) {
        case Step::calc:
            // With the rebuilding of the result tree of the selected item, as the calculation ends.
            variant->clearErrors();
            variant->calc();
            break;
        case Step::scene:
            variant->buildGLCanvas();
            break;
        case Step::show:
            // The view switches to a new scene, the insert menu, the diagram and the comparison follow.
            state.PauseTiming();
            variant->buildGLCanvas();
            state.ResumeTiming();
            variant->setScene();
            break;
        case Step::undoStep:
            state.PauseTiming();
            variant->endPlate->t = 2.0 + 0.1 * (++step % 2);
            state.ResumeTiming();
            window.win->documentChanged();
            break;
        case Step::paint:
            // Everything an edit makes paint again.
            window.win->viewer()->update();
            window.win->resultTree()->update();
            window.win->modelTree()->update();
            window.win->canvas()->update();
            window.win->comparisonList()->update();
            paint(app, window.win);
            break;
        }
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("edit/endPlateOk", editThroughDialog, false)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("edit/forcesOk", editThroughDialog, true)->UseManualTime()->Unit(benchmark::kMillisecond);
    const struct {
        const char* name;
        Step step;
    } steps[] = {{"editStep/calcAndDetails", Step::calc},
                 {"editStep/scene", Step::scene},
                 {"editStep/showViewMenuDiagramComparison", Step::show},
                 {"editStep/undoSnapshot", Step::undoStep},
                 {"editStep/paintWindow", Step::paint}};
    for (const auto& s : steps) benchmark::RegisterBenchmark(s.name, editStep, s.step)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
