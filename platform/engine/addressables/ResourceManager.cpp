/*
 * Keeps one process-wide handler for failed addressable operations, which OperationState::Run
 * reaches through ReportFailure before it faults the operation's task.
 */
#include "engine/addressables/ResourceManager.hpp"

#include "async/Scheduler.hpp"
#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"

namespace engine {

namespace {

// Built on first use, so it does not depend on the initialization order of other statics.
ResourceManager::ExceptionHandler& Handler() {
    static ResourceManager::ExceptionHandler handler;
    return handler;
}

}  // namespace

void ResourceManager::SetExceptionHandler(ExceptionHandler handler) {
    StaticReset::Register("engine.ResourceManager", [] { ResourceManager::Reset(); });
    Handler() = std::move(handler);
}

bool ResourceManager::HasExceptionHandler() { return static_cast<bool>(Handler()); }

void ResourceManager::Report(const std::string& operation, std::exception_ptr error) {
    // The copy keeps the callable alive if the handler replaces or resets itself while running.
    const ExceptionHandler handler = Handler();
    if (!handler) {
        Console::LogException(error);
        return;
    }
    // Nothing thrown by the handler may escape, or Run would never fault the task and its awaiters
    // would hang.
    try {
        handler(operation, error);
    } catch (...) {
        async::Scheduler::Main().ReportUnhandled(std::current_exception());
    }
}

void ResourceManager::Reset() { Handler() = nullptr; }

void addressables_detail::ReportFailure(const std::string& operation, std::exception_ptr error) {
    ResourceManager::Report(operation, error);
}

}  // namespace engine
