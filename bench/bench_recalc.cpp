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
#include "model/LoadCase.h"
#include "model/OSCBJoint.h"
#include "model/Workspace.h"

namespace fs = std::filesystem;

namespace {

void recalcVariant(benchmark::State& state, const std::string& file) {
    Document document;
    if (!document.openDoc(file) || document.joint()->models.empty()) {
        state.SkipWithError("example not readable or without a variant");
        return;
    }
    OSCBJoint::Model* variant = nullptr;
    for (BaseModel* model : document.joint()->models) {
        auto* candidate = dynamic_cast<OSCBJoint::Model*>(model);
        if (candidate && (!variant || candidate->rows.size() > variant->rows.size())) variant = candidate;
    }
    if (!variant) {
        state.SkipWithError("no variant of a one-sided joint");
        return;
    }
    state.SetLabel(variant->getName() + ", " + std::to_string(variant->rows.size()) + " rows");
    for (auto _ : state) {
        variant->reCalc();
        benchmark::DoNotOptimize(variant->mjRd);
    }
}

// A joint checked as a frame analysis delivers it: five variants (the example's, copied where it has
// fewer) under 100 load cases, the whole joint recalculated.
void recalcLoadCases(benchmark::State& state, const std::string& file) {
    const std::size_t variants = 5, cases = 100;
    Document document;
    auto* joint = document.openDoc(file) ? dynamic_cast<OSCBJoint*>(document.joint()) : nullptr;
    if (!joint || joint->models.empty()) {
        state.SkipWithError("example not readable or without a variant");
        return;
    }
    for (std::size_t i = 0; joint->models.size() < variants; ++i) {
        BaseModel* twin = joint->models[i]->copy();
        twin->setName(joint->freeName(twin->getName()));
        joint->newModel(twin);
    }
    std::vector<LoadCase> list;
    for (std::size_t i = 0; i < cases; ++i) {
        LoadCase c;
        c.name = "LF " + std::to_string(i + 1);
        // Moments from 20 to 119 kNm with shears and axial forces that vary with them.
        c.beam.msd = 2000 + 100.0 * i;
        c.beam.vsd = 50 + 0.5 * i;
        c.beam.nsd = -20 + 0.4 * i;
        c.column.msd = 1000 - 15.0 * i;
        c.column.vsd = 20;
        c.column.nsd = -300 - 5.0 * i;
        list.push_back(c);
    }
    joint->setLoadCases(list);
    state.SetLabel(std::to_string(joint->models.size()) + " variants, " + std::to_string(joint->loadCaseCount()) +
                   " load cases");
    for (auto _ : state) {
        joint->reCalc();
        benchmark::DoNotOptimize(joint->models.back());
    }
}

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
    HeadlessWorkspace headless;
    if (!Config::loadFile(NODRIN_SOURCE_DIR "/data/nodrin.cfg")) {
        std::cerr << Config::lastError() << "\n";
        return 2;
    }
    const std::vector<std::string> files = exampleFiles();
    for (const std::string& file : files)
        benchmark::RegisterBenchmark(("recalc/" + fs::path(file).stem().string()).c_str(), recalcVariant, file)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("loadCases/100x5", recalcLoadCases, std::string(NODRIN_SOURCE_DIR "/examples/variants_compared.xml"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("readAndCalculate/all", readAndCalculateAll, files)->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
