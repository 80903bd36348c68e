#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/DateTime.hpp"
#include "events/Event.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/ltv/LtvParam.hpp"
#include "services/ltv/LtvPrediction.hpp"
#include "services/networking/StavoWebResponse.hpp"

namespace corvane {

class IBackendUserData;
class IGdprService;
class IPrivacyServiceContextsAdapter;
class ITimeService;
class ITracking;

// What the prediction request reads from services of other areas (sessions, notifications, tracking
// authorisation, locale), handed in by the start-up step that creates the service.
struct LtvRequestSources {
    std::function<int32_t()> TotalSessions;
    std::function<float()> TotalSessionLength;
    std::function<float()> TotalSessionLengthFirstSession;
    std::function<bool()> NotificationPermission;
    // Whether the tracking-authorisation status is neither restricted nor denied.
    std::function<bool()> TrackingAuthorized;
    std::function<std::string()> Platform;
    std::function<std::string()> Region;
};

// The player's lifetime ad revenue (US dollars) and the prediction request built from it.
//
// The object exists from first use, so that features can register their suppliers in any order; the start-up
// step "ltv_service" initialises it with its services, which reads the stored value back. The value is kept
// in double precision for the run and stored as a float under "Corvane.Ads.Ltv".
class LtvService {
public:
    using Supplier = std::function<std::any()>;
    using Completion = std::function<void(const std::optional<StavoWebResponse>&)>;

    static constexpr const char* LtvPlayerPrefsKey = "Corvane.Ads.Ltv";
    // The first wait between tries; each failure doubles it, and a wait above MaxRetryDelay ends the tries.
    static constexpr double FirstRetryDelay = 3.0;
    static constexpr double MaxRetryDelay = 12.0;

    static LtvService& Instance();
    static bool HasInstance();
    static void StaticReload();

    // Keeps the services, reads the stored value (a value that is not finite or below 0 is logged and read as
    // 0), writes it back, raises LtvChanged and tracks it. `tracking` may be null (nothing tracked then).
    void Initialize(IGdprService& gdprService, std::shared_ptr<IPrivacyServiceContextsAdapter> contextsAdapter,
                    ITracking* tracking, IBackendUserData* userData, LtvRequestSources sources,
                    engine::DateTime appInstallDateTime, ITimeService& timeService);
    bool IsInitialized() const { return _userData != nullptr || _timeService != nullptr; }

    double Ltv() const { return _ltv; }
    // Stores the value (as a float, marking the user data dirty) and raises LtvChanged.
    void Ltv(double value);
    events::Event<LtvService&, double> LtvChanged;

    // Registers or replaces the supplier of one value. The supplier's result is boxed; RetrieveValue unboxes
    // it as the type it asks for.
    template <class F>
    void RegisterRetrievingFunction(LtvParam param, F supplier) {
        _retrievingFunctions[param] = [supplier = std::move(supplier)]() -> std::any { return supplier(); };
    }

    // The supplier's value; `defaultValue` when none is registered. A result of another type is a programming
    // error: std::invalid_argument "Invalid cast for Ltv Request param {0} from type {1} to {2}".
    template <class T>
    T RetrieveValue(LtvParam param, T defaultValue) const {
        const auto it = _retrievingFunctions.find(param);
        if (it == _retrievingFunctions.end() || !it->second) return defaultValue;
        const std::any value = it->second();
        if (const T* typed = std::any_cast<T>(&value)) return *typed;
        throw std::invalid_argument(std::string("Invalid cast for Ltv Request param ") + LtvParamName(param) +
                                    " from type " + TypeLabel(value.type()) + " to " + TypeLabel(typeid(T)));
    }

    // The request as it would be sent now.
    LtvPredictionRequest BuildLtvPredictionRequest() const;
    // Sends the prediction request: tries at once, then after 3 and 6 more seconds (unscaled time), and hands
    // the first successful response to `completion`, or the last failed one 12 seconds after the third try.
    // Without analytics consent, or when the configured address is not https (plain http only to a loopback
    // host), no request is made and `completion` gets none at once.
    void SendLtvPredictionRequest(Completion completion);

private:
    static std::string TypeLabel(const std::type_info& type);

    double _ltv = 0.0;
    IGdprService* _gdprService = nullptr;
    std::shared_ptr<IPrivacyServiceContextsAdapter> _contextsAdapter;
    ITracking* _tracking = nullptr;
    IBackendUserData* _userData = nullptr;
    LtvRequestSources _sources;
    engine::DateTime _appInstallDateTime;
    ITimeService* _timeService = nullptr;
    std::map<LtvParam, Supplier> _retrievingFunctions;
    LibraryLogger _logger = LibraryLogger::For<LtvService>();
};

}  // namespace corvane
