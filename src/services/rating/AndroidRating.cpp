/*
 * Runs the in-app review as two chained callbacks, request and then launch. Both answers, and
 * exceptions from either call, lead to End, which opens the store page if needed, clears the busy
 * flag and notifies the caller.
 */
#include "services/rating/AndroidRating.hpp"

#include <exception>
#include <string>

#include "engine/Application.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "services/logging/LibraryLogger.hpp"

namespace corvane {
namespace {

void Busy(bool on) {
    AppContext& app = *Contexts::sharedInstance().app;
    // The overlay entity is looked up only after the flag is set, and may still be null.
    app.isAsyncLoading(on);
    if (on)
        if (AppEntity* overlay = app.asyncLoadingEntity()) overlay->isCancelable(true);
}

}  // namespace

void AndroidRating::OpenStore() {
    engine::Application::OpenURL("market://details?id=" + engine::Application::identifier());
}

void AndroidRating::Rate(bool doStoreFallback, std::function<void()> onComplete) {
    Busy(true);
    // The arguments are captured by copy because the callbacks may run after Rate returns; this is
    // a plain pointer, so the object must outlive the flow.
    auto failed = [this, doStoreFallback, onComplete](const char* step, const std::exception& error) {
        LibraryLogger("AndroidRating").Error(std::string("The review ") + step + " failed: " + error.what());
        _reviewInfo.reset();
        End(false, doStoreFallback, onComplete);
    };
    try {
        sdk::ReviewManager::RequestReviewFlow([this, doStoreFallback, onComplete, failed](int error,
                                                                                          sdk::ReviewInfo info) {
            if (error != sdk::ReviewManager::NoError) {
                End(false, doStoreFallback, onComplete);
                return;
            }
            _reviewInfo = info;
            // The launch runs inside the request's callback, which the outer try no longer covers
            // if it is called later.
            try {
                sdk::ReviewManager::LaunchReviewFlow(*_reviewInfo, [this, doStoreFallback, onComplete](int launched) {
                    // Cleared before End, whose onComplete could start another Rate.
                    _reviewInfo.reset();
                    End(launched == sdk::ReviewManager::NoError, doStoreFallback, onComplete);
                });
            } catch (const std::exception& thrown) {
                failed("launch", thrown);
            }
        });
    } catch (const std::exception& thrown) {
        failed("request", thrown);
    }
}

// The caller is notified last, with the busy flag already off, and is not told whether the review
// was shown.
void AndroidRating::End(bool shown, bool doStoreFallback, const std::function<void()>& onComplete) {
    if (!shown && doStoreFallback) OpenStore();
    Busy(false);
    if (onComplete) onComplete();
}

}  // namespace corvane
