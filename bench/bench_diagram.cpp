// Timing of the moment-rotation diagram: refilling it with the curves of a joint of ten variants
// and painting it, as the SVG the report and the checker write.

#include <benchmark/benchmark.h>

#include <string>

#include "chart/Plot.h"
#include "chart/SvgPainter.h"
#include "model/BaseModel.h"
#include "model/Document.h"
#include "model/OSCBJoint.h"
#include "results/Diagram.h"

namespace {

const std::size_t variantCount = 10;
const double width = 800;
const double height = 500;

void refillAndPaintTenVariants(benchmark::State& state) {
    Document document;
    auto* joint = document.openDoc(NODRIN_SOURCE_DIR "/examples/variants_compared.xml")
                      ? dynamic_cast<OSCBJoint*>(document.joint())
                      : nullptr;
    if (!joint || joint->models.empty()) {
        state.SkipWithError("variants_compared.xml not readable");
        return;
    }
    // Copies of the file's variants make up ten, each with its own pen.
    for (std::size_t i = 0; joint->models.size() < variantCount; ++i)
        joint->newModel(joint->models[i % 3]->copy());
    Plot plot(Diagram::plotName);
    Diagram::setTitles(plot);
    std::size_t bytes = 0;
    for (auto _ : state) {
        Diagram::fill(plot, Diagram::curves(joint->models));
        SvgPainter painter(width, height);
        plot.paint(painter, width, height);
        bytes = painter.svg().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetLabel(std::to_string(joint->models.size()) + " variants, " + std::to_string(bytes) + " bytes of SVG");
}

BENCHMARK(refillAndPaintTenVariants)->Unit(benchmark::kMicrosecond);

}  // namespace
