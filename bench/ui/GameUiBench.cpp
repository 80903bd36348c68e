// The game's own UI in whole frames: one frame of every app system with the main menu open, one during play
// with the HUD over the board, and a swipe back over a screen through the pointer input (one drag slide built
// per gesture, drag frames that allocate nothing).
//
// One game runs for the whole program over the shipped data and a scratch preferences store, on a stepped
// clock of 1/60 s. The benchmarks run in order: the menu frames, the swipes over the menu, then play.
// Allocations are counted over the measured frames only.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "common/CountingAllocator.hpp"
#include "common/ShippedGame.hpp"

#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Screen.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "level/round/PauseButton.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "ui/menus/MainMenuView.hpp"
#include "tween/TweenManager.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"
#include "ui/modal/BackAreaView.hpp"
#include "ui/modal/ModalService.hpp"
#include "ui/modal/ModalUiScreen.hpp"
#include "ui/modal/UiScreen.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"

namespace {

using namespace corvane;

constexpr double kFrame = bench::ShippedGame::kFrame;
constexpr const char* kSwipeScreen = "Bench swipe screen";

engine::RectTransform& Rect(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.transform());
}

engine::GameObject& UiObject(const char* name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name);
    if (parent) object->transform().SetParent(parent, false);
    object->AddComponent<UiElement>();
    return *object;
}

// A screen over the whole canvas with a back button and a swipe area over all of it, made from a template
// kept on an inactive holder.
void RegisterSwipeScreen() {
    engine::GameObject* holder = engine::GameObject::Create("Bench templates");
    holder->SetActive(false);
    engine::Resources::Register<engine::GameObject>(kSwipeScreen, [holder] {
        engine::GameObject& root = UiObject(kSwipeScreen, &holder->transform());
        Rect(root).SetAnchors({0, 0}, {1, 1});
        root.AddComponent<ModalUiScreen>();
        UiScreen& screen = root.AddComponent<UiScreen>();
        engine::GameObject& area = UiObject("BackArea", &root.transform());
        Rect(area).SetAnchors({0, 0}, {1, 1});
        area.AddComponent<engine::Image>();
        area.AddComponent<BackAreaView>();
        engine::GameObject& back = UiObject("BackButton", &root.transform());
        Rect(back).SetSizeDelta({100, 100});
        back.AddComponent<engine::Image>();
        back.AddComponent<UiImage>();
        screen.BackButton = &back.AddComponent<UiButton>();
        return std::shared_ptr<engine::GameObject>(&root, [](engine::GameObject*) {});
    });
}

class Game {
public:
    bool Start() {
        if (!shipped_.Boot("bench-ui-game")) return false;
        auto& host = engine::FrameHost::Instance();
        for (int i = 0; i < 900 && !MenuShown(); ++i) host.Step();
        if (!MenuShown()) return Fail("the main menu did not open");
        host.StepFrames(30);
        RegisterSwipeScreen();
        return true;
    }

    void Stop() { shipped_.Shutdown(); }

    // The menu fully shown: its Play button listens.
    static bool MenuShown() {
        if (ModalService::Instance == nullptr) return false;
        GameEntity* menu = ModalService::Instance->GetScreenEntity<MainMenuView>();
        auto* view = menu && menu->hasView() ? dynamic_cast<MainMenuView*>(menu->view().Value) : nullptr;
        UiButtonBase* play = view ? view->PlayButton.Get(view->gameObject()) : nullptr;
        return play && play->RespondsToInteraction();
    }

    // A round under way with the HUD's pause button listening.
    static bool HudShown() {
        Contexts& contexts = Contexts::sharedInstance();
        if (!contexts.game->hasCurrentLevel() || ModalService::Instance == nullptr) return false;
        if (ModalService::Instance->GetScreenEntity<MainMenuView>() != nullptr) return false;
        auto* pause = engine::GameObject::FindObjectOfType<PauseButton>();
        UiButtonBase* button = pause ? pause->Button.Get(pause->gameObject()) : nullptr;
        return button && button->RespondsToInteraction();
    }

private:
    bool Fail(const char* why) {
        std::fprintf(stderr, "bench_ui_game: %s\n", why);
        return false;
    }

    bench::ShippedGame shipped_;
};

// Steps measured frames and reports their allocations: the mean per frame, and the frames that allocate at
// all (a steady frame makes none; play saves its play time every few seconds of play, and those frames do).
void StepFrames(benchmark::State& state) {
    auto& host = engine::FrameHost::Instance();
    long long allocations = 0;
    long long allocatingFrames = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load();
        host.Step(kFrame);
        const long long made = g_allocations.load() - before;
        if (made != 0) {
            allocations += made;
            ++allocatingFrames;
        }
    }
    const double frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["allocs/allocating_frame"] =
        allocatingFrames ? static_cast<double>(allocations) / static_cast<double>(allocatingFrames) : 0.0;
    state.counters["objects"] = static_cast<double>(engine::GameObject::All().size());
}

