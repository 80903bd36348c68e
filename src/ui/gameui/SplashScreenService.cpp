/*
 * Edits the splash screen's set of reasons in place and ties a reason to the duration of a task.
 */
#include "ui/gameui/SplashScreenService.hpp"

#include <memory>
#include <set>

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"

namespace corvane {

void SplashScreenService::SetSplashScreenBlocker(Contexts& contexts, SplashScreenBlockerReason reason, bool added) {
    AppContext& app = *contexts.app;
    std::shared_ptr<std::set<SplashScreenBlockerReason>> reasons;
    if (app.hasSplashScreenBlockers()) reasons = app.splashScreenBlockers().Value;
    // Lets a reason be set before the component exists.
    if (reasons == nullptr) reasons = std::make_shared<std::set<SplashScreenBlockerReason>>();
    // A set holds each reason once, so overlapping tasks with the same reason share an entry and
    // the first to finish removes it.
    if (added)
        reasons->insert(reason);
    else
        reasons->erase(reason);
    app.ReplaceSplashScreenBlockers(reasons);
}

async::Task<void> SplashScreenService::HideSplashScreenAndRunTask(Contexts& contexts, SplashScreenBlockerReason reason,
                                                                  async::Task<void> task) {
    // Read once before the wait, since afterwards the task has completed and the answer would be
    // lost.
    const bool pending = !task.IsCompleted();
    if (pending) SetSplashScreenBlocker(contexts, reason, true);
    co_await task;
    if (pending) SetSplashScreenBlocker(contexts, reason, false);
}

}  // namespace corvane
