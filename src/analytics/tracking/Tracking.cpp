/*
 * The tracking hub: it holds back actions and user properties until the player has answered the
 * consent question, then runs or drops them. Track and SetFirebaseUserProperty fill the two
 * queues, SetGdprConsent empties them, and Run carries out a single action and contains its
 * exceptions. The LogFirebaseEvent overloads meet in Log, which numbers each event and passes it
 * to the proxy; they do not test consent themselves, so callers should reach them from inside an
 * action. TrackAndRun is separate: it sends a request and then calls back, and it never queues.
 */
#include "analytics/tracking/Tracking.hpp"

#include <cxxabi.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <typeinfo>

#include "analytics/tracking/IFirebaseAnalyticsProxy.hpp"
#include "async/FireAndForget.hpp"
#include "async/Waits.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"
#include "engine/Time.hpp"
#include "sdk/analytics/FirebaseAnalytics.hpp"
#include "services/config/IServiceConfig.hpp"
#include "engine/web/DownloadHandler.hpp"
#include "engine/web/WebRequest.hpp"
#include "services/deeplinks/HttpUtility.hpp"
#include "services/networking/StavoWebResponse.hpp"

namespace corvane {

namespace {

// Used when the service configuration carries no tracking settings.
class EmptyTrackingServiceConfig final : public ITrackingServiceConfig {
public:
    const std::string& AdjustConversionValue() const override { return token_; }

private:
    std::string token_;
};

// Has static lifetime because TrackingServiceConfig hands out a reference to it.
const EmptyTrackingServiceConfig emptyTrackingServiceConfig;

// The stand-in request: nothing leaves the process; it succeeds at the next frame.
async::Task<bool> StandInRequest(const std::string&) {
    co_await async::Yield();
    co_return true;
}

Tracking::RequestSender& Sender() {
    // Created on first use, so it does not depend on the order in which static objects of other
    // sources are set up.
    static Tracking::RequestSender sender;
    return sender;
}

// A readable name of the callable behind an action, for the error line of a failing action.
std::string DescribeAction(const TrackingAction& action) {
    const std::type_info& type = action.target_type();
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates its result with malloc, so it is released with free, after the text
    // has been copied. On failure the pointer is null, which free accepts, and the raw type name
    // is used.
    std::free(demangled);
    return name;
}

void RegisterReset() {
    engine::StaticReset::Register("Tracking", [] { Tracking::StaticReload(); });
}

}  // namespace

Tracking* Tracking::Instance = nullptr;

void Tracking::StaticReload() {
    Instance = nullptr;
    Sender() = nullptr;
}

Tracking::Tracking(IServiceConfig* config, std::shared_ptr<IFirebaseAnalyticsProxy> firebaseAnalyticsProxy)
    : logger_(LibraryLogger::For<Tracking>()), config_(config), proxy_(std::move(firebaseAnalyticsProxy)) {
    // Refusing a null proxy here lets the other methods use proxy_ without a test.
    if (!proxy_) throw std::invalid_argument("Tracking needs a Firebase Analytics proxy");
    RegisterReset();
}

Tracking::~Tracking() {
    // Only the published hub withdraws itself; destroying another one leaves Instance as it is.
    if (Instance == this) Instance = nullptr;
}

const ITrackingServiceConfig& Tracking::TrackingServiceConfig() const {
    // A null configuration also ends in the empty settings, since dynamic_cast of a null pointer
    // gives null.
    if (auto* tracking = dynamic_cast<const ITrackingServiceConfig*>(config_)) return *tracking;
    return emptyTrackingServiceConfig;
}

// Before the answer, actions are copied into the queue in call order; afterwards they run before
// Track returns. Empty callables are skipped.
void Tracking::Track(std::span<const TrackingAction> actions) {
    for (const TrackingAction& action : actions) {
        if (!action) continue;
        if (!consentIsSet_) {
            queuedActions_.push_back(action);
        } else {
            Run(action);
        }
    }
}

// A refusal drops the action for good. Exceptions stop here, so one failing action does not keep
// the following ones from running.
void Tracking::Run(const TrackingAction& action) {
    if (!consent_) return;
    try {
        action(*this);
    } catch (const std::exception& error) {
        logger_.Error(std::string(error.what()) + " : " + DescribeAction(action));
    } catch (...) {
        logger_.Error("unknown exception : " + DescribeAction(action));
    }
}

void Tracking::SetGdprConsent(bool consent) {
    consent_ = consent;
    // Must be set before the queues are emptied: otherwise an action that calls Track during the
    // flush would queue its work again, with nothing left to run it.
    consentIsSet_ = true;
    // The SDK's own collection follows the answer, so nothing it gathers by itself goes out without consent.
    sdk::FirebaseAnalytics::SetAnalyticsCollectionEnabled(consent);

    // User properties describe the player: they go out with consent and are dropped without it.
    auto properties = std::move(queuedUserProperties_);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly.
    queuedUserProperties_.clear();
    // Properties go to the proxy before the queued actions run, so they are already set when the
    // held events are logged.
    if (consent)
        for (const auto& [name, value] : properties) proxy_->SetUserProperty(name, value);

    // Consent is known from here on, so an action that tracks more while the queue is flushed has those run at
    // once, inside it.
    auto actions = std::move(queuedActions_);
    queuedActions_.clear();
    for (const TrackingAction& action : actions) Run(action);
}

void Tracking::SetFirebaseUserProperty(std::string_view name, std::string_view property) {
    if (consentIsSet_) {
        if (consent_) proxy_->SetUserProperty(name, property);
        return;
    }
    logger_.Debug("Tracking: Won't set/send Firebase user property '" + std::string(name) +
                  "' because the user has not consented.");
    // A name is queued once and the latest value wins: "network_status" set to "data" and then to
    // "wifi" leaves one entry with "wifi".
    for (auto& [queuedName, value] : queuedUserProperties_) {
        if (queuedName == name) {
            value = std::string(property);
            return;
        }
    }
    queuedUserProperties_.emplace_back(std::string(name), std::string(property));
}

template <class Fill>
void Tracking::Log(int32_t version, std::string_view name, const Fill& fill) {
    // An event can be logged while another is still being built or sent. The inner one then gets
    // its own list, because clearing sent_ would wipe the parameters of the outer one.
    ParameterList nested;
    ParameterList& sent = sending_ ? nested : sent_;
    struct Sending {
        bool& flag;
        bool previous;
        ~Sending() { flag = previous; }
    } sending{sending_, sending_};
    // Set only after the list was chosen and the previous value saved. The guard restores that
    // value on every exit, also on an exception, so an inner event does not mark the outer one as
    // finished.
    sending_ = true;
    sent.Clear();
    fill(sent);
    sent.Add("version", version).Add("event_index", firebaseEventIndex_);
    // Counted up before the proxy is called: if sending event 7 triggers another event, that one
    // gets 8, and a throwing proxy does not cause 7 to be used twice.
    ++firebaseEventIndex_;
    proxy_->LogEvent(name, sent.Items());
}

void Tracking::LogFirebaseEvent(int32_t version, std::string_view name, const std::vector<sdk::Parameter>& parameters) {
    Log(version, name, [&](ParameterList& sent) { sent.Append(parameters); });
}

void Tracking::LogFirebaseEvent(int32_t version, std::string_view name, std::string_view param,
                                std::string_view value) {
    Log(version, name, [&](ParameterList& sent) { sent.Add(param, value); });
}

void Tracking::LogFirebaseEvent(int32_t version, std::string_view name, std::string_view param, int32_t value) {
    Log(version, name, [&](ParameterList& sent) { sent.Add(param, value); });
}

// Values are named by position from 1: {"a", "b"} becomes "key", "step", "arg1" = "a" and "arg2" =
// "b".
void Tracking::LogGenericFirebaseEvent(int32_t version, std::string_view name, std::string_view key,
                                       std::string_view step, const std::vector<std::string>& values) {
    std::vector<sdk::Parameter> parameters;
    parameters.reserve(values.size() + 2);
    parameters.emplace_back("key", std::string(key));
    parameters.emplace_back("step", std::string(step));
    for (std::size_t i = 0; i < values.size(); ++i) parameters.emplace_back("arg" + std::to_string(i + 1), values[i]);
    LogFirebaseEvent(version, name, parameters);
}

void Tracking::InitializeFirebaseAnalytics(bool isFirstSession) {
    sdk::FirebaseAnalytics::SetAnalyticsCollectionEnabled(consent_);
    // The device's id names the player to the analytics platform: only with consent.
    if (consent_) sdk::FirebaseAnalytics::SetUserId(engine::Application::deviceUniqueIdentifier());
    // The hub of the run receives the properties (this one when none is published yet).
    Tracking& hub = Instance ? *Instance : *this;
    // These go through the hub's own consent test, so before the answer they wait in its queue.
    hub.SetFirebaseUserProperty("device_ram", std::to_string(SystemMemorySizeMegabytes()));
    hub.SetFirebaseUserProperty("is_debug", "False");
    if (isFirstSession)
        hub.SetFirebaseUserProperty("custom_first_login_time", FormatNumber(engine::Time::realtimeSinceStartup()));
}

void Tracking::TrackAndRun(std::string_view url, std::function<void()> onComplete) {
    // Without a positive answer nothing is sent, but the caller's next step still runs, here
    // before the method returns.
    if (!consentIsSet_ || !consent_) {
        if (onComplete) onComplete();
        return;
    }
    // The sender is copied into the task, so replacing or resetting the shared one does not
    // disturb a request under way.
    RequestSender sender = Sender() ? Sender() : RequestSender(StandInRequest);
    async::FireAndForget(SendAndComplete(std::move(sender), std::string(url), std::move(onComplete)));
}

async::Task<void> Tracking::SendAndComplete(RequestSender sender, std::string url, std::function<void()> onComplete) {
    bool succeeded = false;
    try {
        succeeded = co_await sender(url);
    } catch (const std::exception&) {
        // An exception derived from std::exception counts as a failed request, so the callback
        // below still runs.
        succeeded = false;
    }
    // The query may carry device identifiers: the log line keeps the address only.
    if (!succeeded) engine::Console::LogWarning("Track and Run failed: " + HttpUtility::WithoutQuery(url));
    if (onComplete) onComplete();
}

// The address is held by reference across the waits, so the caller must keep it alive until the
// task ends; SendAndComplete does so in its own frame. A refused address gives false without a
// request.
async::Task<bool> Tracking::SendGetRequest(const std::string& url) {
    if (!HttpUtility::IsAllowedServiceUrl(url)) co_return false;
    auto request = std::make_unique<engine::WebRequest>(url, "GET");
    request->SetDownloadHandler(std::make_unique<engine::DownloadHandlerRefusing>());
    request->SendWebRequest();
    while (!request->isDone()) co_await async::Yield();
    // The result is read before Dispose, while the request is still usable.
    const bool success = StavoWebResponse(*request).Success();
    request->Dispose();
    co_return success;
}

void Tracking::SetRequestSender(RequestSender sender) {
    // Registered here too, so that a sender set before any hub exists is also cleared by a reset.
    RegisterReset();
    Sender() = std::move(sender);
}

int64_t Tracking::SystemMemorySizeMegabytes() {
    // sysconf returns -1 when it cannot answer, which becomes 0 below.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, because long can have 32 bits: 1048576 pages of 4096 bytes are
    // 4294967296 bytes, which gives 4096.
    return static_cast<int64_t>(pages) * static_cast<int64_t>(pageSize) / (1024 * 1024);
}

// Groups the whole part in threes: -1234567.891 is printed as "-1234567.89" and comes back as
// "-1,234,567.89". The value has to be finite, since the split relies on a decimal point in the
// text.
std::string Tracking::FormatNumber(double value) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.2f", value);
    std::string text(digits);
    const std::size_t sign = (!text.empty() && text[0] == '-') ? 1 : 0;
    const std::size_t point = text.find('.');
    std::string whole = text.substr(sign, point - sign);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three; the test on i
        // prevents a leading one, as in "123".
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(whole[i]);
    }
    return text.substr(0, sign) + grouped + text.substr(point);
}

}  // namespace corvane
