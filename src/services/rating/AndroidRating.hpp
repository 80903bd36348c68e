#pragma once

#include <functional>
#include <optional>

#include "sdk/review/ReviewManager.hpp"
#include "services/rating/IRating.hpp"

namespace corvane {

// Rating through the store's in-app review. The store page is "market://details?id=" and the application's
// identifier, opened through the engine's URL opener. While the review flow runs the App flag AsyncLoading
// shows the busy overlay (marked Cancelable); it is cleared however the flow ends. A review library that
// throws instead of answering is logged and taken for a flow that was not shown.
class AndroidRating final : public IRating {
public:
    void OpenStore() override;
    void Rate(bool doStoreFallback, std::function<void()> onComplete) override;

private:
    void End(bool shown, bool doStoreFallback, const std::function<void()>& onComplete);

    std::optional<sdk::ReviewInfo> _reviewInfo;  // between the request and the launch
};

}  // namespace corvane
