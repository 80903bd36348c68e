#include <benchmark/benchmark.h>

#include <string>

#include "puzzle/svg/SvgParser.hpp"

namespace {

// 1,000 paths of a line, a horizontal and a vertical run and one cubic curve each, with styles in both forms.
std::string ThousandPaths() {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1000">)";
    for (int i = 0; i < 1000; ++i) {
        const std::string x = std::to_string(i % 100 * 10);
        const std::string y = std::to_string(i / 100 * 10);
        svg += "<path id=\"p" + std::to_string(i) + "\" d=\"M" + x + "," + y + " L" + x + "-5 H" + x + ".5 V" + y +
               ".25 C" + x + " 1 " + x + " 8 " + x + " 9.5 Z\" ";
        svg += i % 2 == 0 ? R"(style="fill:#336699;stroke:#000;stroke-width:1px"/>)" : R"(fill="rgba(10,20,30,0.5)"/>)";
    }
    return svg + "</svg>";
}

void BM_SvgParseThousandPaths(benchmark::State& state) {
    const std::string svg = ThousandPaths();
    std::size_t points = 0;
    for (auto _ : state) {
        corvane::SvgData data = corvane::SvgParser::Parse(svg, 1, 0.1f);
        points = 0;
        for (const auto& path : data.Paths) points += path.Points.size();
        benchmark::DoNotOptimize(data);
    }
    state.counters["points"] = static_cast<double>(points);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * svg.size()));
}
BENCHMARK(BM_SvgParseThousandPaths)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
