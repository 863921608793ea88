// Timing of the results report as PDF: for each example the whole report as "Ergebnisse speichern"
// makes it (the outlines, the summary, the drawings and the pages), without the file's writing.
// The largest example must stay under 200 ms.

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "bench/example_files.h"
#include "model/Document.h"
#include "results/Report.h"

namespace {

void reportAsPdf(benchmark::State& state, const std::string& file) {
    Document document;
    if (!document.openDoc(file) || !document.joint()) {
        state.SkipWithError("example not readable");
        return;
    }
    std::string bytes, error;
    for (auto _ : state) {
        Report report(Report::pdf, file, std::time(nullptr));
        report.write(*document.joint());
        if (!report.render(bytes, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetLabel(std::to_string(bytes.size() / 1024) + " KiB of PDF");
}

const bool registered = [] {
    for (const std::string& file : exampleFiles())
        benchmark::RegisterBenchmark(("reportAsPdf/" + std::filesystem::path(file).stem().string()).c_str(),
                                     reportAsPdf, file)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
