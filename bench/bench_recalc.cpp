// Timing of the calculation: the recalculation of one variant of each example joint file (the one
// with the most bolt rows), and reading and calculating all example files.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "bench/example_files.h"
#include "files/Config.h"
#include "model/BaseModel.h"
#include "model/Document.h"
#include "model/Joint.h"
#include "model/OSCBJoint.h"
#include "model/Workspace.h"

namespace fs = std::filesystem;

namespace {

// Picks the OSCBJoint::Model with the most rows; only a strictly larger count replaces the pick,
// so on a tie the first in the joint's list is timed.
void recalcVariant(benchmark::State& state, const std::string& file) {
    Document document;
    // A file that fails to open or has no variant skips only this benchmark, not the whole run.
    if (!document.openDoc(file) || document.joint()->models.empty()) {
        state.SkipWithError("example not readable or without a variant");
        return;
    }
    OSCBJoint::Model* variant = nullptr;
    for (BaseModel* model : document.joint()->models) {
        auto* candidate = dynamic_cast<OSCBJoint::Model*>(model);
        if (candidate && (!variant || candidate->rows.size() > variant->rows.size())) variant = candidate;
    }
    // Models of other types are passed over, so a file holding only those is skipped.
    if (!variant) {
        state.SkipWithError("no variant of a one-sided joint");
        return;
    }
    state.SetLabel(variant->getName() + ", " + std::to_string(variant->rows.size()) + " rows");
    for (auto _ : state) {
        variant->reCalc();
        // Keeps mjRd, which the calculation writes, observable so the work is not dropped.
        benchmark::DoNotOptimize(variant->mjRd);
    }
}

// Each Document is destroyed at the end of its pass, so its teardown is timed along with the
// opening.
void readAndCalculateAll(benchmark::State& state, const std::vector<std::string>& files) {
    for (auto _ : state) {
        for (const std::string& file : files) {
            Document document;
            benchmark::DoNotOptimize(document.openDoc(file));
        }
    }
    state.SetLabel(std::to_string(files.size()) + " files");
}

}  // namespace

int main(int argc, char** argv) {
    // The workspace and configuration are set up before any benchmark runs and live until main
    // returns.
    HeadlessWorkspace headless;
    if (!Config::loadFile(NODRIN_SOURCE_DIR "/data/nodrin.cfg")) {
        std::cerr << Config::lastError() << "\n";
        return 2;
    }
    const std::vector<std::string> files = exampleFiles();
    // One benchmark per example, named after the file's stem, so examples/a.xml gives recalc/a.
    for (const std::string& file : files)
        benchmark::RegisterBenchmark(("recalc/" + fs::path(file).stem().string()).c_str(), recalcVariant, file)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("readAndCalculate/all", readAndCalculateAll, files)->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
