#pragma once

#include <string>

#include "async/Task.hpp"

namespace corvane {

// A wait object over a task for the engine's frame-driven routines: asked once per frame whether to keep
// waiting, it raises the task's exception as soon as the task has failed instead of waiting on.
class TaskYieldInstruction {
public:
    // An empty task handle is refused with std::invalid_argument ("NullException for coroutine " + name).
    TaskYieldInstruction(async::Task<void> task, const std::string& name);

    const async::Task<void>& Task() const { return task_; }
    // True while the task runs; rethrows the task's exception once it has failed.
    bool keepWaiting() const;
    // A routine step that waits on this instruction frame by frame.
    async::Task<void> Wait() const;

private:
    async::Task<void> task_;
};

// Wraps a task for the routine runner; an empty handle is a null reference (std::logic_error).
TaskYieldInstruction ToYieldInstruction(const async::Task<void>& task, const std::string& name);

}  // namespace corvane
