/*
 * Keeps the player's lifetime value and asks a prediction service about it. Initialize stores the
 * collaborators, then loads the saved value through the Ltv setter, which also saves it and raises
 * LtvChanged. SendLtvPredictionRequest checks consent and address, takes a snapshot of the
 * counters as JSON and starts a routine that posts it, with growing pauses after failures. The
 * single instance is made on first use and dropped by the static reset.
 */
#include "services/ltv/LtvService.hpp"

#include <cmath>
#include <memory>
#include <utility>

#include "async/Task.hpp"
#include "async/Waits.hpp"
#include "engine/Application.hpp"
#include "engine/Routines.hpp"
#include "engine/StaticReset.hpp"
#include "engine/web/DownloadHandler.hpp"
#include "engine/web/WebRequest.hpp"
#include "services/consent/IGdprService.hpp"
#include "services/deeplinks/HttpUtility.hpp"
#include "services/extensions/DateTimeExtensions.hpp"
#include "services/ltv/IPrivacyServiceContextsAdapter.hpp"
#include "services/time/ITimeService.hpp"
#include "services/tracking/PrivacyTrackingExtension.hpp"
#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

namespace {

std::unique_ptr<LtvService>& InstancePtr() {
    static std::unique_ptr<LtvService> instance;
    return instance;
}

// Takes its strings by value because the coroutine goes on after the caller's expression has
// ended; the request lives in the coroutine frame across each Yield.
async::Task<StavoWebResponse> Post(std::string url, std::string body) {
    auto request = std::make_unique<engine::WebRequest>(std::move(url), "POST");
    request->SetBody(std::move(body));
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetDownloadHandler(std::make_unique<engine::DownloadHandlerBuffer>());
    request->SendWebRequest();
    while (!request->isDone()) co_await async::Yield();
    // The response is built from the request, so this has to come before Dispose.
    StavoWebResponse response(*request);
    request->Dispose();
    co_return response;
}

// Posts until one attempt succeeds or the delay passes its maximum. The completion, if set, gets
// the successful response or else the last failed one.
async::Task<void> SendWithRetries(std::string url, std::string json, LtvService::Completion completion) {
    std::optional<StavoWebResponse> last;
    // The delay doubles each round: limits of 1 and 4, for example, would give three attempts,
    // followed by waits of 1, 2 and 4. The first delay must be above zero, or doubling would never
    // reach the maximum.
    for (double delay = LtvService::FirstRetryDelay; delay <= LtvService::MaxRetryDelay; delay *= 2) {
        StavoWebResponse response = co_await Post(url, json);
        if (response.Success()) {
            if (completion) completion(response);
            co_return;
        }
        last = std::move(response);
        // This wait also follows the last attempt, so a failure is reported only after it.
        co_await async::Delay(delay);
    }
    if (completion) completion(last);
}

}  // namespace

// Creates the service without any lock, so first use must not happen on two threads at once.
LtvService& LtvService::Instance() {
    auto& instance = InstancePtr();
    if (!instance) {
        engine::StaticReset::Register("LtvService", [] { StaticReload(); });
        instance = std::make_unique<LtvService>();
    }
    return *instance;
}

// Asks without creating, unlike Instance.
bool LtvService::HasInstance() { return InstancePtr() != nullptr; }

// References obtained from Instance dangle after this; the next Instance call makes a new service
// that needs Initialize again.
void LtvService::StaticReload() { InstancePtr().reset(); }

void LtvService::Initialize(IGdprService& gdprService, std::shared_ptr<IPrivacyServiceContextsAdapter> contextsAdapter,
                            ITracking* tracking, IBackendUserData* userData, LtvRequestSources sources,
                            engine::DateTime appInstallDateTime, ITimeService& timeService) {
    // The consent service, tracking, user data and time service are kept as plain pointers and
    // must outlive their use here; only the adapter is shared. tracking and userData may be null.
    _gdprService = &gdprService;
    _contextsAdapter = std::move(contextsAdapter);
    _tracking = tracking;
    _userData = userData;
    _sources = std::move(sources);
    _appInstallDateTime = appInstallDateTime;
    _timeService = &timeService;

    double stored = _userData ? static_cast<double>(_userData->GetFloat(LtvPlayerPrefsKey)) : 0.0;
    // Catches NaN and infinity as well as negative numbers, so a damaged stored value does not
    // reach the request.
    if (!std::isfinite(stored) || stored < 0.0) {
        _logger.Error("The stored lifetime value is not a non-negative number; it is read as 0.");
        stored = 0.0;
    }
    // Goes through the setter, so the value is written back and handlers already attached to
    // LtvChanged hear of it. _userData has to be assigned by now.
    Ltv(stored);
    if (_tracking) PrivacyTrackingExtension::TrackLtv(*_tracking, _ltv);
}

