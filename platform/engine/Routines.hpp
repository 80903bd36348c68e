#pragma once

#include <functional>
#include <utility>

#include "async/FireAndForget.hpp"
#include "async/Task.hpp"
#include "async/Waits.hpp"
#include "engine/Object.hpp"

namespace engine {

// The engine's routines ("coroutines"): frame-driven waits expressed as tasks on the main scheduler, which
// the frame host pumps once every frame. A routine is a coroutine returning async::Task<void> that awaits these.
// A routine owned by an object should check the object's liveness (ObjectRef) after every wait.
class Routines {
public:
    // Finishes at the first frame at which `seconds` of scaled game time (Time::time) have passed.
    static async::Task<void> WaitForSeconds(double seconds);
    // The same on the unscaled clock.
    static async::Task<void> WaitForSecondsRealtime(double seconds) { return async::Delay(seconds); }
    // The next frame.
    static async::Task<void> NextFrame();
    // As async::WaitUntil, with its rule: a predicate that owns state is named before it is awaited.
    static async::Task<void> WaitUntil(const std::function<bool()>& predicate) { return async::WaitUntil(predicate); }
    static async::Task<void> WaitWhile(std::function<bool()> predicate);

    // Polls `task` once per frame until it has finished; rethrows its exception.
    template <class T>
    static async::Task<void> WaitForTask(const async::Task<T>& task) {
        // The closures are built here, outside any coroutine, and own their copies of the handle.
        return PollTask([task] { return task.IsCompleted(); },
                        [task] { return task.IsFaulted() ? task.Exception() : std::exception_ptr(); });
    }

    // Starts a routine: it runs at once up to its first wait. An exception escaping it goes to the engine's
    // unhandled-error log (the console's exception channel).
    static void Start(const async::Task<void>& routine) { async::FireAndForget(routine); }

private:
    static async::Task<void> PollTask(std::function<bool()> done, std::function<std::exception_ptr()> failure);
};

}  // namespace engine
