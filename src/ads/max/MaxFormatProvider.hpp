#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "async/CompletionSource.hpp"
#include "ads/max/MaxReload.hpp"
#include "engine/DateTime.hpp"
#include "sdk/ads/MaxSdk.hpp"
#include "services/ads/AdCallParameters.hpp"
#include "services/ads/AdTrackingEvent.hpp"

namespace spdlog {
class logger;
}

namespace corvane {

class AppContext;
class IAdsTrackingParameters;
class IAggregatedAdRevenueService;
class IRandomService;
class MainThreadDispatcher;
class MaxTrackingService;

// What the mediation format providers share: the SDK's events handed to the main thread, the funnel id, the
// pending show, the reloads and the revenue bookkeeping.
class MaxFormatProvider {
public:
    MaxFormatProvider(std::shared_ptr<spdlog::logger> logger, IAdsTrackingParameters& adsTrackingParameters,
                      MaxTrackingService& trackingService, std::string adUnitId, AppContext& appContext,
                      MainThreadDispatcher* dispatcher, IRandomService& random);
    virtual ~MaxFormatProvider();

    const std::string& Funnel() const { return _lastFunnel; }
    const MaxReload& Reload() const { return _reload; }
    bool HasPendingShow() const { return _pendingShow != nullptr; }

protected:
    // Hands the SDK's event to the main thread: the handler runs at the next dispatch (at once when the SDK
    // calls on the main thread), and never after the provider has gone.
    template <class... Args, class F>
    void Subscribe(events::ThreadSafeEvent<std::string, Args...>& event, F handler) {
        auto alive = _alive;
        MainThreadDispatcher* dispatcher = _mainThreadDispatcher;
        event.Subscribe([this, alive, dispatcher, handler](std::string unit, Args... args) {
            if (!*alive) return;
            auto run = [this, alive, handler, unit = std::move(unit), args...] {
                if (*alive) handler(unit, args...);
            };
            Dispatch(dispatcher, std::move(run));
        });
    }
    static void Dispatch(MainThreadDispatcher* dispatcher, std::function<void()> action);
    void RenewFunnel();
    // False (with a warning) for a revenue below 0 or not finite.
    bool IsUsableRevenue(double revenue) const;
    // Adds a paid impression to the aggregated revenue and the lifetime value.
    void AddRevenue(double revenue);
    AdTrackingEvent Event() const;
    AdTrackingEvent Event(const sdk::MaxAdInfo& info) const;
    AdTrackingEvent Event(const sdk::MaxErrorInfo& error) const;

    std::shared_ptr<spdlog::logger> _logger;
    AppContext& _appContext;
    MainThreadDispatcher* _mainThreadDispatcher;
    IAdsTrackingParameters& _adsTrackingParameters;
    MaxTrackingService& _trackingService;
    std::string _adUnitId;
    IAggregatedAdRevenueService* _aggregatedRevenueService = nullptr;
    AdCallParameters _parameters;
    std::shared_ptr<async::CompletionSource<bool>> _pendingShow;
    std::string _lastFunnel;
    engine::DateTime _showTime{};
    MaxReload _reload;
    IRandomService& _random;

private:
    std::shared_ptr<std::atomic<bool>> _alive = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace corvane
