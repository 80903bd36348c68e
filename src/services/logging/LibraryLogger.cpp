/*
 * Passes text from ILogger callers on to a spdlog logger obtained from LogManager by name. The
 * level methods go through Log, which translates LogLevel into spdlog's own level. Assert reports
 * a failed condition through Error and hands the result back, so the caller decides how to go on.
 */
#include "services/logging/LibraryLogger.hpp"

#include <spdlog/logger.h>

#include "services/logging/LogManager.hpp"

namespace corvane {

// Objects built with the same name hold the same spdlog logger, so a level set on it counts for
// both.
LibraryLogger::LibraryLogger(std::string_view loggerName) : logger_(LogManager::GetLogger(loggerName)) {}

void LibraryLogger::Log(LogLevel level, std::string_view text) {
    spdlog::level::level_enum libraryLevel = spdlog::level::off;
    switch (level) {
    case LogLevel::Trace: libraryLevel = spdlog::level::trace; break;
    case LogLevel::Debug: libraryLevel = spdlog::level::debug; break;
    case LogLevel::Info: libraryLevel = spdlog::level::info; break;
    case LogLevel::Warn: libraryLevel = spdlog::level::warn; break;
    case LogLevel::Error: libraryLevel = spdlog::level::err; break;
    case LogLevel::Fatal: libraryLevel = spdlog::level::critical; break;
    case LogLevel::On:
    case LogLevel::Off: return;  // not message levels
    }
    // The plain-text overload: the message is never read as a format string.
    logger_->log(libraryLevel, spdlog::string_view_t(text.data(), text.size()));
}

void LibraryLogger::Trace(std::string_view text) { Log(LogLevel::Trace, text); }
void LibraryLogger::Debug(std::string_view text) { Log(LogLevel::Debug, text); }
void LibraryLogger::Info(std::string_view text) { Log(LogLevel::Info, text); }
void LibraryLogger::Warn(std::string_view text) { Log(LogLevel::Warn, text); }
void LibraryLogger::Error(std::string_view text) { Log(LogLevel::Error, text); }
void LibraryLogger::Fatal(std::string_view text) { Log(LogLevel::Fatal, text); }

bool LibraryLogger::Assert(bool condition, std::string_view errorMessage) {
    if (!condition) {
        Error(errorMessage);
    }
    return condition;
}

// The function must not be empty: calling an empty std::function throws std::bad_function_call.
bool LibraryLogger::Assert(const std::function<bool()>& condition, std::string_view errorMessage) {
    // The bool result selects the other overload, so this does not call itself.
    return Assert(condition(), errorMessage);
}

const std::string& LibraryLogger::Name() const { return logger_->name(); }

}  // namespace corvane
