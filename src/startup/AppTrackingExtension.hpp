#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "async/Task.hpp"
#include "startup/TrackingEntry.hpp"

namespace corvane {

// Timing helpers that report start-up steps as the analytics event "loading_step". Steps reported before the
// tracking exists are cached in order and sent, with their own stored times, ahead of the next step reported
// after it exists.
class AppTrackingExtension {
public:
    // Sends one step through the tracking (its debug line, then the "loading_step" event with
    // "loading_start_ts", "step_name" and "step_duration_msec"). Empty while the tracking does not exist.
    using Sender = std::function<void(const TrackingEntry&)>;

    static void StartLoadingTime();
    static void TrackLoadingStep(const std::string& stepName, int32_t durationMilliseconds);

    template <class F>
    static auto ExecuteAndTrack(F&& function, const std::string& stepName) {
        const auto start = std::chrono::steady_clock::now();
        if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
            std::forward<F>(function)();
            TrackLoadingStep(stepName, MillisecondsSince(start));
        } else {
            auto result = std::forward<F>(function)();
            TrackLoadingStep(stepName, MillisecondsSince(start));
            return result;
        }
    }

    // Starts the task and reports the step when it has ended, successfully or not; returns the task.
    template <class F>
    static auto AsyncExecuteAndTrack(F&& start, const std::string& stepName) {
        const auto begun = std::chrono::steady_clock::now();
        auto task = std::forward<F>(start)();
        ReportWhenDone(task, stepName, begun);
        return task;
    }

    // The tracking's sender, set when the tracking instance exists; null again on reset.
    static void SetTracking(Sender sender);
    static bool HasTracking();
    static const std::deque<TrackingEntry>& CachedEntries();
    static int32_t LoadingMilliseconds();
    // Static reset hook: stopped stopwatch, no cache, no tracking.
    static void StaticReload();

private:
    static int32_t MillisecondsSince(std::chrono::steady_clock::time_point start);
    template <class T>
    static async::Task<void> ReportWhenDoneImpl(async::Task<T> task, std::string stepName,
                                                std::chrono::steady_clock::time_point begun) {
        try {
            co_await task;
        } catch (...) {
        }
        TrackLoadingStep(stepName, MillisecondsSince(begun));
    }
    template <class T>
    static void ReportWhenDone(const async::Task<T>& task, const std::string& stepName,
                               std::chrono::steady_clock::time_point begun) {
        (void)ReportWhenDoneImpl<T>(task, stepName, begun);
    }
};

}  // namespace corvane
