#pragma once

#include <cstdint>
#include <functional>

namespace sdk {

// The review information a successful request hands back, needed to launch the review flow.
struct ReviewInfo {
    std::int64_t id = 0;
};

// Stand-in of the store's in-app review: a request for the review flow, then its launch, each answered on a
// later frame (through the main-thread continuation queue) with an error code (0: no error). On the desktop
// there is no store to review in, so by default the request fails (ErrorCode::NoStore) and callers fall back
// to the store page. Tests set the answers, or make a call throw as a misbehaving library would. Every call is
// counted. Main thread only.
class ReviewManager {
public:
    enum ErrorCode : int {
        NoError = 0,
        NoStore = -1,       // no store on this device
        LaunchFailed = -2,  // the flow could not be shown
    };

    // `onResult` gets the error code and, without error, the information for the launch.
    static void RequestReviewFlow(std::function<void(int error, ReviewInfo info)> onResult);
    // `onResult` gets the error code of showing the flow (the player's rating is never told).
    static void LaunchReviewFlow(ReviewInfo info, std::function<void(int error)> onResult);

    // What later calls answer; `throws`: the calls raise std::runtime_error instead of answering.
    static void SetRequestResult(int error);
    static void SetLaunchResult(int error);
    static void SetThrows(bool throws);
    static int requests();
    static int launches();
    // Back to the desktop defaults, counts cleared.
    static void Reset();
};

}  // namespace sdk
