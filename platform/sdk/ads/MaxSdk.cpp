#include "sdk/ads/MaxSdk.hpp"

#include <memory>

#include "async/FireAndForget.hpp"
#include "async/Waits.hpp"
#include "engine/StaticReset.hpp"
#include "sdk/ads/AdPresenter.hpp"

namespace sdk {

namespace {
std::unique_ptr<MaxSdk>& InstancePtr() {
    static std::unique_ptr<MaxSdk> instance;
    return instance;
}
std::mutex& InstanceMutex() {
    static std::mutex mutex;
    return mutex;
}
const char* Flag(bool value) { return value ? "true" : "false"; }

MaxAdInfo SimulatedInfo(const std::string& unit, double revenue) {
    MaxAdInfo info;
    info.AdUnitIdentifier = unit;
    info.NetworkName = "StandIn";
    info.Placement = "";
    info.CreativeIdentifier = "standin-creative";
    info.Revenue = revenue;
    info.WaterfallName = "standin";
    info.TestName = "";
    return info;
}

// Fills `unit` after `seconds` (main thread), as a network answering the load.
async::Task<void> Fill(MaxSdk* sdk, MaxFormatEvents* events, std::string unit, double seconds) {
    co_await async::Yield();  // never inside the call that asked for the load
    co_await async::Delay(seconds);
    sdk->SetReady(unit, true);
    events->Loaded.Raise(unit, SimulatedInfo(unit, 0.0));
}

async::Task<void> PresentAd(MaxFormatEvents* events, std::string unit, std::string format, double revenue,
                            bool rewarded) {
    events->Displayed.Raise(unit, SimulatedInfo(unit, 0.0));
    const bool watched = co_await AdPresenter::Present(format, unit, 1.0);
    events->RevenuePaid.Raise(unit, SimulatedInfo(unit, revenue));
    if (rewarded && watched) events->ReceivedReward.Raise(unit, "reward", 1, SimulatedInfo(unit, 0.0));
    events->Hidden.Raise(unit, SimulatedInfo(unit, 0.0));
}
}  // namespace

MaxSdk& MaxSdk::Instance() {
    std::lock_guard<std::mutex> lock(InstanceMutex());
    auto& instance = InstancePtr();
    if (!instance) {
        engine::StaticReset::Register("sdk.MaxSdk", [] { MaxSdk::Reset(); });
        instance = std::make_unique<MaxSdk>();
    }
    return *instance;
}

void MaxSdk::Reset() {
    std::lock_guard<std::mutex> lock(InstanceMutex());
    InstancePtr().reset();
}

void MaxSdk::Record(std::string call) {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(std::move(call));
}

void MaxSdk::SetSdkKey(const std::string& key) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sdkKey_ = key;
    }
    Record("SetSdkKey");  // the key itself is a secret: recorded apart
}
void MaxSdk::Simulate(double fillSeconds, double revenue) {
    std::lock_guard<std::mutex> lock(mutex_);
    simulate_ = true;
    fillSeconds_ = fillSeconds;
    revenue_ = revenue;
}

void MaxSdk::InitializeSdk() {
    Record("InitializeSdk");
    bool simulate = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        initialized_ = true;
        simulate = simulate_;
    }
    if (simulate)
        async::FireAndForget([](MaxSdk* sdk) -> async::Task<void> {
            co_await async::Yield();
            sdk->SdkInitialized.Raise();
        }(this));
}
bool MaxSdk::IsInitialized() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return initialized_;
}
void MaxSdk::SetIsAgeRestrictedUser(bool value) { Record(std::string("SetIsAgeRestrictedUser ") + Flag(value)); }
void MaxSdk::SetHasUserConsent(bool value) { Record(std::string("SetHasUserConsent ") + Flag(value)); }
void MaxSdk::SetDoNotSell(bool value) { Record(std::string("SetDoNotSell ") + Flag(value)); }
void MaxSdk::SetTargetingKeywords(std::vector<std::string> keywords) {
    Record("SetTargetingKeywords");
    std::lock_guard<std::mutex> lock(mutex_);
    keywords_ = std::move(keywords);
}
void MaxSdk::SetUserId(const std::string& id) { Record("SetUserId " + id); }
std::string MaxSdk::CountryCode() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return countryCode_;
}
void MaxSdk::SetCountryCode(std::string code) {
    std::lock_guard<std::mutex> lock(mutex_);
    countryCode_ = std::move(code);
}
void MaxSdk::SetLocalExtraParameter(const std::string& format, const std::string& adUnit, const std::string& key,
                                    const std::string& value) {
    Record("SetLocalExtraParameter " + format + " " + adUnit + " " + key + "=" + value);
}

