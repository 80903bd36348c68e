#include "sdk/ads/AmazonAds.hpp"

#include <utility>

#include "engine/StaticReset.hpp"

namespace sdk {

namespace {
std::unique_ptr<AmazonAds>& InstancePtr() {
    static std::unique_ptr<AmazonAds> instance;
    return instance;
}
std::mutex& InstanceMutex() {
    static std::mutex mutex;
    return mutex;
}
}  // namespace

AmazonAdRequest::AmazonAdRequest(std::string kind, int width, int height, std::string slotId)
    : kind_(std::move(kind)), width_(width), height_(height), slotId_(std::move(slotId)) {}

void AmazonAdRequest::OnSuccess(std::function<void(const AmazonAdResponse&)> callback) {
    onSuccess_ = std::move(callback);
}

void AmazonAdRequest::OnFailedWithError(std::function<void(const AmazonAdError&)> callback) {
    onFailure_ = std::move(callback);
}

void AmazonAdRequest::LoadAd() {
    AmazonAds& sdk = AmazonAds::Instance();
    sdk.Record("LoadAd " + kind_ + " " + std::to_string(width_) + "x" + std::to_string(height_) + " " + slotId_);
    // The SDK holds the request until it has answered.
    sdk.Loaded(shared_from_this());
}

void AmazonAdRequest::Succeed() {
    if (onSuccess_) onSuccess_(AmazonAdResponse{"amazon-bid:" + slotId_});
}

void AmazonAdRequest::Fail() {
    if (onFailure_) onFailure_(AmazonAdError{"amazon-error:" + slotId_});
}

AmazonAds& AmazonAds::Instance() {
    std::lock_guard<std::mutex> lock(InstanceMutex());
    auto& instance = InstancePtr();
    if (!instance) {
        engine::StaticReset::Register("sdk.AmazonAds", [] { AmazonAds::Reset(); });
        instance = std::make_unique<AmazonAds>();
    }
    return *instance;
}

void AmazonAds::Reset() {
    std::lock_guard<std::mutex> lock(InstanceMutex());
    InstancePtr().reset();
}

void AmazonAds::Record(std::string call) {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(std::move(call));
}

void AmazonAds::Loaded(std::shared_ptr<AmazonAdRequest> request) {
    std::lock_guard<std::mutex> lock(mutex_);
    loaded_.push_back(std::move(request));
}

void AmazonAds::Initialize(const std::string& appId) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        appId_ = appId;
    }
    Record("Initialize");
}

void AmazonAds::SetAdNetworkInfoMax() { Record("SetAdNetworkInfo MAX"); }

std::shared_ptr<AmazonAdRequest> AmazonAds::CreateBannerRequest(int width, int height, const std::string& slotId) {
    return std::make_shared<AmazonAdRequest>("banner", width, height, slotId);
}

std::shared_ptr<AmazonAdRequest> AmazonAds::CreateVideoRequest(int width, int height, const std::string& slotId) {
    return std::make_shared<AmazonAdRequest>("video", width, height, slotId);
}

std::vector<std::string> AmazonAds::Calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

std::size_t AmazonAds::Count(const std::string& callPrefix) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::size_t count = 0;
    for (const auto& call : calls_)
        if (call.rfind(callPrefix, 0) == 0) ++count;
    return count;
}

std::string AmazonAds::AppId() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return appId_;
}

std::vector<std::shared_ptr<AmazonAdRequest>> AmazonAds::LoadedRequests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return loaded_;
}

}  // namespace sdk
