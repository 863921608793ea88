// Timing of the recalculation of a variant with the most bolt rows a variant may hold: every run
// of neighbouring rows is a group, so this is the calculation's worst case.

#include <benchmark/benchmark.h>

#include "model/BoltRow.h"
#include "model/Document.h"
#include "model/Joint.h"
#include "model/OSCBJoint.h"

namespace {

void recalcTwentyRows(benchmark::State& state) {
    Document document;
    if (!document.openDoc(NODRIN_SOURCE_DIR "/tests/data/twenty_rows.xml") || document.joint()->models.empty()) {
        state.SkipWithError("tests/data/twenty_rows.xml not readable");
        return;
    }
    auto* variant = dynamic_cast<OSCBJoint::Model*>(document.joint()->models.front());
    if (!variant || variant->rows.size() != maxBoltRows) {
        state.SkipWithError("the variant does not hold the most rows allowed");
        return;
    }
    for (auto _ : state) {
        variant->reCalc();
        benchmark::DoNotOptimize(variant->mjRd);
    }
    state.SetLabel(std::to_string(variant->rows.size()) + " rows");
}

}  // namespace

BENCHMARK(recalcTwentyRows)->Unit(benchmark::kMicrosecond);
