/*
 * Keeps the set of ad blockers and the ads-disabled value in one instance created on demand; Block
 * and Unblock both end in UpdateFlag, which writes to the App context whether the set holds
 * anything.
 */
#include "level/standins/AdService.hpp"

#include <memory>

#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"

namespace corvane {

namespace {
std::unique_ptr<AdService>& InstancePtr() {
    static std::unique_ptr<AdService> instance;
    return instance;
}
}  // namespace

AdService& AdService::Instance() {
    auto& instance = InstancePtr();
    if (!instance) {
        engine::StaticReset::Register("AdService", [] { StaticReload(); });
        instance = std::make_unique<AdService>();
    }
    return *instance;
}

void AdService::StaticReload() { InstancePtr().reset(); }

void AdService::Block(const void* blocker) {
    // A set counts the same blocker once, so one Unblock undoes two Blocks; with two different
    // blockers the flag stays up until both are gone.
    _blockers.insert(blocker);
    UpdateFlag();
}

void AdService::Unblock(const void* blocker) {
    _blockers.erase(blocker);
    UpdateFlag();
}

void AdService::SetAdsDisabled(bool value) {
    if (_adsDisabled == value) return;
    _adsDisabled = value;
    AdsDisabledChanged.Raise();
}

void AdService::UpdateFlag() { Contexts::sharedInstance().app->areAdsBlocked(!_blockers.empty()); }

}  // namespace corvane
