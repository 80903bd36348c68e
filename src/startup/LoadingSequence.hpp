#pragma once

#include <memory>

#include "app/AppData.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "async/Task.hpp"

namespace corvane {

class Contexts;
class FeatureService;
class LoadingProgress;
class PerformanceService;

// The start-up pipeline: registers the built-in loaders in their fixed order, appends the loaders of the
// discovered features, runs them all in dependency order behind the splash screen and reports the end of
// loading. Built by the entry object and awaited before its first frame.
class LoadingSequence {
public:
    LoadingSequence(Contexts& contexts, const AppData& appData);
    ~LoadingSequence();
    LoadingSequence(const LoadingSequence&) = delete;
    LoadingSequence& operator=(const LoadingSequence&) = delete;

    // The whole of loading: ends when every loader has finished (never when one of them fails).
    async::Task<void> Start();
    // Each frame while loading: hands the frame number to the loaders, then recomputes the progress.
    void UpdateProgress();
    // The application quits during loading: no further loader starts.
    void Stop();

    LoaderCollection& Loaders() { return *loaders_; }
    LoadingProgress& Progress() { return *progress_; }
    PerformanceService& Profiler() { return *profiler_; }

    // What must outlive the sequence object: the loaders (their results are read for the whole run and the
    // ones still running finish later), the progress they advance and the profiler they report to.
    std::shared_ptr<void> Retain() const;

    // The feature service made by the last loading (it lives for the whole run; a static reset drops it).
    static FeatureService* SharedFeatureService();

private:
    async::Task<void> Load();

    Contexts& contexts_;
    std::shared_ptr<PerformanceService> profiler_;
    std::shared_ptr<LoaderCollection> loaders_;
    std::shared_ptr<LoadingProgress> progress_;
};

}  // namespace corvane
