// The game's entry point: parses the command line, prepares the engine, builds the first scene (the first
// loading screen, the splash screen and the entry object) and runs the frame host until the frame budget is
// spent or the game quits, then quits through the application's quit path.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppController.hpp"
#include "app/AppData.hpp"
#include "app/splash/SplashScreenView.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"
#include "engine/Time.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameContext.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/debug/DebugOptions.hpp"
#include "services/debug/DebugOptionsRegistry.hpp"
#include "app/gameswitcher/GameSwitcherService.hpp"

namespace {

struct Options {
    int frames = 300;        // headless runs stop after this many frames
    bool framesGiven = false;
    bool headless = false;   // also headless when no display can be opened
    std::string screenshot;  // with a window: write frame N (--frames) to this PNG and quit
    std::string prefs;
    std::string data;
    std::vector<std::string> debugOptions;
};

void usage() {
    std::fprintf(stderr,
                 "usage: corvane [--headless] [--frames N] [--screenshot FILE] [--prefs FILE] [--data DIR] "
                 "[--debug-option NAME[=VALUE]]...\n");
}

// Returns false (after printing why) on a malformed command line.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](std::string_view flag) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "corvane: %.*s needs a value\n", static_cast<int>(flag.size()), flag.data());
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            const char* text = value(arg);
            if (!text) return false;
            std::string_view s = text;
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), options.frames);
            if (ec != std::errc() || end != s.data() + s.size() || options.frames < 0) {
                std::fprintf(stderr, "corvane: --frames needs a whole number of frames, not '%s'\n", text);
                return false;
            }
            options.framesGiven = true;
        } else if (arg == "--screenshot") {
            const char* text = value(arg);
            if (!text) return false;
            options.screenshot = text;
        } else if (arg == "--prefs") {
            const char* text = value(arg);
            if (!text) return false;
            options.prefs = text;
        } else if (arg == "--data") {
            const char* text = value(arg);
            if (!text) return false;
            options.data = text;
        } else if (arg == "--debug-option" || arg.rfind("--debug-option=", 0) == 0) {
            const char* text = arg == "--debug-option" ? value(arg) : argv[i] + std::string_view("--debug-option=").size();
            if (!text) return false;
            if (!corvane::DebugOptionsRegistry::ParseRequest(text)) {
                std::fprintf(stderr, "corvane: --debug-option needs NAME or NAME=VALUE, not '%s'\n", text);
                return false;
            }
            options.debugOptions.emplace_back(text);
        } else if (arg == "--help" || arg == "-h") {
            return false;
        } else {
            std::fprintf(stderr, "corvane: unknown argument '%s'\n", argv[i]);
            return false;
        }
    }
    return true;
}

bool IsDataFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    return std::filesystem::exists(folder / "addressables" / "catalog.json", ignored);
}

// The shipped data: --data, else "data" in the working folder, else the first "data" folder found above the
// executable (a build tree inside the repository).
std::string FindDataFolder(const Options& options, const char* executable) {
    if (!options.data.empty()) return options.data;
    if (IsDataFolder("data")) return std::filesystem::absolute("data").string();
    std::error_code ignored;
    std::filesystem::path at = std::filesystem::weakly_canonical(std::filesystem::path(executable), ignored).parent_path();
    for (; !at.empty() && at != at.parent_path(); at = at.parent_path())
        if (IsDataFolder(at / "data")) return (at / "data").string();
    return "data";
}

