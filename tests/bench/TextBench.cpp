#include <limits>

#include <benchmark/benchmark.h>

#include "platform/text/TextLayout.h"
#include "support/stage/StageDriver.h"

namespace kordane {
namespace {

/// A player's name of twelve signs laid out on one line, as a list row or a status bar does whenever it shows one.
void layOutName(benchmark::State& state, const char* name) {
    const StageDriver player;
    const std::vector<TextRun> runs{{name, 24, WHITE, false}};
    const double unbounded = std::numeric_limits<double>::infinity();
    TextLayout::of(runs, "Verdana", unbounded);
    for ([[maybe_unused]] auto pass : state) benchmark::DoNotOptimize(TextLayout::of(runs, "Verdana", unbounded));
}

BENCHMARK_CAPTURE(layOutName, plain, "疾风忍者之王岚谷村的守护")->Name("layout_name_plain");
BENCHMARK_CAPTURE(layOutName, sequences, "小👨‍👩‍👧岚🇨🇳冠🏳️‍🌈疾风忍者之王")
    ->Name("layout_name_sequences");

} // namespace
} // namespace kordane
