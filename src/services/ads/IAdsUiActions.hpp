#pragma once

#include <functional>

#include "async/Task.hpp"

namespace corvane {

// The loading curtain around a full-screen ad.
class IAdsUiActions {
public:
    virtual ~IAdsUiActions() = default;
    virtual void SetLoadingAd() = 0;
    virtual void SetLoadingAdComplete() = 0;
    virtual void TransitionTo(std::function<void()> callback) = 0;
    // Completes once the curtain has faded in.
    virtual async::Task<void> Transition() = 0;
};

}  // namespace corvane