namespace {
const char* PositionName(MaxBannerPosition position) {
    return position == MaxBannerPosition::TopCenter ? "TopCenter" : "BottomCenter";
}
}  // namespace

void MaxSdk::CreateBanner(const std::string& adUnit, MaxBannerPosition position) {
    Record("CreateBanner " + adUnit + " " + PositionName(position));
    bool simulate = false;
    double seconds = 0.0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        simulate = simulate_;
        seconds = fillSeconds_;
    }
    if (simulate) async::FireAndForget(Fill(this, &Banner, adUnit, seconds));
}
void MaxSdk::ShowBanner(const std::string& adUnit) { Record("ShowBanner " + adUnit); }
void MaxSdk::HideBanner(const std::string& adUnit) { Record("HideBanner " + adUnit); }
void MaxSdk::DestroyBanner(const std::string& adUnit) { Record("DestroyBanner " + adUnit); }
void MaxSdk::SetBannerBackgroundColor(const std::string& adUnit, const std::string& color) {
    Record("SetBannerBackgroundColor " + adUnit + " " + color);
}

void MaxSdk::LoadInterstitial(const std::string& adUnit) {
    Record("LoadInterstitial " + adUnit);
    std::lock_guard<std::mutex> lock(mutex_);
    ++loads_;
    if (simulate_) async::FireAndForget(Fill(this, &Interstitial, adUnit, fillSeconds_));
}
bool MaxSdk::IsInterstitialReady(const std::string& adUnit) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = ready_.find(adUnit);
    return it != ready_.end() && it->second;
}
void MaxSdk::ShowInterstitial(const std::string& adUnit) {
    Record("ShowInterstitial " + adUnit);
    std::unique_lock<std::mutex> lock(mutex_);
    ++shows_;
    ready_[adUnit] = false;
    const bool simulate = simulate_;
    const double revenue = revenue_;
    lock.unlock();
    if (simulate) async::FireAndForget(PresentAd(&Interstitial, adUnit, "interstitial", revenue, false));
}
void MaxSdk::LoadRewardedAd(const std::string& adUnit) {
    Record("LoadRewardedAd " + adUnit);
    std::lock_guard<std::mutex> lock(mutex_);
    ++loads_;
    if (simulate_) async::FireAndForget(Fill(this, &Rewarded, adUnit, fillSeconds_));
}
bool MaxSdk::IsRewardedAdReady(const std::string& adUnit) const { return IsInterstitialReady(adUnit); }
void MaxSdk::ShowRewardedAd(const std::string& adUnit) {
    Record("ShowRewardedAd " + adUnit);
    std::unique_lock<std::mutex> lock(mutex_);
    ++shows_;
    ready_[adUnit] = false;
    const bool simulate = simulate_;
    const double revenue = revenue_;
    lock.unlock();
    if (simulate) async::FireAndForget(PresentAd(&Rewarded, adUnit, "rewarded", revenue, true));
}

void MaxSdk::SetReady(const std::string& adUnit, bool ready) {
    std::lock_guard<std::mutex> lock(mutex_);
    ready_[adUnit] = ready;
}
std::vector<std::string> MaxSdk::Calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}
std::size_t MaxSdk::Count(const std::string& callPrefix) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::size_t count = 0;
    for (const auto& call : calls_)
        if (call.rfind(callPrefix, 0) == 0) ++count;
    return count;
}
std::vector<std::string> MaxSdk::TargetingKeywords() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return keywords_;
}
std::string MaxSdk::SdkKey() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return sdkKey_;
}
int MaxSdk::Loads() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return loads_;
}
int MaxSdk::Shows() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return shows_;
}

}  // namespace sdk
