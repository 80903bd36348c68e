#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/logging/TypeName.hpp"

namespace spdlog {
class logger;
namespace sinks {
class sink;
}
}  // namespace spdlog

namespace corvane {

// The registry of named library loggers (over spdlog). Asking for the same name returns the same logger.
// Every logger writes to one shared list of global appenders, which starts empty: until an appender is added
// (LoggingInitializingService::Initialize) library lines go nowhere, and an appender added later also serves
// loggers created before it. Thread-safe. Every logger passes every message level on.
class LogManager {
public:
    static std::shared_ptr<spdlog::logger> GetLogger(std::string_view name);
    // A logger named after the class's full name (see TypeName).
    template <typename T>
    static std::shared_ptr<spdlog::logger> GetLogger() {
        return GetLogger(TypeName<T>());
    }

    // The global appenders.
    static void AddAppender(std::shared_ptr<spdlog::sinks::sink> appender);
    static void RemoveAppender(const std::shared_ptr<spdlog::sinks::sink>& appender);
};

}  // namespace corvane
