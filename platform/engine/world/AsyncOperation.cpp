/*
 * Runs the completion handlers once, in the order they were added, then completes the task.
 */
#include "engine/world/AsyncOperation.hpp"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> handler) {
    if (!handler) return;
    if (done_)
        handler(*this);
    else
        handlers_.push_back(std::move(handler));
}

void AsyncOperation::Complete() {
    if (done_) return;
    // Set before the handlers run, so a nested Complete returns and a nested OnCompleted calls its
    // handler at once.
    done_ = true;
    auto handlers = std::move(handlers_);
    handlers_.clear();
    for (auto& h : handlers) h(*this);
    source_.TrySetResult();
}

}  // namespace engine
