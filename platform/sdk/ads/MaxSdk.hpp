#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "events/ThreadSafeEvent.hpp"

namespace sdk {

// What the mediation SDK tells about one ad.
struct MaxAdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string Placement;
    std::string CreativeIdentifier;
    double Revenue = 0.0;  // USD
    std::string WaterfallName;
    std::string TestName;
    int64_t LatencyMillis = 0;
};

struct MaxErrorInfo {
    int Code = 0;
    std::string CodeName = "Unspecified";
    std::string Message;
    int MediatedNetworkErrorCode = 0;
    std::string MediatedNetworkErrorMessage;
    std::string WaterfallName;
    std::string TestName;
    int64_t LatencyMillis = 0;
};

enum class MaxBannerPosition { TopCenter, BottomCenter };

// The three ad formats' events, raised on whatever thread the SDK delivers them (tests choose).
struct MaxFormatEvents {
    events::ThreadSafeEvent<std::string, MaxAdInfo> Loaded;
    events::ThreadSafeEvent<std::string, MaxErrorInfo> LoadFailed;
    events::ThreadSafeEvent<std::string, MaxAdInfo> Displayed;
    events::ThreadSafeEvent<std::string, MaxAdInfo> Clicked;
    events::ThreadSafeEvent<std::string, MaxAdInfo> Hidden;
    events::ThreadSafeEvent<std::string, MaxErrorInfo, MaxAdInfo> DisplayFailed;
    events::ThreadSafeEvent<std::string, MaxAdInfo> RevenuePaid;
    events::ThreadSafeEvent<std::string, std::string, int, MaxAdInfo> ReceivedReward;  // label, amount
};

// Stand-in of the ad mediation SDK. It records every call (in order, by name and arguments) and loads and
// shows nothing by itself: tests script readiness and fire the events. Any thread may call.
class MaxSdk {
public:
    static MaxSdk& Instance();
    static void Reset();

    void SetSdkKey(const std::string& key);
    void InitializeSdk();
    bool IsInitialized() const;
    void SetIsAgeRestrictedUser(bool value);
    void SetHasUserConsent(bool value);
    void SetDoNotSell(bool value);
    void SetTargetingKeywords(std::vector<std::string> keywords);
    void SetUserId(const std::string& id);
    std::string CountryCode() const;
    void SetCountryCode(std::string code);
    void SetLocalExtraParameter(const std::string& format, const std::string& adUnit, const std::string& key,
                                const std::string& value);

    void CreateBanner(const std::string& adUnit, MaxBannerPosition position);
    void ShowBanner(const std::string& adUnit);
    void HideBanner(const std::string& adUnit);
    void DestroyBanner(const std::string& adUnit);
    void SetBannerBackgroundColor(const std::string& adUnit, const std::string& color);

    void LoadInterstitial(const std::string& adUnit);
    bool IsInterstitialReady(const std::string& adUnit) const;
    void ShowInterstitial(const std::string& adUnit);
    void LoadRewardedAd(const std::string& adUnit);
    bool IsRewardedAdReady(const std::string& adUnit) const;
    void ShowRewardedAd(const std::string& adUnit);

    // The shipped behaviour: the SDK reports initialised at the next frame, every load fills after
    // `fillSeconds`, and every show is presented (AdPresenter) and pays `revenue`; a rewarded video watched to
    // its end grants its reward. Tests leave it off and script the events themselves.
    void Simulate(double fillSeconds, double revenue);

    // Scripting and reading.
    void SetReady(const std::string& adUnit, bool ready);
    std::vector<std::string> Calls() const;
    std::size_t Count(const std::string& callPrefix) const;
    std::vector<std::string> TargetingKeywords() const;
    std::string SdkKey() const;
    int Loads() const;
    int Shows() const;

    events::ThreadSafeEvent<> SdkInitialized;
    MaxFormatEvents Banner, Interstitial, Rewarded;

private:
    void Record(std::string call);

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::vector<std::string> keywords_;
    std::map<std::string, bool> ready_;
    std::string sdkKey_;
    std::string countryCode_ = "de";
    bool initialized_ = false;
    bool simulate_ = false;
    double fillSeconds_ = 0.0;
    double revenue_ = 0.0;
    int loads_ = 0;
    int shows_ = 0;
};

}  // namespace sdk
