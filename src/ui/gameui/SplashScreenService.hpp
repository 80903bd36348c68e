#pragma once

#include "async/Task.hpp"
#include "model/types/SplashScreenBlockerReason.hpp"

namespace corvane {

class Contexts;

// The start-up steps that must show a popup before the game (consent, no internet, forced update, blocked
// region) hide the splash screen while their popup waits for the player: each holds a reason in the App
// context's SplashScreenBlockers set, and the splash screen shows only while the set is empty.
class SplashScreenService {
public:
    // Adds (`added`) or removes the reason and replaces the component, also when nothing changed, so the
    // splash screen always re-evaluates.
    static void SetSplashScreenBlocker(Contexts& contexts, SplashScreenBlockerReason reason, bool added);

    // Keeps the splash screen hidden for `reason` until `task` completes: a task that has completed already
    // adds no reason; otherwise the reason is added, the task awaited and the reason removed again. A task
    // that fails passes its failure on and leaves the reason in the set, so the splash stays hidden.
    static async::Task<void> HideSplashScreenAndRunTask(Contexts& contexts, SplashScreenBlockerReason reason,
                                                        async::Task<void> task);

    template <class T>
    static async::Task<T> HideSplashScreenAndRunTask(Contexts& contexts, SplashScreenBlockerReason reason,
                                                     async::Task<T> task) {
        const bool pending = !task.IsCompleted();
        if (pending) SetSplashScreenBlocker(contexts, reason, true);
        T result = co_await task;
        if (pending) SetSplashScreenBlocker(contexts, reason, false);
        co_return result;
    }
};

}  // namespace corvane