// The board on screen at the end of a run: its level, size, cells and moves left.
void LogBoard(corvane::Contexts& contexts) {
    corvane::GameContext& game = *contexts.game;
    if (!game.hasCurrentLevel()) return;
    int cells = 0, minX = 0, minY = 0, maxX = -1, maxY = -1;
    for (corvane::GameEntity* e : game.GetGroup(corvane::GameMatcher::QorGridCell()).GetEntities()) {
        const engine::Vector2Int at = e->qorGridCell().Value;
        if (cells++ == 0) { minX = maxX = at.x; minY = maxY = at.y; }
        minX = std::min(minX, at.x); maxX = std::max(maxX, at.x);
        minY = std::min(minY, at.y); maxY = std::max(maxY, at.y);
    }
    const int moves = game.hasQorPlayerMoves() ? game.qorPlayerMoves().Value : 0;
    engine::Console::Log("Corvane: board of level " + std::to_string(game.currentLevel().Value + 1) + ": " +
                         std::to_string(cells ? maxX - minX + 1 : 0) + "x" + std::to_string(cells ? maxY - minY + 1 : 0) +
                         ", " + std::to_string(cells) + " cells, " + std::to_string(moves) + " moves");
}

} // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    Options options;
    if (!parse(argc, argv, options)) {
        usage();
        return 2;
    }

    corvane::AppController::RegisterStaticResetHooks();
    engine::StaticReset::RunAll();
    if (!options.prefs.empty()) engine::PlayerPrefsStore::SetPath(options.prefs);
    const std::string data = FindDataFolder(options, argv[0]);
    engine::Application::SetDataPath(data);
    // The debug panel of this build is the command line: when options are asked for, it creates the options
    // object and fills the registry with it, and the requests run once loading has finished.
    if (!options.debugOptions.empty()) {
        auto debug = std::make_shared<corvane::DebugOptions>([](const std::string& game) {
            if (corvane::GameSwitcherService* switcher = corvane::GameSwitcherService::Instance())
                switcher->SwitchGame(game, {});
        });
        corvane::DebugOptions::SetCurrent(debug);
        debug->RegisterInto(corvane::DebugOptionsRegistry::Instance());
    }
    for (const std::string& request : options.debugOptions) corvane::DebugOptionsRegistry::Instance().AddRequest(request);

    auto catalogs = std::make_shared<corvane::AddressableAssetsCatalogCollection>();
    const std::string catalogsFile = (std::filesystem::path(data) / "catalogs" / "AddressableAssetsCatalogCollection.json").string();
    if (!catalogs->Load(catalogsFile)) {
        std::fprintf(stderr, "corvane: the asset catalogs '%s' could not be read (see --data)\n", catalogsFile.c_str());
        return 1;
    }

    auto& host = engine::FrameHost::Instance();
    // A window when a display can be opened (or a screenshot is asked for); headless otherwise.
    std::unique_ptr<engine::sdl::SdlBackend> window;
    if (!options.headless) {
        engine::sdl::SdlOptions windowOptions;
        window = engine::sdl::TryCreateWindowBackend(windowOptions);
        if (!window && !options.screenshot.empty()) {
            windowOptions.videoDriver = "offscreen";
            windowOptions.software = true;
            window = engine::sdl::TryCreateWindowBackend(windowOptions);
        }
    }
    if (!options.screenshot.empty() && !window) {
        std::fprintf(stderr, "corvane: --screenshot needs a window, and none could be opened\n");
        return 1;
    }
    if (window) {
        window->Install();
        if (!options.screenshot.empty()) window->RequestScreenshot(options.screenshot, options.frames);
    }
    // A window runs paced until it is closed (or --frames are spent); headless runs unpaced.
    host.SetClock(engine::FrameHost::Clock::Real, /*paced=*/window != nullptr);
    const int frameBudget = window && !options.framesGiven ? -1 : options.frames + (options.screenshot.empty() ? 0 : 1);

    // Reports the frame and the time at which loading ends.
    const std::size_t loadingSink = engine::Console::AddSink([started](engine::LogChannel channel, std::string_view line) {
        if (channel != engine::LogChannel::Log || line != "Loading finished.") return;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        std::printf("Corvane: loading finished in frame %d, %.1f ms after start\n", engine::Time::frameCount(), ms);
    });

    // The first scene.
    corvane::AppData appData;
    appData.AddressableAssetsCatalogCollection = catalogs;
    appData.FirstLoadingScreen = engine::GameObject::Create("FirstLoadingScreen");
    engine::GameObject* splash = engine::GameObject::Create("SplashScreen");
    appData.SplashScreenView = &splash->AddComponent<corvane::SplashScreenView>();
    engine::GameObject* entry = engine::GameObject::Create("AppController");
    entry->AddComponent<corvane::AppController>(appData);

    engine::Console::Log(window ? std::string("Corvane: starting in a window")
                                : "Corvane: starting headless for " + std::to_string(options.frames) + " frames");
    const int ran = host.Run(frameBudget);
    LogBoard(corvane::Contexts::sharedInstance());
    corvane::AppEntity* active = corvane::Contexts::sharedInstance().app->activeGameEntity();
    engine::Console::Log(std::string("Corvane: active game: ") +
                         (active && active->hasGame() ? active->game().GameName : std::string("none")));
    if (!host.HasQuit()) host.RequestQuit();
    engine::Console::RemoveSink(loadingSink);
    host.Shutdown();
    window.reset();
    engine::Console::Log("Corvane: stopped after " + std::to_string(ran) + " frames");
    // Releases the process-wide state in its reset order, before the static destructors run in theirs.
    engine::StaticReset::RunAll();
    return 0;
}