// Memory keeps the full double while storage gets a float, so a reloaded value can differ
// slightly: 0.1 comes back as about 0.100000001. The event is raised last, after saving, and also
// when the value has not changed.
void LtvService::Ltv(double value) {
    _ltv = value;
    if (_userData) _userData->SetFloat(LtvPlayerPrefsKey, static_cast<float>(value), true);
    LtvChanged.Raise(*this, value);
}

LtvPredictionRequest LtvService::BuildLtvPredictionRequest() const {
    // An unset source function yields the fallback, so the request can be built with only some
    // sources supplied.
    const auto call = [](const auto& f, auto fallback) { return f ? f() : fallback; };
    LtvPredictionRequest request;
    request.gameBundleId = engine::Application::identifier();
    request.sessions = call(_sources.TotalSessions, 0);
    request.idleCollects = RetrieveValue<int32_t>(LtvParam::IdleCollect, 0);
    request.idleUpgrades = RetrieveValue<int32_t>(LtvParam::IdleUpgrades, 0);
    // Without an adapter the four ad counters keep their default of 0.
    if (_contextsAdapter) {
        request.inters = _contextsAdapter->TotalInterstitials();
        request.intersFirstSession = _contextsAdapter->TotalInterstitialsFirstSession();
        request.rewards = _contextsAdapter->TotalRewardedVideos();
        request.rewardsFirstSession = _contextsAdapter->TotalRewardedVideosFirstSession();
    }
    request.skinsUnlocked = RetrieveValue<int32_t>(LtvParam::SkinsUnlocked, 0);
    request.retries = RetrieveValue<int32_t>(LtvParam::Retries, 0);
    request.duration = call(_sources.TotalSessionLength, 0.0f);
    request.durationFirstSession = call(_sources.TotalSessionLengthFirstSession, 0.0f);
    request.levelStarts = RetrieveValue<int32_t>(LtvParam::LevelStarts, 0);
    request.levelStartsFirstSession = RetrieveValue<int32_t>(LtvParam::LevelStartsFirstSession, 0);
    request.levelCompletes = RetrieveValue<int32_t>(LtvParam::LevelCompletes, 0);
    request.levelCompletesFirstSession = RetrieveValue<int32_t>(LtvParam::LevelCompletesFirstSession, 0);
    request.maxLevel = RetrieveValue<int32_t>(LtvParam::MaxLevel, 0);
    request.platform = call(_sources.Platform, std::string("android"));
    request.country = call(_sources.Region, std::string());
    request.notificationPermission = call(_sources.NotificationPermission, false);
    // Only an explicit OptOut refuses; another status, or no consent service, counts as allowed.
    const bool analyticsAllowed = !_gdprService || _gdprService->GdprAnalytics() != GdprStatus::OptOut;
    // Both halves must hold: authorised tracking with an analytics OptOut gives false. An unset
    // source counts as authorised.
    request.trackingLimited = call(_sources.TrackingAuthorized, true) && analyticsAllowed;
    request.firstOpenTime = DateTimeExtensions::ToEpochUnixTimestamp(_appInstallDateTime);
    // The cast drops fractions, so 90.9 seconds become 90; a clock set before the install time
    // gives a negative number.
    if (_timeService)
        request.secondsSinceInstall =
            static_cast<int64_t>((_timeService->UtcNow() - _appInstallDateTime).TotalSeconds());
    request.userLtv = _ltv;
    return request;
}

// When no request is made, the completion runs with no value before this method returns; otherwise
// the routine calls it with a response.
void LtvService::SendLtvPredictionRequest(Completion completion) {
    // Consent is checked first, so after a refusal neither the address nor the counters are read.
    if (_gdprService && _gdprService->GdprAnalytics() == GdprStatus::OptOut) {
        _logger.Info("No lifetime-value prediction is requested: the player refused analytics.");
        if (completion) completion(std::nullopt);
        return;
    }
    const std::string url = _contextsAdapter ? _contextsAdapter->LtvPredictionUrl() : std::string();
    if (!HttpUtility::IsAllowedServiceUrl(url)) {
        // The query is cut off before logging, which keeps its parameters out of the log.
        _logger.Error("The lifetime-value prediction address is not an https address; no request is made: " +
                      HttpUtility::WithoutQuery(url));
        if (completion) completion(std::nullopt);
        return;
    }
    // The JSON is built here, once, so each retry sends the same snapshot even if counters change
    // meanwhile.
    engine::Routines::Start(SendWithRetries(url, BuildLtvPredictionRequest().ToJson(), std::move(completion)));
}

std::string LtvService::TypeLabel(const std::type_info& type) {
    if (type == typeid(int32_t)) return "Int32";
    if (type == typeid(int64_t)) return "Int64";
    if (type == typeid(double)) return "Double";
    if (type == typeid(float)) return "Single";
    if (type == typeid(bool)) return "Boolean";
    if (type == typeid(std::string)) return "String";
    if (type == typeid(void)) return "null";
    // name() is implementation-defined; GCC and Clang return the mangled form, so this label suits
    // messages, not comparisons.
    return type.name();
}

}  // namespace corvane
