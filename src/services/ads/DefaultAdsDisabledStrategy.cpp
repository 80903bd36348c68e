/*
 * Mirrors the stored no-ads flag in memory, with loading and changing both going through the same
 * setter.
 */
#include "services/ads/DefaultAdsDisabledStrategy.hpp"

#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

void DefaultAdsDisabledStrategy::AdsDisabled(bool value) {
    _userData.SetInt(AdsDisabledKey, value ? 1 : 0, true);
    if (value == _areAdsDisabled) return;
    // Updated before the handler runs, so a handler that reads AdsDisabled() sees the new value.
    _areAdsDisabled = value;
    if (_adsDisabledChanged) _adsDisabledChanged(value);
}

void DefaultAdsDisabledStrategy::Start() {
    const bool stored = _userData.HasKey(AdsDisabledKey) && _userData.GetInt(AdsDisabledKey) == 1;
    // The field starts as false, so the handler is called here only for a stored 1; without a key,
    // 0 is written.
    AdsDisabled(stored);
}

}  // namespace corvane
