/*
 * Puts one ConsoleAppender into LogManager's shared list and takes it out again on a static reset,
 * with appender_ serving as the "installed" flag under a mutex.
 */
#include "services/logging/LoggingInitializingService.hpp"

#include <mutex>

#include "engine/StaticReset.hpp"
#include "services/logging/ConsoleAppender.hpp"
#include "services/logging/LogManager.hpp"

namespace corvane {

std::shared_ptr<ConsoleAppender> LoggingInitializingService::appender_;

namespace {
std::mutex& InitMutex() {
    static std::mutex mutex;
    return mutex;
}
}  // namespace

void LoggingInitializingService::Initialize() {
    std::lock_guard<std::mutex> lock(InitMutex());
    // The hook locks this same non-recursive mutex, so it must not run while Initialize is still
    // active.
    engine::StaticReset::Register("LoggingInitializingService", [] { StaticReload(); });
    if (appender_) {
        return;
    }
    appender_ = std::make_shared<ConsoleAppender>();
    LogManager::AddAppender(appender_);
}

bool LoggingInitializingService::IsInitialized() {
    std::lock_guard<std::mutex> lock(InitMutex());
    return appender_ != nullptr;
}

void LoggingInitializingService::StaticReload() {
    std::lock_guard<std::mutex> lock(InitMutex());
    if (appender_) {
        // Removal needs the pointer to find the list entry, so it comes before the reset.
        LogManager::RemoveAppender(appender_);
        appender_.reset();
    }
}

}  // namespace corvane
