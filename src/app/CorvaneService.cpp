/*
 * Keeps plain pointers to services owned elsewhere and drives them through a run: Init and the
 * setters fill them in, Update runs once a frame and Deinit at shutdown. A de-initialiser is
 * stored beside its service, and both must be set for that step to run.
 */
#include "app/CorvaneService.hpp"

#include <exception>

#include "app/AppPausedService.hpp"
#include "app/MainThreadDispatcher.hpp"
#include "engine/StaticReset.hpp"
#include "services/prefs/IPlayerPrefs.hpp"

namespace corvane {

std::unique_ptr<CorvaneService> CorvaneService::instance_;

CorvaneService& CorvaneService::Instance() {
    if (!instance_) {
        // Registered only when an instance is created, so the first use after a reset registers
        // the hook again.
        engine::StaticReset::Register("CorvaneService", [] { StaticReload(); });
        instance_ = std::make_unique<CorvaneService>();
    }
    return *instance_;
}

void CorvaneService::StaticReload() { instance_.reset(); }

void CorvaneService::Init(IPlayerPrefs* playerPrefs, AppPausedService* appPausedService,
                          MainThreadDispatcher* dispatcher) {
    playerPrefs_ = playerPrefs;
    appPausedService_ = appPausedService;
    dispatcher_ = dispatcher;
}

void CorvaneService::Update() {
    // Actions queued for the main thread wait as well while paused. Without a pause service the
    // app counts as running.
    if (appPausedService_ && appPausedService_->IsPaused()) return;
    if (sessions_ && sessionsFrame_) sessionsFrame_();
    if (dispatcher_) dispatcher_->Run();
}

void CorvaneService::Deinit() {
    // A step that throws does not keep the later ones from running: above all the preferences are saved
    // whatever an earlier step did. The first error is raised once every step has run.
    std::exception_ptr first;
    auto step = [&first](bool set, const std::function<void()>& run) {
        if (!set) return;
        try {
            run();
        } catch (...) {
            // Later errors are dropped: if audio and ads both throw, the audio error is the one
            // raised. Nothing is cleared here, so a second Deinit would run the steps again.
            if (!first) first = std::current_exception();
        }
    };
    step(audio_ && audioDeinit_, audioDeinit_);
    step(themes_ && themesDeinit_, themesDeinit_);
    step(sessions_ && sessionsDeinit_, sessionsDeinit_);
    step(playerPrefs_ != nullptr, [this] { playerPrefs_->Save(); });
    step(adService_ && adDeinit_, adDeinit_);
    if (first) std::rethrow_exception(first);
}

// Setting a service again replaces the stored de-initialiser without running it; the other setters
// that take one do the same.
void CorvaneService::Themes(ThemesService* service, Deinitializer deinit) {
    themes_ = service;
    themesDeinit_ = std::move(deinit);
}

void CorvaneService::Audio(AudioService* service, Deinitializer deinit) {
    audio_ = service;
    audioDeinit_ = std::move(deinit);
}

void CorvaneService::SetSessionsService(SessionsService* service, std::function<void()> frame, Deinitializer deinit) {
    sessions_ = service;
    sessionsFrame_ = std::move(frame);
    sessionsDeinit_ = std::move(deinit);
}

void CorvaneService::SetAdService(AdService* service, Deinitializer deinit) {
    adService_ = service;
    adDeinit_ = std::move(deinit);
}

}  // namespace corvane
