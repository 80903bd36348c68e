#pragma once

#include <exception>
#include <functional>

#include "async/FireAndForget.hpp"
#include "async/Task.hpp"
#include "async/Waits.hpp"

namespace corvane {

// Task helpers of the framework, over the engine's continuation queue.
class AsyncExtensions {
public:
    // Completes after frameCount + 1 frames (after one frame for 0 or a negative count).
    static async::Task<void> WaitForFrame(int frameCount) { return async::WaitForFrame(frameCount); }

    // The sink for background tasks: returns at once; on failure calls the handler (when given) and then,
    // with rethrowException, reports the error as unhandled on the main thread. Nothing reaches the caller.
    template <typename T>
    static void FireAndForget(const async::Task<T>& task, std::function<void(std::exception_ptr)> handler = nullptr,
                              bool rethrowException = true) {
        async::FireAndForget(task, std::move(handler), rethrowException);
    }

    // On failure: the filter first (true drops the error), then the recovery function for an error of type E;
    // anything else goes to the unhandled-error reporting.
    template <typename E, typename T>
    static void FireAndForget(const async::Task<T>& task, std::function<void(const E&)> recovery,
                              std::function<bool(std::exception_ptr)> errorFilter) {
        async::FireAndForget<E, T>(task, std::move(recovery), std::move(errorFilter));
    }
};

}  // namespace corvane
