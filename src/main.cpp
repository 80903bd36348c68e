// The game's entry point: parses the command line, prepares the engine, builds the first scene (the first
// loading screen, the splash screen, the entry object and the event system) and runs the frame host until the
// frame budget is spent, the automatic player is done or the game quits, then quits through the
// application's quit path.
//
// Headless, the automatic player plays (on a stepped clock of 1/60 s per frame, so game time runs as fast as
// the machine allows) and prints one line per level. In a window a person plays, unless --autoplay is given.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "app/AppController.hpp"
#include "app/gameswitcher/GameSwitcherService.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"
#include "engine/Time.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"
#include "engine/world/Sprite.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "puzzle/QorAssets.hpp"
#include "puzzle/ScriptableQorConfig.hpp"
#include "puzzle/autoplay/AutoPlayer.hpp"
#include "puzzle/autoplay/LevelContinueStandIn.hpp"
#include "puzzle/autoplay/PlayableLevelImage.hpp"
#include "puzzle/autoplay/TapList.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/debug/DebugOptions.hpp"
#include "services/debug/DebugOptionsRegistry.hpp"
#include "startup/FirstScene.hpp"

namespace {

struct Options {
    int frames = 300;        // headless runs stop after this many frames
    bool framesGiven = false;
    bool headless = false;   // also headless when no display can be opened
    std::string screenshot;  // with a window: write frame N (--frames) to this PNG and quit
    std::string prefs;
    std::string data;
    std::vector<std::string> debugOptions;
    bool autoplay = false;   // the automatic player in a window too
    int levels = -1;         // the automatic player stops after this many levels
    std::string level;       // play this image as the only level
    std::string taps;        // with --level: these taps instead of the solution cells
    bool tapsGiven = false;
    bool quiet = false;      // only the program's own lines, warnings and errors
};

// Frames that one level may take at most on the automatic player's clock (ten minutes of game time), so that
// a run bounded by levels always ends.
constexpr int FramesPerLevelAtMost = 60 * 600;

void usage() {
    std::fprintf(stderr,
                 "usage: corvane [--headless] [--frames N] [--screenshot FILE] [--prefs FILE] [--data DIR] "
                 "[--debug-option NAME[=VALUE]]... [--autoplay] [--levels N] [--level FILE.png [--taps \"x,y ...\"]] [--quiet]\n");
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
        } else if (arg == "--frames" || arg == "--levels") {
            const char* text = value(arg);
            if (!text) return false;
            std::string_view s = text;
            int number = 0;
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), number);
            if (ec != std::errc() || end != s.data() + s.size() || number < 0) {
                std::fprintf(stderr, "corvane: %.*s needs a whole number, not '%s'\n", static_cast<int>(arg.size()),
                             arg.data(), text);
                return false;
            }
            if (arg == "--frames") {
                options.frames = number;
                options.framesGiven = true;
            } else {
                options.levels = number;
            }
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--level") {
            const char* text = value(arg);
            if (!text) return false;
            options.level = text;
        } else if (arg == "--taps") {
            const char* text = value(arg);
            if (!text) return false;
            options.taps = text;
            options.tapsGiven = true;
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
    if (options.tapsGiven && options.level.empty()) {
        std::fprintf(stderr, "corvane: --taps needs --level: the taps belong to one given level image\n");
        return false;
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

// A preferences store of the run's own, for runs that play a given image: trying an image never touches the
// player's progress. Removed when the run ends.
class ScratchPrefs {
public:
    ScratchPrefs() {
        folder_ = std::filesystem::temp_directory_path() / ("corvane-level-" + std::to_string(::getpid()));
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        std::filesystem::create_directories(folder_, ignored);
    }
    ~ScratchPrefs() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ScratchPrefs(const ScratchPrefs&) = delete;
    ScratchPrefs& operator=(const ScratchPrefs&) = delete;
    std::filesystem::path file() const { return folder_ / "prefs.db"; }

private:
    std::filesystem::path folder_;
};

void PrintResult(const corvane::LevelResult& result, bool withBoard) {
    std::printf("Corvane: %s\n", result.Line().c_str());
    if (withBoard) std::fputs(result.board.c_str(), stdout);
    std::fflush(stdout);
}

// The given level image and taps, checked against the shipped configuration before the game starts. Prints
// why and gives the exit code (2 for taps that are not a tap list, 1 for an image or taps that cannot be
// played) when they are refused; 0 otherwise.
int PrepareLevel(const Options& options, std::shared_ptr<engine::Sprite>& image,
                 std::optional<std::vector<engine::Vector2Int>>& taps) {
    if (options.tapsGiven) {
        try {
            taps = corvane::TapList::Parse(options.taps);
        } catch (const std::invalid_argument& e) {
            std::fprintf(stderr, "corvane: --taps: %s\n", e.what());
            return 2;
        }
    }
    try {
        const std::shared_ptr<corvane::ScriptableQorConfig> config =
            corvane::ScriptableQorConfig::LoadFile(corvane::QorAssets::QorConfigPath());
        image = corvane::PlayableLevelImage::Load(options.level);
        std::string problem = taps ? corvane::PlayableLevelImage::TapProblem(*image, *config, *taps) : std::string();
        if (problem.empty()) problem = corvane::PlayableLevelImage::Problem(*image, *config, taps ? &*taps : nullptr);
        if (!problem.empty()) {
            std::fprintf(stderr, "corvane: %s is refused: %s\n", options.level.c_str(), problem.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "corvane: %s\n", e.what());
        return 1;
    }
    return 0;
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
    // Quiet: the engine's log lines stay unprinted except the program's own ("Corvane: ..."); warnings and
    // errors still reach stderr.
    std::size_t quietSink = 0;
    if (options.quiet) {
        engine::Console::SetEcho(false);
        quietSink = engine::Console::AddSink([](engine::LogChannel channel, std::string_view line) {
            if (channel == engine::LogChannel::Log) {
                if (line.rfind("Corvane: ", 0) == 0) std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
            } else {
                std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
            }
        });
    }
    const std::string data = FindDataFolder(options, argv[0]);
    engine::Application::SetDataPath(data);

    const bool singleLevel = !options.level.empty();
    std::shared_ptr<engine::Sprite> levelImage;
    std::optional<std::vector<engine::Vector2Int>> taps;
    if (singleLevel) {
        if (const int refused = PrepareLevel(options, levelImage, taps); refused != 0) return refused;
    }
    std::unique_ptr<ScratchPrefs> scratch;
    if (!options.prefs.empty()) {
        engine::PlayerPrefsStore::SetPath(options.prefs);
    } else if (singleLevel) {
        scratch = std::make_unique<ScratchPrefs>();
        engine::PlayerPrefsStore::SetPath(scratch->file());
    }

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
    // The automatic player plays headless, for a given image or a number of levels, and when asked for.
    const bool autoplay = !window || options.autoplay || singleLevel || options.levels >= 0;
    const bool levelBound = singleLevel || options.levels >= 0;
    // A window runs paced on the real clock until it is closed (or --frames are spent). Headless frames run
    // on a stepped clock of 1/60 s each, as fast as they compute.
    if (window) {
        host.SetClock(engine::FrameHost::Clock::Real, /*paced=*/true);
    } else {
        host.SetClock(engine::FrameHost::Clock::Stepped);
        host.SetStepSeconds(1.0 / 60.0);
    }
    int frameBudget = options.frames + (options.screenshot.empty() ? 0 : 1);
    if (!options.framesGiven && window) frameBudget = -1;
    if (!options.framesGiven && !window && levelBound) {
        const long long bound = static_cast<long long>(FramesPerLevelAtMost) * std::max(1, singleLevel ? 1 : options.levels);
        frameBudget = static_cast<int>(std::min<long long>(bound, std::numeric_limits<int>::max()));
    }

    // Reports the frame and the time at which loading ends.
    const std::size_t loadingSink = engine::Console::AddSink([started](engine::LogChannel channel, std::string_view line) {
        if (channel != engine::LogChannel::Log || line != "Loading finished.") return;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        std::printf("Corvane: loading finished in frame %d, %.1f ms after start\n", engine::Time::frameCount(), ms);
    });

    corvane::FirstScene::Build(catalogs);
    corvane::AutoPlayer* player = nullptr;
    engine::GameObject* helper = engine::GameObject::Create(autoplay ? "AutoPlayer" : "LevelContinueStandIn");
    engine::Object::DontDestroyOnLoad(helper);
    if (autoplay) {
        corvane::AutoPlayer::Options playerOptions;
        playerOptions.maxLevels = singleLevel ? 1 : options.levels;
        playerOptions.taps = taps;
        playerOptions.level = levelImage;
        playerOptions.onResult = [singleLevel](const corvane::LevelResult& result) { PrintResult(result, singleLevel); };
        player = &helper->AddComponent<corvane::AutoPlayer>(std::move(playerOptions));
    } else {
        helper->AddComponent<corvane::LevelContinueStandIn>();
    }

    std::string start = window ? "Corvane: starting in a window" : "Corvane: starting headless";
    if (autoplay) {
        start += ", the automatic player plays ";
        start += singleLevel ? "the level " + options.level
                 : options.levels >= 0 ? std::to_string(options.levels) + " levels"
                                       : "for " + std::to_string(options.frames) + " frames";
    } else if (!window) {
        start += " for " + std::to_string(options.frames) + " frames";
    }
    engine::Console::Log(start);
    int ran = 0;
    if (player == nullptr) {
        ran = host.Run(frameBudget);
    } else {
        while (!host.HasQuit() && (frameBudget < 0 || ran < frameBudget) &&
               player->state() != corvane::AutoPlayer::State::Done) {
            const int step = host.Run(1);
            if (step == 0) break;  // paused on the stepped clock: nothing would ever move
            ran += step;
        }
    }
    int exitCode = 0;
    if (player != nullptr) {
        if (player->failed()) {
            exitCode = 3;
        } else if (singleLevel && player->results().empty()) {
            std::fprintf(stderr, "corvane: the level did not end within %d frames\n", ran);
            exitCode = 3;
        }
    }
    LogBoard(corvane::Contexts::sharedInstance());
    corvane::AppEntity* active = corvane::Contexts::sharedInstance().app->activeGameEntity();
    engine::Console::Log(std::string("Corvane: active game: ") +
                         (active && active->hasGame() ? active->game().GameName : std::string("none")));
    if (!host.HasQuit()) host.RequestQuit();
    engine::Console::RemoveSink(loadingSink);
    host.Shutdown();
    window.reset();
    engine::Console::Log("Corvane: stopped after " + std::to_string(ran) + " frames");
    if (options.quiet) engine::Console::RemoveSink(quietSink);
    // Releases the process-wide state in its reset order, before the static destructors run in theirs.
    engine::StaticReset::RunAll();
    return exitCode;
}
