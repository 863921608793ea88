// Timing of the 3D view: building the scene of the variant with the most bolt rows of each example
// joint file and of the joint of twenty rows, and one repaint of it at 1280 x 900 (finished with glFinish, so that the software
// renderer's work is counted). The repaint needs an X display and is skipped without one.

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fx.h>
#include <fx3d.h>

#include "bench/display_app.h"
#include "bench/example_files.h"
#include "model/Document.h"
#include "model/Joint.h"
#include "model/OSCBJoint.h"
#include "view3d/GLBase.h"
#include "view3d/SceneBuilder.h"
#include "view3d/Viewer.h"

namespace fs = std::filesystem;

namespace {

// One repaint of the view as the toolkit asks for it, finished before the clock is read.
void repaintOnce(Viewer* viewer) {
    viewer->handle(viewer, FXSEL(FX::SEL_PAINT, 0), nullptr);
    if (viewer->makeCurrent()) {
        glFinish();
        viewer->makeNonCurrent();
    }
}

OSCBJoint::Model* largestVariant(Document& document, const std::string& file) {
    if (!document.openDoc(file) || !document.joint()) return nullptr;
    OSCBJoint::Model* variant = nullptr;
    for (BaseModel* model : document.joint()->models) {
        auto* candidate = dynamic_cast<OSCBJoint::Model*>(model);
        if (candidate && (!variant || candidate->rows.size() > variant->rows.size())) variant = candidate;
    }
    return variant;
}

void sceneBuild(benchmark::State& state, const std::string& file) {
    Document document;
    OSCBJoint::Model* variant = largestVariant(document, file);
    if (!variant) {
        state.SkipWithError("example not readable or without a variant");
        return;
    }
    const int before = GLBase::_counter;
    Scene probe = buildScene(*variant);
    const int shapes = GLBase::_counter - before;
    delete probe.root;
    state.SetLabel(variant->getName() + ", " + std::to_string(shapes) + " shapes and groups");
    for (auto _ : state) {
        Scene scene = buildScene(*variant);
        benchmark::DoNotOptimize(scene.root);
        state.PauseTiming();
        delete scene.root;
        state.ResumeTiming();
    }
}

void repaint(benchmark::State& state, const std::string& file) {
    FX::FXApp* app = displayApp();
    if (!app) {
        state.SkipWithError("no X display");
        return;
    }
    Document document;
    OSCBJoint::Model* variant = largestVariant(document, file);
    if (!variant) {
        state.SkipWithError("example not readable or without a variant");
        return;
    }
    auto* shell = new FX::FXMainWindow(app, "nodrin_bench", nullptr, nullptr, FX::DECOR_ALL, 0, 0, 1280, 900);
    auto* visual = new FX::FXGLVisual(app, FX::VISUAL_DOUBLEBUFFER);
    auto* viewer = new Viewer(shell, visual, nullptr, 0, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0);
    shell->create();
    shell->show(FX::PLACEMENT_DEFAULT);
    for (int i = 0; i < 3; ++i) {
        app->flush(true);
        app->runWhileEvents();
        app->repaint();
    }
    Scene scene = buildScene(*variant);
    viewer->showScene(scene.root);
    state.SetLabel(std::to_string(viewer->getWidth()) + " x " + std::to_string(viewer->getHeight()));
    for (auto _ : state) repaintOnce(viewer);
    viewer->showScene(nullptr);
    delete scene.root;
    delete shell;
    delete visual;
}

const bool registered = [] {
    std::vector<std::string> files = exampleFiles();
    // The most bolt rows a variant may hold: the view's worst case.
    files.push_back(NODRIN_SOURCE_DIR "/tests/data/twenty_rows.xml");
    for (const std::string& file : files) {
        const std::string stem = fs::path(file).stem().string();
        benchmark::RegisterBenchmark(("scene/" + stem).c_str(), sceneBuild, file)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("repaint/" + stem).c_str(), repaint, file)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
