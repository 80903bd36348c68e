/*
 * Builds the start-up pipeline in the constructor and runs it in Start. The constructor creates
 * the profiler, the loader collection and the progress, then registers the built-in loaders. Start
 * waits a frame and goes on to Load, which renews the feature service, appends that service's
 * loaders, sets the step total and awaits the whole collection. While that await is pending,
 * UpdateProgress has to be called from outside to pass on the frame number and refresh the shown
 * value. The feature service sits in a function-local static instead of in the sequence, so it
 * survives the sequence object.
 */
#include "startup/LoadingSequence.hpp"

#include "app/features/FeatureService.hpp"
#include "async/FireAndForget.hpp"
#include "async/Waits.hpp"
#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"
#include "engine/Time.hpp"
#include "model/Contexts.hpp"
#include "services/debug/CorvaneDebugOptionService.hpp"
#include "services/debug/DebugOptionsRegistry.hpp"
#include "services/profiling/PerformanceService.hpp"
#include "services/time/TimeService.hpp"
#include "startup/AppTrackingExtension.hpp"
#include "startup/LoadingProgress.hpp"
#include "startup/loaders/AllLoaders.hpp"

namespace corvane {

namespace {

// Waits for the active game (at most a few seconds' worth of frames, for a program without one), lets its
// initialisation finish, then runs the requested debug options.
async::Task<void> RunRequestedDebugOptions(Contexts& contexts) {
    // Captured by reference below, which holds because the counter lives in this coroutine's frame
    // for the whole wait. It grows only on checks that find no active game, so without one the
    // 301st check ends the wait and the requests still run.
    int frames = 0;
    co_await async::WaitUntil(
        [&contexts, &frames] { return contexts.app->activeGameEntity() != nullptr || ++frames > 300; });
    co_await async::WaitForFrame(1);
    DebugOptionsRegistry::Instance().RunRequested();
}

std::unique_ptr<FeatureService>& FeatureServiceHolder() {
    static std::unique_ptr<FeatureService> holder;
    return holder;
}

}  // namespace

// Null until the first Load has made a service, and again after the static reset has dropped it.
FeatureService* LoadingSequence::SharedFeatureService() { return FeatureServiceHolder().get(); }

LoadingSequence::LoadingSequence(Contexts& contexts, const AppData& appData)
    : contexts_(contexts), profiler_(std::make_shared<PerformanceService>()) {
    profiler_->StartWatch<LoadingSequence>();
    loaders_ = std::make_shared<LoaderCollection>(*profiler_);
    progress_ = std::make_shared<LoadingProgress>(contexts, appData.FirstLoadingScreen, appData.SplashScreenView,
                                                  TimeService::Instance());

    LoaderCollection& loaders = *loaders_;
    loaders.Emplace<DisableSplashScreenLoader>(contexts, *progress_);
    loaders.Emplace<GameSwitcherLoader>();
    loaders.Emplace<BlockRestrictedRegionsLoader>(contexts);
    loaders.Emplace<NewUserPptosLoader>(contexts);
    loaders.Emplace<ExistingUserPptosLoader>(contexts);
    loaders.Emplace<AttLoader>(contexts);
    loaders.Emplace<RemoteConfigLoader>(contexts);
    loaders.Emplace<CreateAppSystemsLoader>(contexts);
    loaders.Emplace<FirebaseLoader>();
    loaders.Emplace<FirebaseInstallationsLoader>();
    loaders.Emplace<AddressablesLoader>();
    loaders.Emplace<SaveMigrationLoader>();
    loaders.Emplace<ConfigLoader>(contexts, appData);
    loaders.Emplace<LocaleServiceLoader>(contexts);
    auto& initAppSystems = loaders.Emplace<InitAppSystemsLoader>(contexts);
    loaders.Emplace<CreateAdsLoader>();
    loaders.Emplace<PreWarmLoader>(contexts);
    loaders.Emplace<RevenueThresholdLoader>();
    loaders.Emplace<InitAdjustLoader>();
    loaders.Emplace<InitializeAnalyticsLoader>();
    loaders.Emplace<ShowForceUpdatePopupLoader>(contexts);
    loaders.Emplace<InitFacebookLoader>();
    loaders.Emplace<FacebookLoader>();
    loaders.Emplace<InitAdsLoader>();
    loaders.Emplace<StavoServicesLoader>();
    loaders.Emplace<RemoteConfigABTestingLoader>();
    loaders.Emplace<AttributionServiceLoader>();
    loaders.Emplace<StartAdjustLoader>();
    loaders.Emplace<StavoCrashReporterLoader>();
    loaders.Emplace<FirebaseModulesLoader>();
    loaders.Emplace<LtvServiceLoader>();
    loaders.Emplace<InitAppInstallLoader>();
    loaders.Emplace<InitTrackingLoader>();
    loaders.Emplace<InitFirstSessionLoader>();
    loaders.Emplace<InitThemesLoader>(contexts);
    loaders.Emplace<InitAudioLoader>(contexts);
    loaders.Emplace<InitLocalizationLoader>(contexts);
    loaders.Emplace<InitFirebaseMessagingLoader>();
    loaders.Emplace<InitNotificationsLoader>();
    loaders.Emplace<AggregatedRevenueLoader>();
    loaders.Emplace<SetDefaultAdsDisabledStrategyLoader>();
    loaders.Emplace<InitSessionServiceLoader>();
    loaders.Emplace<CheckNotificationsPermissionsLoader>();
    loaders.Emplace<ConversionValueServiceLoader>();

    // Subscribed before the collection's own handler, which it adds only when it starts the loader.
    LoadingProgress* progress = progress_.get();
    // The handler holds a bare pointer, so the progress must still exist whenever this loader can
    // finish; the bundle from Retain keeps the two together.
    initAppSystems.OnLoaderFinished.Subscribe([progress](Loader&) { progress->DestroyTempLoader(); });

    profiler_->StopWatch<LoadingSequence>();
}

LoadingSequence::~LoadingSequence() = default;

// The bundle is returned as a void pointer, yet the shared pointer remembers how to delete Parts.
// Members are destroyed in reverse order of declaration, so the loaders go first, then the
// progress, then the profiler; reordering the fields would change that.
std::shared_ptr<void> LoadingSequence::Retain() const {
    struct Parts {
        // Declared in destruction order: loaders first, then what they refer to.
        std::shared_ptr<PerformanceService> profiler;
        std::shared_ptr<LoadingProgress> progress;
        std::shared_ptr<LoaderCollection> loaders;
    };
    return std::make_shared<Parts>(Parts{profiler_, progress_, loaders_});
}

async::Task<void> LoadingSequence::Start() {
    AppTrackingExtension::StartLoadingTime();
    co_await async::WaitForFrame(1);
    co_await Load();
}

async::Task<void> LoadingSequence::Load() {
    // The features go last: services reset earlier may still refer to what the features own.
    engine::StaticReset::Register(
        "LoadingSequence.FeatureService", [] { FeatureServiceHolder().reset(); },
        engine::StaticReset::Phase::BeforeSceneLoad);
    // Destroys the previous service before the next one is constructed. With the assignment alone,
    // the new service would be built while the old one was still alive.
    FeatureServiceHolder().reset();
    FeatureServiceHolder() = std::make_unique<FeatureService>(*profiler_, ProgramTypes());
    FeatureService::Instance = FeatureServiceHolder().get();

    // Each loader is moved out of the service's list, so the collection owns it from here on. The
    // features' loaders follow all the built-in ones in the order of adding.
    for (std::unique_ptr<Loader>& loader : FeatureService::Instance->GetLoaders(contexts_))
        loaders_->Add(std::move(loader));
    loaders_->PrepareLoading<DisableSplashScreenLoader>(progress_.get());
    // Counted only after the features' loaders have been added, because the total is the divisor
    // of the progress value: taken earlier, it would be too small for the steps that follow.
    progress_->Init(static_cast<int>(loaders_->Count()));
    co_await loaders_->Load();

    CorvaneDebugOptionService::InstantiateOptions();
    profiler_->EndLoading();
    // Everything from the await down to here depends on the collection finishing; a load that
    // never completes leaves the debug options uninstantiated and the profiler's loading phase
    // open.
    engine::Console::Log("Loading finished.");
    // Options asked for on the command line run once everything is loaded and the game has started (its
    // features load the wallet the coin options use).
    if (!DebugOptionsRegistry::Instance().Requests().empty()) async::FireAndForget(RunRequestedDebugOptions(contexts_));
}

// The frame number goes to the loaders before the value is recomputed.
void LoadingSequence::UpdateProgress() {
    loaders_->SetFrame(engine::Time::frameCount());
    progress_->UpdateProgress();
}

void LoadingSequence::Stop() { loaders_->StopLoading(); }

}  // namespace corvane
