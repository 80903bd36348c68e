/*
 * Raises and lowers the loading curtain around a full-screen ad and waits for its fade-in.
 * SetLoadingAd and SetLoadingAdComplete change the app flag and the paused service's ad flag
 * together, so they belong in pairs. Transition and TransitionTo offer the same wait, one as a
 * task and one with a callback.
 */
#include "ads/AdsUiActions.hpp"

#include "app/AppPausedService.hpp"
#include "async/FireAndForget.hpp"
#include "async/Waits.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/config/IThemeConfig.hpp"

namespace corvane {

void AdsUiActions::SetLoadingAd() {
    _contexts.app->isAsyncLoading(true);
    // Looked up after the flag is set, and skipped when there is no such entity.
    if (AppEntity* curtain = _contexts.app->asyncLoadingEntity()) curtain->isAsyncLoadingFadeIn(true);
    if (_appPausedService) _appPausedService->IsShowingAd(true);
}

void AdsUiActions::SetLoadingAdComplete() {
    _contexts.app->isAsyncLoading(false);
    if (_appPausedService) _appPausedService->IsShowingAd(false);
}

// A missing theme configuration counts as no fade, so the transitions then finish without a delay.
double AdsUiActions::FadeInDuration() const {
    if (!_contexts.config->hasThemeConfig()) return 0.0;
    IThemeConfig* theme = _contexts.config->theme();
    return theme ? theme->AsyncLoadingFadeInDuration() : 0.0;
}

async::Task<void> AdsUiActions::Transition() {
    const double duration = FadeInDuration();
    if (!(duration > 0.0)) co_return;
    co_await async::Delay(duration);
}

void AdsUiActions::TransitionTo(std::function<void()> callback) {
    const double duration = FadeInDuration();
    // Without a fade the callback runs before this method returns; otherwise it runs later. The
    // negated test also catches a NaN duration.
    if (!(duration > 0.0)) {
        if (callback) callback();
        return;
    }
    // The lambda captures nothing because its closure is gone once this method returns. The
    // duration and callback are parameters, so they live in the coroutine's own frame during the
    // delay.
    auto run = [](double seconds, std::function<void()> then) -> async::Task<void> {
        co_await async::Delay(seconds);
        if (then) then();
    };
    async::FireAndForget(run(duration, std::move(callback)));
}

}  // namespace corvane
