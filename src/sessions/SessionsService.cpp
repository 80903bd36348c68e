/*
 * Counts sessions and the time spent in them, and reports their starts and ends. Init restores the
 * stored values, subscribes to pause changes and starts a session; Update then adds frame time, a
 * pause reports an end and a resume starts another session. The count and total length live in the
 * user data, the last start and first-session length in the prefs. Init must come first, because
 * the setters and StartSession use the pointers it stores without a check.
 */
#include "sessions/SessionsService.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "analytics/tracking/SessionTrackingExtension.hpp"
#include "app/AppPausedService.hpp"
#include "app/CorvaneService.hpp"
#include "services/logging/LogText.hpp"
#include "services/prefs/IPlayerPrefs.hpp"
#include "services/time/ITimeService.hpp"
#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

namespace {

// Ticks of a stored start; text that is no decimal tick count is read as 0.
int64_t ParseTicks(const std::string& text, bool& ok) {
    int64_t ticks = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // Parsing stops at the first character that is no digit, so the end is compared as well: "12a"
    // yields 12 but is refused. The range check keeps a DateTime from being built on impossible
    // ticks.
    ok = ec == std::errc() && end == text.data() + text.size() && !text.empty() &&
         ticks >= engine::DateTime::MinTicks && ticks <= engine::DateTime::MaxTicks;
    return ok ? ticks : 0;
}

// Capped first, because casting a double beyond the float range is undefined behaviour.
float Stored(double value) {
    return value > std::numeric_limits<float>::max() ? std::numeric_limits<float>::max() : static_cast<float>(value);
}

}  // namespace

SessionsService::SessionsService() : _logger(LibraryLogger::For<SessionsService>()) {}

SessionsService::~SessionsService() {
    // Covers an owner that did not call Deinit; the pause service must then still exist.
    if (_subscribed && _paused) _paused->PauseChanged.Unsubscribe(this);
}

bool SessionsService::IsFirstSession() const { return _firstSession && _firstSession->IsFirstSession(); }

void SessionsService::Init(ITimeService* timeService, AppPausedService* appPausedService,
                           CorvaneService* corvaneService, FirebaseMessagingService* messaging, IPlayerPrefs* prefs,
                           IFirstSessionService* firstSession, NotificationService* notifications,
                           IBackendUserData* userData, ITracking* tracking) {
    _time = timeService;
    _paused = appPausedService;
    _corvane = corvaneService;
    _messaging = messaging;
    _prefs = prefs;
    _firstSession = firstSession;
    _notifications = notifications;
    _userData = userData;
    _tracking = tracking;

    const std::string stored = _prefs->GetString(LastSessionKey, "0");
    bool ok = true;
    const int64_t ticks = ParseTicks(stored, ok);
    if (!ok)
        _logger.Error("Unreadable " + std::string(LastSessionKey) + " '" + LogText::Escape(stored) + "' is read as 0");
    // Held here only until StartSession moves it to LastSessionStartTime and puts the current time
    // in its place.
    SessionStartTime = engine::DateTime(ticks);

    if (_paused) {
        _paused->PauseChanged.Subscribe(this, [this](bool paused) { OnPauseChanged(paused); });
        _subscribed = true;
    }

    // The totals are restored before StartSession, which adds to the count: a stored 4 becomes 5.
    // Each setter also writes the loaded value straight back.
    TotalSessions(_userData->GetInt(TotalSessionsKey));
    TotalSessionLengthFirstSession(_prefs->GetFloat(TotalLengthFirstSessionKey, 0.0f));
    TotalSessionLength(_userData->GetFloat(TotalSessionLengthKey));

    if (_tracking) SessionTrackingExtension::TrackSessionStart(*_tracking, _messaging, _notifications);
    StartSession();
}

void SessionsService::TotalSessions(int32_t value) {
    _totalSessions = value;
    _userData->SetInt(TotalSessionsKey, value, false);
}

void SessionsService::TotalSessionLength(double value) {
    _totalSessionLength = value;
    _userData->SetFloat(TotalSessionLengthKey, Stored(value), false);
}

void SessionsService::TotalSessionLengthFirstSession(double value) {
    _totalSessionLengthFirstSession = value;
    _prefs->SetFloat(TotalLengthFirstSessionKey, Stored(value));
}

void SessionsService::StartSession() {
    LastSessionStartTime = SessionStartTime;
    SessionStartTime = _time->UtcNow();
    _prefs->SetString(LastSessionKey, std::to_string(SessionStartTime.Ticks()));
    // At the largest int32_t the count stays put instead of overflowing.
    if (_totalSessions < std::numeric_limits<int32_t>::max()) TotalSessions(_totalSessions + 1);
    OnSessionStart.Raise();
}

void SessionsService::Update() {
    const double before = _totalSessionLength;
    const double delta = _time ? static_cast<double>(_time->DeltaTime()) : 0.0;
    // A negative, infinite or NaN delta counts as no time; a single NaN would otherwise stay in
    // the total for good.
    const double after = before + (std::isfinite(delta) && delta > 0.0 ? delta : 0.0);
    const bool first = IsFirstSession();
    // Storage is written only when the total crosses a multiple of SaveInterval. Were that 30,
    // going from 29.9 to 30.1 would change the quotient from 0 to 1 and save, while 30.1 to 30.2
    // would not.
    if (std::trunc(before / SaveInterval) == std::trunc(after / SaveInterval)) {
        // Sets the fields directly, since the setters would write to storage on every frame.
        _totalSessionLength = after;
        if (first) _totalSessionLengthFirstSession = after;
        return;
    }
    TotalSessionLength(after);
    if (first) TotalSessionLengthFirstSession(after);
}

void SessionsService::OnPauseChanged(bool paused) {
    // An ad or a permission prompt also pauses the app, but it is no session boundary, so neither
    // an end nor a start is recorded.
    if (_paused && (_paused->IsShowingAd() || _paused->IsCheckingNotificationPermissions)) return;
    if (paused) {
        // Ticks become whole seconds with the fraction dropped: 25,000,000 ticks give 2.
        const int64_t elapsed = _time->UtcNow().Ticks() - SessionStartTime.Ticks();
        // A clock that went back counts no time.
        const int64_t seconds = elapsed > 0 ? elapsed / 10'000'000 : 0;
        const auto duration = static_cast<int32_t>(
            seconds > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : seconds);
        if (_tracking) SessionTrackingExtension::TrackSessionEnd(*_tracking, duration);
        return;
    }
    // Changed before StartSession, so listeners of OnSessionStart run with the flag already
    // cleared.
    if (_corvane) _corvane->IsFirstSession(false);
    StartSession();
    if (_tracking) SessionTrackingExtension::TrackSessionStartFromAppResume(*_tracking, _messaging, _notifications);
}

void SessionsService::Deinit() {
    if (_subscribed && _paused) _paused->PauseChanged.Unsubscribe(this);
    // Keeps the destructor from unsubscribing again and from touching a pause service that may be
    // gone by then.
    _subscribed = false;
    if (_prefs) _prefs->SetString(LastSessionKey, std::to_string(SessionStartTime.Ticks()));
}

}  // namespace corvane
