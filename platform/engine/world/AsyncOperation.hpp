#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "async/CompletionSource.hpp"
#include "async/Task.hpp"

namespace engine {

// Progress of work the engine finishes on a later frame (scene loads and unloads). `completed` handlers
// added after the end run at once.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    void OnCompleted(std::function<void(AsyncOperation&)> handler);
    // A task that completes with the operation.
    async::Task<void> Task() const { return source_.Task(); }

    // Used by the engine.
    void SetProgress(float p) { progress_ = p; }
    void Complete();

private:
    bool done_ = false;
    float progress_ = 0.0f;
    std::vector<std::function<void(AsyncOperation&)>> handlers_;
    async::CompletionSource<void> source_;
};

}  // namespace engine
