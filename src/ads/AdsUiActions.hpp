#pragma once

#include "services/ads/IAdsUiActions.hpp"

namespace corvane {

class AppPausedService;
class Contexts;

// The loading curtain around full-screen ads: the App flag AsyncLoading with its fade-in, and the paused
// state's IsShowingAd, so that a pause while an ad covers the game is not taken for the player leaving.
class AdsUiActions : public IAdsUiActions {
public:
    AdsUiActions(Contexts& contexts, AppPausedService* appPausedService)
        : _contexts(contexts), _appPausedService(appPausedService) {}

    void SetLoadingAd() override;
    void SetLoadingAdComplete() override;
    void TransitionTo(std::function<void()> callback) override;
    async::Task<void> Transition() override;

private:
    double FadeInDuration() const;

    Contexts& _contexts;
    AppPausedService* _appPausedService;
};

}  // namespace corvane
