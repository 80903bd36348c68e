#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sdk {

// The native objects of a bid answer, handed on to the mediation SDK as they are.
struct AmazonAdResponse {
    std::string NativeObject;
};
struct AmazonAdError {
    std::string NativeObject;
};

// One bid request: a banner or a video slot of a size. Its callbacks run on whatever thread answers it.
class AmazonAdRequest : public std::enable_shared_from_this<AmazonAdRequest> {
public:
    AmazonAdRequest(std::string kind, int width, int height, std::string slotId);

    void OnSuccess(std::function<void(const AmazonAdResponse&)> callback);
    void OnFailedWithError(std::function<void(const AmazonAdError&)> callback);
    void LoadAd();

    const std::string& Kind() const { return kind_; }
    const std::string& SlotId() const { return slotId_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Scripting: the answer of the bid, on the calling thread.
    void Succeed();
    void Fail();

private:
    std::string kind_;
    int width_;
    int height_;
    std::string slotId_;
    std::function<void(const AmazonAdResponse&)> onSuccess_;
    std::function<void(const AmazonAdError&)> onFailure_;
};

// Stand-in of the pre-bid SDK. It records every call and answers no request by itself: tests answer the
// loaded requests (in load order) from any thread. Any thread may call.
class AmazonAds {
public:
    static AmazonAds& Instance();
    static void Reset();

    void Initialize(const std::string& appId);
    void SetAdNetworkInfoMax();
    std::shared_ptr<AmazonAdRequest> CreateBannerRequest(int width, int height, const std::string& slotId);
    std::shared_ptr<AmazonAdRequest> CreateVideoRequest(int width, int height, const std::string& slotId);

    // Scripting and reading. The app id is configuration: the call list says only that one was given.
    std::vector<std::string> Calls() const;
    std::size_t Count(const std::string& callPrefix) const;
    std::string AppId() const;
    // The requests loaded so far, in load order.
    std::vector<std::shared_ptr<AmazonAdRequest>> LoadedRequests() const;

private:
    friend class AmazonAdRequest;
    void Record(std::string call);
    void Loaded(std::shared_ptr<AmazonAdRequest> request);

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::string appId_;
    std::vector<std::shared_ptr<AmazonAdRequest>> loaded_;
};

}  // namespace sdk
