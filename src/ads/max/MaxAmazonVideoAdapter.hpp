#pragma once

#include <memory>
#include <string>

#include "ads/max/MaxAmazonAnswers.hpp"

namespace spdlog {
class logger;
}

namespace corvane {

// The video pre-bid the interstitial and rewarded adapters share: a 320 x 480 video bid for the slot, asked
// for until one bid has succeeded. While one is in flight a further call is refused with a warning; the
// answer (the bid or the error) is attached to the ad unit and the mediation SDK asked to load it; after a
// successful bid every call only asks the mediation SDK to load.
class MaxAmazonVideoAdapter {
public:
    static constexpr int VideoWidth = 320;
    static constexpr int VideoHeight = 480;

    virtual ~MaxAmazonVideoAdapter() = default;
    MaxAmazonVideoAdapter(const MaxAmazonVideoAdapter&) = delete;
    MaxAmazonVideoAdapter& operator=(const MaxAmazonVideoAdapter&) = delete;

    bool IsSuccessfullyInitialized() const { return _isSuccessfullyInitialized; }
    bool IsInitializing() const { return _isInitializing; }

protected:
    // `format` names the mediation SDK's local extra parameters of the format ("interstitial", "rewarded").
    MaxAmazonVideoAdapter(std::shared_ptr<spdlog::logger> logger, std::string slotId, const char* format,
                          MainThreadDispatcher* dispatcher);

    void Load(const std::string& adUnitId);
    // The format's own parts: the warning of a call while a bid is in flight, what is logged before a load
    // after the bid succeeded, and the mediation SDK's load.
    virtual const char* InFlightWarning() const = 0;
    virtual void LogLoadAfterBid() {}
    virtual void LoadOnMax(const std::string& adUnitId) = 0;

    std::shared_ptr<spdlog::logger> _logger;

private:
    void Answered(const std::string& adUnitId, const char* key, const std::string& nativeObject, bool bid);

    std::string _slotId;
    const char* _format;
    bool _isSuccessfullyInitialized = false;
    bool _isInitializing = false;
    MaxAmazonAnswers _answers;
};

}  // namespace corvane
