#include "startup/TaskYieldInstruction.hpp"

#include <exception>
#include <stdexcept>

#include "async/Waits.hpp"

namespace corvane {

TaskYieldInstruction::TaskYieldInstruction(async::Task<void> task, const std::string& name) : task_(std::move(task)) {
    if (!task_.IsValid()) throw std::invalid_argument("NullException for coroutine " + name + " (Parameter 'task')");
}

bool TaskYieldInstruction::keepWaiting() const {
    if (task_.IsFaulted()) std::rethrow_exception(task_.Exception());
    return !task_.IsCompleted();
}

namespace {

// Asks once per frame, as the routine runner does; the task's error is raised after the last wait.
async::Task<void> PollEachFrame(async::Task<void> task) {
    while (!task.IsCompleted()) co_await async::Yield();
    task.Result();
}

}  // namespace

async::Task<void> TaskYieldInstruction::Wait() const { return PollEachFrame(task_); }

TaskYieldInstruction ToYieldInstruction(const async::Task<void>& task, const std::string& name) {
    if (!task.IsValid()) throw std::logic_error("Object reference not set to an instance of an object");
    return TaskYieldInstruction(task, name);
}

}  // namespace corvane
