// The program's composition root: reads the command line into the options, checks the files it names,
// chooses the backend, plans the run, builds the first scene (the first loading screen, the splash screen, the
// entry object and the event system) and runs the frame host until the frame budget is spent, the automatic
// player is done, the game quits or, headless, an unhandled error (a failed loader, broken data) ends the run;
// then quits through the application's quit path and reports how the run ended in its exit code.
//
// Headless, the automatic player plays (on a stepped clock of 1/60 s per frame, so game time runs as fast as
// the machine allows) and prints one line per level. In a window a person plays, unless --autoplay is given;
// a window whose game could not start shows the error until it is closed.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppController.hpp"
#include "app/gameswitcher/GameSwitcherService.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/web/WebRequest.hpp"
#include "sdk/messaging/DynamicLinks.hpp"
#include "sdk/notifications/LocalNotificationCenter.hpp"
#include "sdk/firebase/FirebaseRemoteConfig.hpp"
#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/Screen.hpp"
#include "engine/StaticReset.hpp"
#include "sdk/bridge/RuntimeBridge.hpp"
#include "services/locale/LocaleService.hpp"
#include "engine/SystemLanguage.hpp"
#include "engine/Time.hpp"
#include "engine/backend/BackendFactory.hpp"
#include "engine/world/Sprite.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "idle/IdleAutoPlayer.hpp"
#include "puzzle/QorAssets.hpp"
#include "puzzle/ScriptableQorConfig.hpp"
#include "services/config/IChallengeConfig.hpp"
#include "puzzle/autoplay/AutoPlayer.hpp"
#include "puzzle/LevelImage.hpp"
#include "puzzle/challenges/ChallengeAutoPlayer.hpp"
#include "puzzle/challenges/ChallengeScreens.hpp"
#include "puzzle/challenges/ChallengeSolutions.hpp"
#include "puzzle/autoplay/PlayableLevelImage.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/debug/DebugOptions.hpp"
#include "services/debug/DebugOptionsRegistry.hpp"
#include "meta/chests/OpenChestPopupSystem.hpp"
#include "services/time/SteppedClockTimeProvider.hpp"
#include "services/time/TimeService.hpp"
#include "startup/AnalyticsSummary.hpp"
#include "consent/AutomaticConsent.hpp"
#include "startup/DataFolder.hpp"
#include "startup/loaders/CreateAdsLoader.hpp"
#include "ads/AdsRuntime.hpp"
#include "sdk/ads/AdPresenter.hpp"
#include "puzzle/previews/LevelPreviewCapture.hpp"
#include "startup/FirstScene.hpp"
#include "startup/InputPaths.hpp"
#include "startup/PreviewCaptureRun.hpp"
#include "startup/ProgramOptions.hpp"
#include "startup/RunPlan.hpp"
#include "startup/ScratchPrefs.hpp"
#include "startup/ScriptedPresses.hpp"
#include "startup/StartupErrorScreen.hpp"
#include "startup/UnhandledErrors.hpp"
#include "startup/loaders/CreateAppSystemsLoader.hpp"

