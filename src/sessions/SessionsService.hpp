#pragma once

#include <cstdint>

#include "engine/DateTime.hpp"
#include "events/Event.hpp"
#include "services/logging/LibraryLogger.hpp"

namespace corvane {

class AppPausedService;
class CorvaneService;
class FirebaseMessagingService;
class IBackendUserData;
class IFirstSessionService;
class IPlayerPrefs;
class ITimeService;
class ITracking;
class NotificationService;

// Counts and times the player's sessions: one starts with the app and again whenever it comes back from the
// background, and ends when it goes there. The counters survive runs; start and end are reported.
class SessionsService {
public:
    static constexpr const char* LastSessionKey = "Corvane.Session.LastSession";
    static constexpr const char* TotalSessionsKey = "Corvane.Session.TotalSessions";
    static constexpr const char* TotalSessionLengthKey = "Corvane.Session.TotalLength";
    static constexpr const char* TotalLengthFirstSessionKey = "Corvane.Session.TotalLengthFirstSession";
    static constexpr int SaveInterval = 1;

    SessionsService();
    ~SessionsService();
    SessionsService(const SessionsService&) = delete;
    SessionsService& operator=(const SessionsService&) = delete;

    void Init(ITimeService* timeService, AppPausedService* appPausedService, CorvaneService* corvaneService,
              FirebaseMessagingService* messaging, IPlayerPrefs* prefs, IFirstSessionService* firstSession,
              NotificationService* notifications, IBackendUserData* userData, ITracking* tracking);
    // One frame of play time; not called while the app is paused.
    void Update();
    void Deinit();
    void StartSession();
    void OnPauseChanged(bool paused);

    engine::DateTime SessionStartTime;
    engine::DateTime LastSessionStartTime;
    events::Event<> OnSessionStart;

    int32_t TotalSessions() const { return _totalSessions; }
    float TotalSessionLength() const { return static_cast<float>(_totalSessionLength); }
    float TotalSessionLengthFirstSession() const { return static_cast<float>(_totalSessionLengthFirstSession); }

private:
    void TotalSessions(int32_t value);
    void TotalSessionLength(double value);
    void TotalSessionLengthFirstSession(double value);
    bool IsFirstSession() const;

    LibraryLogger _logger;
    int32_t _totalSessions = 0;
    // Kept in double so that the sum keeps growing past hundreds of hours; stored as the float the keys hold.
    double _totalSessionLength = 0.0;
    double _totalSessionLengthFirstSession = 0.0;
    ITimeService* _time = nullptr;
    AppPausedService* _paused = nullptr;
    CorvaneService* _corvane = nullptr;
    FirebaseMessagingService* _messaging = nullptr;
    IPlayerPrefs* _prefs = nullptr;
    IFirstSessionService* _firstSession = nullptr;
    NotificationService* _notifications = nullptr;
    IBackendUserData* _userData = nullptr;
    ITracking* _tracking = nullptr;
    bool _subscribed = false;
};

}  // namespace corvane