void BM_MainMenuFrame(benchmark::State& state) {
    auto& host = engine::FrameHost::Instance();
    if (!Game::MenuShown()) {
        state.SkipWithError("the main menu is not open");
        return;
    }
    host.StepFrames(10);
    StepFrames(state);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One gesture over a screen opened on the main menu: the finger goes down, drags a third of the screen to
// the right over `kDragFrames` frames, and comes back a little before lifting, so the screen snaps back.
// Untimed frames let the snap-back end between gestures.
constexpr int kDragFrames = 30;

void BM_SwipeBackGesture(benchmark::State& state) {
    auto& host = engine::FrameHost::Instance();
    GameEntity* screen = ViewGameContextExtension::CreateAppScreen(*Contexts::sharedInstance().game, kSwipeScreen);
    host.StepFrames(60);
    auto& tweens = tween::TweenManager::Instance();
    const float width = static_cast<float>(engine::Screen::width());
    const float y = static_cast<float>(engine::Screen::height()) * 0.5f;
    const float step = width / 3.0f / kDragFrames;
    long long gestureAllocations = 0;  // down and the first drag frame: the drag slide is built there
    long long dragAllocations = 0;     // every later drag frame
    long long tweensBuilt = 0;         // tweens made by the first drag frame (a slide of two tweens in a sequence)
    long long tweensInDrag = 0;        // tweens made by the later ones
    bool dragged = true;
    for (auto _ : state) {
        float x = width * 0.1f;
        const long long start = g_allocations.load();
        engine::PointerInput::InjectDown({x, y});
        host.Step(kFrame);
        const int tweensBefore = tweens.ActiveCount();
        x += step;
        engine::PointerInput::InjectMove({x, y});
        host.Step(kFrame);
        x += step;
        engine::PointerInput::InjectMove({x, y});
        host.Step(kFrame);
        const int tweensAfterFirst = tweens.ActiveCount();
        gestureAllocations += g_allocations.load() - start;
        const long long dragStart = g_allocations.load();
        for (int i = 2; i < kDragFrames; ++i) {
            x += step;
            engine::PointerInput::InjectMove({x, y});
            host.Step(kFrame);
        }
        dragAllocations += g_allocations.load() - dragStart;
        tweensBuilt += tweensAfterFirst - tweensBefore;
        tweensInDrag += tweens.ActiveCount() - tweensAfterFirst;
        auto* area =
            screen->hasView() ? screen->view().Value->gameObject().GetComponentInChildren<BackAreaView>(true) : nullptr;
        UiScreen* presenter = screen->hasView() ? screen->view().Value->gameObject().GetComponent<UiScreen>() : nullptr;
        dragged = dragged && area && presenter && presenter->IsDragging();
        x -= 8;
        engine::PointerInput::InjectMove({x, y});
        host.Step(kFrame);
        engine::PointerInput::InjectUp({x, y});
        host.Step(kFrame);
        state.PauseTiming();
        host.StepFrames(60);
        state.ResumeTiming();
    }
    const double gestures = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    if (!dragged) state.SkipWithError("the screen did not follow the finger");
    state.counters["allocs/gesture_start"] = static_cast<double>(gestureAllocations) / gestures;
    state.counters["allocs/drag_frame"] = static_cast<double>(dragAllocations) / gestures / (kDragFrames - 2);
    state.counters["tweens/gesture"] = static_cast<double>(tweensBuilt) / gestures;
    state.counters["tweens/drag_frame"] = static_cast<double>(tweensInDrag) / gestures / (kDragFrames - 2);
    if (screen->isEnabled()) screen->isDestroyed(true);
    host.StepFrames(60);
}
BENCHMARK(BM_SwipeBackGesture)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_PlayFrameWithHud(benchmark::State& state) {
    auto& host = engine::FrameHost::Instance();
    Contexts& contexts = Contexts::sharedInstance();
    if (!Game::HudShown()) {
        contexts.gameState->isStartRound(true);  // the main menu's Play
        for (int i = 0; i < 900 && !Game::HudShown(); ++i) host.Step();
    }
    if (!Game::HudShown()) {
        state.SkipWithError("the round with its HUD did not start");
        return;
    }
    host.StepFrames(30);
    StepFrames(state);
}
BENCHMARK(BM_PlayFrameWithHud)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Game game;
    if (!game.Start()) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    game.Stop();
    return 0;
}