namespace {

// Printed whatever --quiet says: why the run cannot go on.
void Fail(const std::string& reason) {
    std::fprintf(stderr, "corvane: %s\n", reason.c_str());
    std::fflush(stderr);
}

// The board on screen at the end of a run: its level, size, cells and moves left.
void LogBoard(corvane::Contexts& contexts) {
    corvane::GameContext& game = *contexts.game;
    if (!game.hasCurrentLevel()) return;
    int cells = 0, minX = 0, minY = 0, maxX = -1, maxY = -1;
    for (corvane::GameEntity* e : game.GetGroup(corvane::GameMatcher::QorGridCell()).GetEntities()) {
        const engine::Vector2Int at = e->qorGridCell().Value;
        if (cells++ == 0) {
            minX = maxX = at.x;
            minY = maxY = at.y;
        }
        minX = std::min(minX, at.x);
        maxX = std::max(maxX, at.x);
        minY = std::min(minY, at.y);
        maxY = std::max(maxY, at.y);
    }
    const int moves = game.hasQorPlayerMoves() ? game.qorPlayerMoves().Value : 0;
    engine::Console::Log("Corvane: board of level " + std::to_string(game.currentLevel().Value + 1) + ": " +
                         std::to_string(cells ? maxX - minX + 1 : 0) + "x" +
                         std::to_string(cells ? maxY - minY + 1 : 0) + ", " + std::to_string(cells) + " cells, " +
                         std::to_string(moves) + " moves");
}

// The lives as the run leaves them.
void LogLives(corvane::Contexts& contexts) {
    if (!contexts.game || !contexts.game->hasLife() || !contexts.config || !contexts.config->hasChallengeConfig() ||
        contexts.config->challengeConfig().value == nullptr)
        return;
    std::printf("Corvane: lives %d of %d\n", contexts.game->life().Value,
                contexts.config->challengeConfig().value->MaxLifeAmount());
    std::fflush(stdout);
}

void PrintResult(const corvane::LevelResult& result, bool withBoard) {
    std::printf("Corvane: %s\n", result.Line().c_str());
    if (withBoard) std::fputs(result.board.c_str(), stdout);
    std::fflush(stdout);
}

// The given level image and taps, checked against the shipped configuration before the game starts. Prints
// why and gives ExitFailure for an image or taps that cannot be played; ExitSuccess otherwise.
int PrepareLevel(const corvane::ProgramOptions& options, std::shared_ptr<engine::Sprite>& image,
                 std::optional<std::vector<engine::Vector2Int>>& taps) {
    taps = options.taps;
    try {
        const std::shared_ptr<corvane::ScriptableQorConfig> config =
            corvane::ScriptableQorConfig::LoadFile(corvane::QorAssets::QorConfigPath());
        image = corvane::PlayableLevelImage::Load(options.level);
        std::string problem = taps ? corvane::PlayableLevelImage::TapProblem(*image, *config, *taps) : std::string();
        if (problem.empty()) problem = corvane::PlayableLevelImage::Problem(*image, *config, taps ? &*taps : nullptr);
        if (!problem.empty()) {
            std::fprintf(stderr, "corvane: %s is refused: %s\n", options.level.c_str(), problem.c_str());
            return corvane::ExitFailure;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "corvane: %s\n", e.what());
        return corvane::ExitFailure;
    }
    return corvane::ExitSuccess;
}

// A given challenge image: it must show a board. Prints why and gives ExitFailure when it cannot be played.
int PrepareChallenge(const corvane::ProgramOptions& options, std::shared_ptr<engine::Sprite>& image) {
    try {
        const std::shared_ptr<corvane::ScriptableQorConfig> config =
            corvane::ScriptableQorConfig::LoadFile(corvane::QorAssets::QorConfigPath());
        image = corvane::PlayableLevelImage::Load(options.level);
        if (corvane::LevelImage::ReadChallenge(*image, *config).cells.empty()) {
            std::fprintf(stderr, "corvane: %s is refused: the challenge image has no board cell\n",
                         options.level.c_str());
            return corvane::ExitFailure;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "corvane: %s\n", e.what());
        return corvane::ExitFailure;
    }
    return corvane::ExitSuccess;
}

void PrintChallengeResult(const corvane::ChallengeResult& result, bool withBoard) {
    std::printf("Corvane: %s, %d coins, balance %d\n", result.Line().c_str(), result.coins, result.balance);
    if (withBoard) std::fputs(result.board.c_str(), stdout);
    std::fflush(stdout);
}

// Quiet: the engine's log lines stay unprinted except the program's own ("Corvane: ..."); warnings and errors
// still reach stderr.
std::size_t InstallQuietConsole() {
    engine::Console::SetEcho(false);
    return engine::Console::AddSink([](engine::LogChannel channel, std::string_view line) {
        if (channel == engine::LogChannel::Log) {
            if (line.rfind("Corvane: ", 0) == 0) std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
        } else {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        }
    });
}

// The debug panel of this build is the command line: when options are asked for, it creates the options
// object and fills the registry with it, and the requests run once loading has finished.
void InstallDebugOptions(const std::vector<std::string>& requests) {
    if (!requests.empty()) {
        auto debug = std::make_shared<corvane::DebugOptions>([](const std::string& game) {
            if (corvane::GameSwitcherService* switcher = corvane::GameSwitcherService::Instance())
                switcher->SwitchGame(game, {});
        });
        corvane::DebugOptions::SetCurrent(debug);
        debug->RegisterInto(corvane::DebugOptionsRegistry::Instance());
        corvane::OpenChestPopupSystem::RegisterDebugOptions();
    }
    for (const std::string& request : requests) corvane::DebugOptionsRegistry::Instance().AddRequest(request);
}

// The files the command line names, checked before anything reads them: one line naming the path and
// ExitFailure for one that cannot be used; ExitSuccess otherwise.
int CheckGivenPaths(const corvane::ProgramOptions& options) {
    if (!options.level.empty()) {
        if (const std::string problem = corvane::InputPaths::ReadableFileProblem(options.level); !problem.empty()) {
            Fail("--level " + problem);
            return corvane::ExitFailure;
        }
    }
    if (!options.prefs.empty()) {
        if (const std::string problem = corvane::InputPaths::StoreFileProblem(options.prefs); !problem.empty()) {
            Fail("--prefs " + problem);
            return corvane::ExitFailure;
        }
    }
    return corvane::ExitSuccess;
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    corvane::ProgramOptions options;
    try {
        options = corvane::ProgramOptions::Parse(argc, argv);
    } catch (const corvane::CommandLineError& e) {
        std::fprintf(stderr, "corvane: %s\n%s", e.what(), corvane::ProgramOptions::Usage().c_str());
        return e.exitCode();
    }
    if (options.help) {
        std::fputs(corvane::ProgramOptions::Usage().c_str(), stdout);
        return corvane::ExitSuccess;
    }
    if (const int refused = CheckGivenPaths(options); refused != corvane::ExitSuccess) return refused;

    corvane::AppController::RegisterStaticResetHooks();
    engine::StaticReset::RunAll();
    const std::size_t quietSink = options.quiet ? InstallQuietConsole() : 0;
    const std::string data = corvane::DataFolder::Find(options.data, argv[0]);
    engine::Application::SetDataPath(data);
    // The device's language: as given, else the desktop's locale.
    engine::Application::SetSystemLanguage(options.language.empty() ? std::string(engine::SystemLanguages::Name(
                                                                          engine::SystemLanguages::FromEnvironment()))
                                                                    : options.language);
    if (options.safeArea) engine::Screen::SetInsets(options.safeArea->first, options.safeArea->second);
    corvane::CreateAdsLoader::ProviderOverride() = options.ads;

    std::shared_ptr<engine::Sprite> levelImage;
    std::optional<std::vector<engine::Vector2Int>> taps;
    // A challenge image of the shipped list is played as that challenge; another one with --challenge as the
    // first challenge.
    int challengeIndex = -1;
    std::shared_ptr<engine::Sprite> challengeImage;
    std::vector<std::vector<corvane::ChallengeTap>> solutions;
    try {
        solutions = corvane::ChallengeSolutions::Load(corvane::QorAssets::QorConfigPath());
        if (!options.level.empty())
            challengeIndex = corvane::ChallengeSolutions::IndexOf(corvane::QorAssets::QorConfigPath(), options.level);
    } catch (const std::exception& e) {
        if (!options.level.empty() || options.challenges >= 0) {
            std::fprintf(stderr, "corvane: %s\n", e.what());
            return corvane::ExitFailure;
        }
    }
    const bool playChallenge = !options.level.empty() && (options.challenge || challengeIndex >= 0);
    if (playChallenge) {
        if (options.taps) {
            Fail("--taps of a challenge are moves \"x,y,c ...\"");
            return corvane::ExitFailure;
        }
        if (challengeIndex < 0) {
            if (const int refused = PrepareChallenge(options, challengeImage); refused != 0) return refused;
            challengeIndex = 0;
        }
    } else if (!options.level.empty()) {
        if (options.challengeTaps) {
            Fail("--taps \"x,y,c ...\" are the moves of a challenge; give --challenge for this image");
            return corvane::ExitFailure;
        }
        if (const int refused = PrepareLevel(options, levelImage, taps); refused != 0) return refused;
    }

    std::string backendFailure;
    std::unique_ptr<engine::Backend> backend =
        engine::BackendFactory::Create(corvane::BackendRequestFor(options), &backendFailure);
    if (!backend) {
        Fail(backendFailure);
        return corvane::ExitFailure;
    }
    const corvane::RunPlan plan = corvane::PlanRun(options, backend->HasWindow());
    // In a window the ads are overlays a person closes or watches to the end.
    sdk::AdPresenter::SetWindowed(plan.window);
    if (!plan.refusal.empty()) {
        Fail(plan.refusal);
        return corvane::ExitFailure;
    }
    if (plan.capturePreviews) {
        std::string unwritable;
        if (!corvane::PreviewCaptureRun::Writable(data, unwritable)) {
            Fail(unwritable);
            return corvane::ExitFailure;
        }
        if (!Qor::LevelPreviewCapture::FitsScreen(engine::Screen::width(), engine::Screen::height())) {
            Fail("--capture-previews needs a portrait screen no wider than 0.9 of its height");
            return corvane::ExitFailure;
        }
    }
    std::unique_ptr<corvane::ScratchPrefs> scratch;
    if (plan.scratchPrefs) {
        scratch = std::make_unique<corvane::ScratchPrefs>();
        engine::PlayerPrefsStore::SetPath(scratch->file());
    } else if (!plan.prefs.empty()) {
        engine::PlayerPrefsStore::SetPath(plan.prefs);
    }
    // Scheduled notifications outlive the process beside the preferences store, as the device keeps them.
    sdk::LocalNotificationCenter::KeepBesidePreferences();
    InstallDebugOptions(options.debugOptions);
    if (!options.remoteConfig.empty()) sdk::FirebaseRemoteConfig::SetSource(options.remoteConfig);
    if (options.offline) engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // The desktop form of a link that opened the app: it waits in the links library for the game's handler.
    if (!options.deepLink.empty()) sdk::DynamicLinks::Receive(options.deepLink);
    // The label's first batch load fails as a download without network does, once.
    if (!options.failPrewarm.empty())
        engine::Addressables::SetFailure(options.failPrewarm, engine::Addressables::FailureKind::Remote, 1);
    // The device's country as the locale plug-in reports it.
    if (!options.country.empty())
        sdk::RuntimeBridge::SetAnswer(corvane::LocaleService::LocaleClassName, "getCountry", options.country);

    auto catalogs = std::make_shared<corvane::AddressableAssetsCatalogCollection>();
    const std::string catalogsFile =
        (std::filesystem::path(data) / "catalogs" / "AddressableAssetsCatalogCollection.json").string();
    // The error that stops start-up; headless the run ends on it, a window shows it until it is closed.
    std::string error;
    std::string reason;
    if (!catalogs->Load(catalogsFile, &reason)) {
        // The reason names the member at fault when the file is there but holds the wrong form.
        error = "the asset catalogs '" + catalogsFile + "' could not be read (see --data): " + reason;
        if (!plan.window || plan.capturePreviews) {
            Fail(error);
            return corvane::ExitFailure;
        }
    }
    // The challenge button opens the list screen in place of the grouped one.
    if (options.challengeList) corvane::ChallengeScreens::UseListScreen(*catalogs);

    auto& host = engine::FrameHost::Instance();
    if (!plan.screenshot.empty() && plan.screenshotFrame > 0)
        backend->RequestScreenshot(plan.screenshot, plan.screenshotFrame);
    // A window runs paced on the real clock until it is closed (or the budget is spent). Headless frames run
    // on a stepped clock of 1/60 s each, as fast as they compute.
    // The preview capture runs as fast as its frames compute, on the stepped clock.
    if (plan.window && !plan.capturePreviews) {
        host.SetClock(engine::FrameHost::Clock::Real, /*paced=*/true);
    } else {
        host.SetClock(engine::FrameHost::Clock::Stepped);
        host.SetStepSeconds(1.0 / 60.0);
        // Stepped frames run far faster than a network answers: while requests are in flight each frame
        // waits a little for them (returning as soon as one has news), so a headless run sees their answers.
        host.AddInputHook([] { engine::WebRequest::WaitForActivity(5); });
    }
    // The game's clock: headless it follows the stepped frames from the real time at start; --clock-offset
    // moves it on or back, in a window too.
    if (!plan.window || options.clockOffset != 0)
        corvane::TimeService::SetInstance(
            std::make_shared<corvane::TimeService>(std::make_shared<corvane::SteppedClockTimeProvider>(
                static_cast<double>(options.clockOffset), !plan.window)));

    // Reports the frame and the time at which loading ends.
    corvane::ScriptedPresses* presses = nullptr;
    const std::size_t loadingSink =
        engine::Console::AddSink([started, &presses](engine::LogChannel channel, std::string_view line) {
            if (channel != engine::LogChannel::Log) return;
            // A popup that holds start-up (update, no internet) takes the scripted presses before loading ends.
            if (line.starts_with("Corvane: start-up popup")) {
                if (presses) presses->Begin();
                return;
            }
            if (line != "Loading finished.") return;
            if (presses) presses->Begin();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            std::printf("Corvane: loading finished in frame %d, %.1f ms after start\n", engine::Time::frameCount(), ms);
        });
    auto errors = std::make_unique<corvane::UnhandledErrors>();

    corvane::AppController* entry = nullptr;
    corvane::AutoPlayer* player = nullptr;
    corvane::IdleAutoPlayer* idlePlayer = nullptr;
    corvane::ChallengeAutoPlayer* challengePlayer = nullptr;
    if (error.empty()) {
        entry = &corvane::FirstScene::Build(catalogs);
        if (plan.autoplay) {
            engine::GameObject* helper = engine::GameObject::Create("AutoPlayer");
            engine::Object::DontDestroyOnLoad(helper);
            corvane::AutoPlayer::Options playerOptions;
            playerOptions.maxLevels = playChallenge ? 0 : plan.maxLevels;
            playerOptions.taps = taps;
            playerOptions.level = levelImage;
            const bool withBoard = plan.singleLevel;
            playerOptions.onResult = [withBoard](const corvane::LevelResult& result) {
                PrintResult(result, withBoard);
            };
            playerOptions.onPress = [](const std::string& button, const std::string& popup) {
                std::printf("Corvane: pressed %s on %s\n", button.c_str(), popup.c_str());
            };
            player = &helper->AddComponent<corvane::AutoPlayer>(std::move(playerOptions));
            if (plan.idleSeconds >= 0) {
                corvane::IdleAutoPlayer::Options idleOptions;
                idleOptions.seconds = plan.idleSeconds;
                corvane::AutoPlayer* levels = player;
                idleOptions.canStart = [levels] { return levels->state() == corvane::AutoPlayer::State::Done; };
                // The idle world's picture: the frame drawn as the play ends, before the world closes.
                if (!plan.screenshot.empty() && plan.screenshotFrame == 0)
                    idleOptions.onLastFrame = [&backend, &plan] { backend->RequestScreenshot(plan.screenshot, 1); };
                idlePlayer = &helper->AddComponent<corvane::IdleAutoPlayer>(std::move(idleOptions));
            }
            if (playChallenge || plan.challenges > 0) {
                corvane::ChallengeAutoPlayer::Options challengeOptions;
                if (playChallenge) {
                    challengeOptions.challenges = {challengeIndex};
                    challengeOptions.image = challengeImage;
                    challengeOptions.taps = options.challengeTaps;
                } else {
                    for (int n = 0; n < plan.challenges; ++n) challengeOptions.challenges.push_back(n);
                    challengeOptions.unlockWithCoins = true;
                }
                challengeOptions.solution = [solutions, hasImage = challengeImage != nullptr](int n) {
                    if (hasImage || n < 0 || static_cast<std::size_t>(n) >= solutions.size())
                        return std::vector<corvane::ChallengeTap>();
                    return solutions[static_cast<std::size_t>(n)];
                };
                corvane::AutoPlayer* levels = player;
                corvane::IdleAutoPlayer* idle = idlePlayer;
                challengeOptions.canStart = [levels, idle] {
                    if (idle) return idle->state() == corvane::IdleAutoPlayer::State::Done;
                    return levels->state() == corvane::AutoPlayer::State::Done;
                };
                challengeOptions.onResult = [playChallenge](const corvane::ChallengeResult& result) {
                    PrintChallengeResult(result, playChallenge);
                };
                challengeOptions.onSkip = [](const std::string& line) { std::printf("Corvane: %s\n", line.c_str()); };
                challengePlayer = &helper->AddComponent<corvane::ChallengeAutoPlayer>(std::move(challengeOptions));
            }
        }
    }

    corvane::PreviewCaptureRun* captureRun = nullptr;
    if (plan.capturePreviews && error.empty()) {
        engine::GameObject* capturing = engine::GameObject::Create("PreviewCaptureRun");
        engine::Object::DontDestroyOnLoad(capturing);
        captureRun = &capturing->AddComponent<corvane::PreviewCaptureRun>();
        captureRun->folder = data;
    }
    if (!plan.presses.empty()) {
        engine::GameObject* pressing = engine::GameObject::Create("ScriptedPresses");
        engine::Object::DontDestroyOnLoad(pressing);
        presses = &pressing->AddComponent<corvane::ScriptedPresses>();
        presses->Steps = plan.presses;
    }
    // The start-up privacy popups: answered for a run without a person, left to the person in a window.
    using corvane::AutomaticConsent;
    const AutomaticConsent::Answer consent =
        options.consent.empty()
            ? (plan.window && !plan.capturePreviews ? AutomaticConsent::Answer::None : AutomaticConsent::Answer::Accept)
            : *AutomaticConsent::Parse(options.consent);
    AutomaticConsent::Mode(consent);
    // Unanswered, the first privacy popup holds loading back: the scripted presses start there instead.
    if (consent == AutomaticConsent::Answer::None)
        AutomaticConsent::SetShownListener([&presses](const std::string&) {
            if (presses) presses->Begin();
        });

    engine::Console::Log(plan.startLine);
    // Frame by frame: headless, an unhandled error ends the run after its frame; in a window the error is
    // shown from the next frame on and the window stays until it is closed.
    int ran = 0;
    bool errorShown = false;
    while (!host.HasQuit() && (plan.frameBudget < 0 || ran < plan.frameBudget) &&
           !(captureRun && captureRun->finished()) &&
           !(challengePlayer ? challengePlayer->state() == corvane::ChallengeAutoPlayer::State::Done
             : idlePlayer    ? idlePlayer->state() == corvane::IdleAutoPlayer::State::Done
                             : player && player->state() == corvane::AutoPlayer::State::Done)) {
        if (!error.empty() && !errorShown) {
            corvane::StartupErrorScreen::Show(error);
            errorShown = true;
        }
        const int step = host.Run(1);
        if (step == 0) break;  // paused on the stepped clock: nothing would ever move
        ran += step;
        if (error.empty() && errors->Any()) {
            error = errors->First();
            if (!plan.window || plan.capturePreviews) break;
        }
    }
    int exitCode = corvane::ExitSuccess;
    if (!error.empty()) {
        Fail(error);
        exitCode = corvane::ExitFailure;
    } else if (captureRun != nullptr) {
        if (!captureRun->finished()) {
            Fail("the preview capture did not end within " + std::to_string(ran) + " frames");
            exitCode = corvane::ExitUnfinished;
        } else if (!captureRun->succeeded()) {
            Fail("the preview capture failed: " + captureRun->error());
            exitCode = corvane::ExitFailure;
        } else {
            std::printf("Corvane: previews written to %s%s and %s%s\n", data.c_str(),
                        Qor::LevelPreviewCapture::PreviewsFile, data.c_str(),
                        Qor::LevelPreviewCapture::BonusPreviewsFile);
        }
    } else if (const std::string* waiting = presses ? presses->Waiting() : nullptr) {
        // A typing step names its field only: the text to type may be personal (an e-mail address).
        const std::string name = waiting->substr(0, waiting->find('='));
        std::printf("Corvane: nothing named %s to press\n", name.empty() ? "back" : name.c_str());
        exitCode = corvane::ExitNothingToPress;
    } else if (challengePlayer != nullptr && playChallenge) {
        if (challengePlayer->results().empty()) {
            Fail("the challenge did not end within " + std::to_string(ran) + " frames");
            exitCode = corvane::ExitUnfinished;
        }
    } else if (!plan.screenshot.empty() && plan.screenshotFrame == 0 && !(idlePlayer && idlePlayer->played())) {
        Fail("the idle world was not played, so no screenshot of it was written to '" + plan.screenshot + "'");
        exitCode = corvane::ExitUnfinished;
    } else if (player != nullptr) {
        if (player->failed()) {
            exitCode = corvane::ExitUnfinished;
        } else if (plan.singleLevel && player->results().empty()) {
            Fail("the level did not end within " + std::to_string(ran) + " frames");
            exitCode = corvane::ExitUnfinished;
        }
    }
    LogBoard(corvane::Contexts::sharedInstance());
    const corvane::AdsRuntime* ads = corvane::AdsRuntime::Current();
    engine::Console::Log("Corvane: ads: " + (ads ? ads->Summary() : std::string("sdk not started, 0 loads, 0 shows")));
    corvane::AppEntity* active = corvane::Contexts::sharedInstance().app->activeGameEntity();
    engine::Console::Log(std::string("Corvane: active game: ") +
                         (active && active->hasGame() ? active->game().GameName : std::string("none")));
    // The preferences are in use once the app systems exist (the framework service holds them from then on).
    const bool prefsInUse = entry && entry->CreateAppSystems() && entry->CreateAppSystems()->IsLoaded();
    LogLives(corvane::Contexts::sharedInstance());
    if (!host.HasQuit()) host.RequestQuit();
    engine::Console::RemoveSink(loadingSink);
    host.Shutdown();
    // A shutdown step that threw (the later steps and the saves still ran) fails the run too.
    if (error.empty() && errors->Any()) {
        error = errors->First();
        Fail(error);
        exitCode = corvane::ExitFailure;
    }
    // The quit path saved the preferences last: a run whose last save failed has lost what it could not write.
    if (error.empty() && prefsInUse && engine::PlayerPrefsStore::Instance().LastSaveFailed()) {
        Fail("the preferences could not be saved to '" + engine::PlayerPrefsStore::Instance().Path().string() + "'");
        if (exitCode == corvane::ExitSuccess) exitCode = corvane::ExitFailure;
    }
    errors.reset();
    // A screenshot asked for that could not be read back or written fails the run (the file was left alone).
    if (!plan.screenshot.empty() && backend->ScreenshotFailed() && exitCode == corvane::ExitSuccess) {
        Fail("the screenshot could not be written to '" + plan.screenshot + "'");
        exitCode = corvane::ExitFailure;
    }
    backend.reset();
    engine::Console::Log("Corvane: " + corvane::AnalyticsSummary::Line());
    engine::Console::Log("Corvane: " + corvane::AnalyticsSummary::OutsideLine());
    engine::Console::Log("Corvane: stopped after " + std::to_string(ran) + " frames");
    if (options.quiet) engine::Console::RemoveSink(quietSink);
    // Releases the process-wide state in its reset order, before the static destructors run in theirs.
    engine::StaticReset::RunAll();
    return exitCode;
}
