#pragma once

#include <functional>
#include <memory>

#include "app/IFirstSessionService.hpp"
#include "engine/DateTime.hpp"
#include "services/helpers/CurrentPlatformData.hpp"

namespace corvane {

class AdService;
class AppPausedService;
class AudioService;
class IPlayerPrefs;
class ITracking;
class LocalizationService;
class MainThreadDispatcher;
class SessionsService;
class ThemesService;

// The framework singleton: the shared services that start-up fills in one by one, the per-frame service
// step that runs before the app systems, and the shutdown order. Every member other than CurrentPlatform is
// absent (null, false or the zero date) until its loader has run.
//
// The framework services that need a shutdown call are handed over together with it (a de-initialiser),
// so that this class depends on none of them.
class CorvaneService : public IFirstSessionService {
public:
    using Deinitializer = std::function<void()>;

    // Created on first use; a static reset hook drops it.
    static CorvaneService& Instance();
    static void StaticReload();

    CorvaneService() = default;
    CorvaneService(const CorvaneService&) = delete;
    CorvaneService& operator=(const CorvaneService&) = delete;

    // Stores the preferences store, the pause state and the main-thread dispatcher (which the caller owns).
    void Init(IPlayerPrefs* playerPrefs, AppPausedService* appPausedService, MainThreadDispatcher* dispatcher);

    // The per-frame step: nothing while paused; otherwise one session frame (when the sessions exist), then
    // the actions queued for the main thread.
    void Update();
    // Shutdown, in this order: audio, themes, sessions, the preferences save, ads (each only when set).
    // Every step runs even when an earlier one throws; the first error is raised after the last step.
    void Deinit();

    CurrentPlatformData CurrentPlatform;

    MainThreadDispatcher* Dispatcher() const { return dispatcher_; }
    AppPausedService* GetAppPausedService() const { return appPausedService_; }
    void SetAppPausedService(AppPausedService* service) { appPausedService_ = service; }

    ThemesService* Themes() const { return themes_; }
    void Themes(ThemesService* service, Deinitializer deinit = {});
    AudioService* Audio() const { return audio_; }
    void Audio(AudioService* service, Deinitializer deinit = {});
    LocalizationService* Localization() const { return localization_; }
    void Localization(LocalizationService* service) { localization_ = service; }
    // The sessions take a frame step each Update (`frame`) and a de-initialisation at shutdown.
    SessionsService* GetSessionsService() const { return sessions_; }
    void SetSessionsService(SessionsService* service, std::function<void()> frame, Deinitializer deinit = {});
    // The analytics hub of this run, for the framework's own screens (null until the tracking exists).
    ITracking* GetTracking() const { return tracking_; }
    void SetTracking(ITracking* tracking) { tracking_ = tracking; }
    AdService* GetAdService() const { return adService_; }
    void SetAdService(AdService* service, Deinitializer deinit = {});

    const engine::DateTime& AppInstall() const { return appInstall_; }
    void AppInstall(const engine::DateTime& value) { appInstall_ = value; }

    bool IsFirstSession() const override { return isFirstSession_; }
    void IsFirstSession(bool value) { isFirstSession_ = value; }

private:
    IPlayerPrefs* playerPrefs_ = nullptr;
    AppPausedService* appPausedService_ = nullptr;
    MainThreadDispatcher* dispatcher_ = nullptr;
    ThemesService* themes_ = nullptr;
    Deinitializer themesDeinit_;
    AudioService* audio_ = nullptr;
    Deinitializer audioDeinit_;
    LocalizationService* localization_ = nullptr;
    SessionsService* sessions_ = nullptr;
    std::function<void()> sessionsFrame_;
    Deinitializer sessionsDeinit_;
    ITracking* tracking_ = nullptr;
    AdService* adService_ = nullptr;
    Deinitializer adDeinit_;
    engine::DateTime appInstall_{};
    bool isFirstSession_ = false;

    static std::unique_ptr<CorvaneService> instance_;
};

}  // namespace corvane
