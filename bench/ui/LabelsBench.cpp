// Cost of the texts: reading the shipped base table, publishing a table to 200 active labels, and a steady
// frame with them (which must not allocate).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/StaticReset.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "events/app/AppEventSystemClasses.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/localization/TextTable.hpp"

// Measures the text path in three stages: parsing the base table alone, pushing a replaced table
// through the localization event system to the labels, and running frames in which no table
// changes. The two label benchmarks rebuild the same scene first and fetch the contexts only
// afterwards, since the rebuild begins with a static reset. Parsing for those two happens before
// their loops, so it is not part of their times.
long UiBenchAllocations();

namespace {

using namespace corvane;

// A file that cannot be opened gives an empty string and no error, so the benchmarks would still
// run, on empty text. Binary mode keeps the byte count equal to the file's size.
std::string ReadShipped(const char* name) {
    std::ifstream in(std::filesystem::path(CORVANE_SOURCE_DIR) / "data" / "text" / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_ParseBaseTable(benchmark::State& state) {
    const std::string text = ReadShipped("base.txt");
    for (auto _ : state) {
        TextTable table = TextTable::Parse(text);
        // Using the size keeps the optimizer from dropping a parse whose result is otherwise
        // unused.
        benchmark::DoNotOptimize(table.size());
    }
    // The loop's tables are gone by now, so one more parse, outside the timing, supplies the key
    // count.
    state.counters["keys"] = static_cast<double>(TextTable::Parse(text).size());
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseBaseTable)->Unit(benchmark::kMicrosecond);

// 200 active labels on a canvas, each with a key of the shipped table.
void BuildLabels() {
    engine::StaticReset::RunAll();
    engine::Console::SetEcho(false);
    engine::Screen::SetSize(1080, 1920);
    auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    const auto& keys = Localization::PlainKeys;
    // The count is repeated as a literal in the labels counter below; change both together.
    for (int i = 0; i < 200; ++i) {
        auto* object = engine::GameObject::CreateWith<engine::RectTransform>("Label");
        object->transform().SetParent(&canvas->transform(), false);
        static_cast<engine::RectTransform&>(object->transform()).SetSizeDelta({400, 60});
        object->AddComponent<engine::Text>();
        // Keys repeat when there are fewer than 200: with 150, label 150 takes key 0 again. The
        // list must not be empty, as the remainder by zero is undefined.
        object->AddComponent<UiLabel>().LocalizeTextKey(keys[static_cast<std::size_t>(i) % keys.size()]);
    }
}

void BM_PublishTableTo200Labels(benchmark::State& state) {
    BuildLabels();
    Contexts& contexts = Contexts::sharedInstance();
    AnyLocalizationEventSystem events(contexts);
    const auto english = std::make_shared<Localization>(ReadShipped("base.txt"));
    const auto german = std::make_shared<Localization>(ReadShipped("base.txt"), ReadShipped("German.txt"));
    bool flip = false;
    for (auto _ : state) {
        // The first pass publishes german, the second english, and so on, so each iteration
        // replaces the table with a different object from the one before.
        flip = !flip;
        contexts.app->ReplaceLocalization(flip ? german : english);
        static_cast<ecs::IExecuteSystem&>(events).Execute();
    }
    state.counters["labels"] = 200;
}
BENCHMARK(BM_PublishTableTo200Labels)->Unit(benchmark::kMicrosecond);

void BM_SteadyFrameWith200Labels(benchmark::State& state) {
    BuildLabels();
    Contexts& contexts = Contexts::sharedInstance();
    AnyLocalizationEventSystem events(contexts);
    contexts.app->ReplaceLocalization(
        std::make_shared<Localization>(ReadShipped("base.txt"), ReadShipped("German.txt")));
    static_cast<ecs::IExecuteSystem&>(events).Execute();
    auto& host = engine::FrameHost::Instance();
    host.StepFrames(3);  // layouts and buffers warm
    const long before = UiBenchAllocations();
    for (auto _ : state) {
        // No table is replaced inside this loop, so this is the event system's idle cost.
        static_cast<ecs::IExecuteSystem&>(events).Execute();
        host.StepFrames(1);
    }
    const long allocations = UiBenchAllocations() - before;
    // A mean, so rare allocations still show: 5 over 100 iterations report 0.05.
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SteadyFrameWith200Labels)->Unit(benchmark::kMicrosecond);

}  // namespace
