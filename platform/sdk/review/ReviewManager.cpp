/*
 * Answers review requests and launches with preset error codes held in a shared State. Each call
 * counts itself, then either throws or posts its callback to the main scheduler, so the callback
 * never runs inside the call. The launch ignores the ReviewInfo it is given and does not check
 * that a request came first.
 */
#include "sdk/review/ReviewManager.hpp"

#include <stdexcept>
#include <utility>

#include "async/Scheduler.hpp"
#include "engine/StaticReset.hpp"

namespace sdk {
namespace {

struct State {
    int requestResult = ReviewManager::NoStore;
    int launchResult = ReviewManager::NoError;
    bool throws = false;
    int requests = 0;
    int launches = 0;
    std::int64_t nextId = 1;
};

State& Shared() {
    static State state;
    static const bool registered = [] {
        engine::StaticReset::Register("sdk::ReviewManager", [] { ReviewManager::Reset(); });
        return true;
    }();
    (void)registered;
    return state;
}

}  // namespace

void ReviewManager::RequestReviewFlow(std::function<void(int error, ReviewInfo info)> onResult) {
    State& state = Shared();
    // Counted before the throw, so calls that fail this way are included in the total.
    ++state.requests;
    if (state.throws) throw std::runtime_error("review: the request failed inside the library");
    // The answer is fixed now, so a SetRequestResult made before the callback runs affects only
    // later requests.
    const int error = state.requestResult;
    // Only a success uses up an id: a failure followed by a success hands out 0 and then 1.
    const ReviewInfo info{error == NoError ? state.nextId++ : 0};
    async::Scheduler::Main().Post([onResult = std::move(onResult), error, info] {
        if (onResult) onResult(error, info);
    });
}

void ReviewManager::LaunchReviewFlow(ReviewInfo, std::function<void(int error)> onResult) {
    State& state = Shared();
    ++state.launches;
    if (state.throws) throw std::runtime_error("review: the launch failed inside the library");
    const int error = state.launchResult;
    async::Scheduler::Main().Post([onResult = std::move(onResult), error] {
        if (onResult) onResult(error);
    });
}

void ReviewManager::SetRequestResult(int error) { Shared().requestResult = error; }
void ReviewManager::SetLaunchResult(int error) { Shared().launchResult = error; }
void ReviewManager::SetThrows(bool throws) { Shared().throws = throws; }
int ReviewManager::requests() { return Shared().requests; }
int ReviewManager::launches() { return Shared().launches; }

void ReviewManager::Reset() { Shared() = State{}; }

}  // namespace sdk
