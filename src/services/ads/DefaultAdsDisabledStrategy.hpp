#pragma once

#include "services/ads/IAdsDisabledStrategy.hpp"

namespace corvane {

class IBackendUserData;

// The no-ads state kept in the user data under "Corvane.Ads.AreAdsDisabled" (1 = disabled; any other value,
// or none, is not disabled).
class DefaultAdsDisabledStrategy : public IAdsDisabledStrategy {
public:
    static constexpr const char* AdsDisabledKey = "Corvane.Ads.AreAdsDisabled";

    explicit DefaultAdsDisabledStrategy(IBackendUserData& userData) : _userData(userData) {}

    const std::function<void(bool)>& AdsDisabledChanged() const override { return _adsDisabledChanged; }
    void AdsDisabledChanged(std::function<void(bool)> handler) override { _adsDisabledChanged = std::move(handler); }
    bool AdsDisabled() const override { return _areAdsDisabled; }
    // Stores the value every time (marked dirty); reports a change only when it differs.
    void AdsDisabled(bool value) override;
    void Start() override;

private:
    IBackendUserData& _userData;
    bool _areAdsDisabled = false;
    std::function<void(bool)> _adsDisabledChanged;
};

}  // namespace corvane
