#pragma once

#include <functional>

namespace corvane {

// The platform's rating back end: the store page, and the in-app review flow with the store page as fallback.
class IRating {
public:
    virtual ~IRating() = default;
    virtual void OpenStore() = 0;
    // Runs the review flow; when it was not shown and `doStoreFallback`, opens the store page; then calls
    // `onComplete` (when given).
    virtual void Rate(bool doStoreFallback, std::function<void()> onComplete) = 0;
};

}  // namespace corvane
