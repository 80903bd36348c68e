/*
 * Turns spdlog messages into single console lines: spdlog calls sink_it_, which maps the library's
 * level to a LogLevel and hands over to Write, which picks the console channel and has Format
 * build the text.
 */
#include "services/logging/ConsoleAppender.hpp"

#include "engine/Console.hpp"

namespace corvane {

namespace {

LogLevel FromLibraryLevel(spdlog::level::level_enum level) {
    switch (level) {
    case spdlog::level::trace: return LogLevel::Trace;
    case spdlog::level::debug: return LogLevel::Debug;
    case spdlog::level::info: return LogLevel::Info;
    case spdlog::level::warn: return LogLevel::Warn;
    case spdlog::level::err: return LogLevel::Error;
    case spdlog::level::critical: return LogLevel::Fatal;
    // spdlog's off, like a value without a case, becomes Off, which Write drops.
    default: return LogLevel::Off;
    }
}

}  // namespace

std::string ConsoleAppender::Format(std::string_view loggerName, LogLevel level, std::string_view message) {
    const std::string_view levelName = LogLevelName(level);
    std::string line;
    // The 5 counts the fixed characters "[", "] " and ": "; Warn, "Ads" and "late" need 4 + 3 + 4
    // + 5 = 16 for "[Warn] Ads: late".
    line.reserve(levelName.size() + loggerName.size() + message.size() + 5);
    line.append("[").append(levelName).append("] ").append(loggerName).append(": ").append(message);
    return line;
}

void ConsoleAppender::Write(std::string_view loggerName, LogLevel level, std::string_view message) {
    switch (level) {
    case LogLevel::Trace:
    case LogLevel::Debug:
    case LogLevel::Info: engine::Console::Log(Format(loggerName, level, message)); break;
    case LogLevel::Warn: engine::Console::LogWarning(Format(loggerName, level, message)); break;
    case LogLevel::Error:
    case LogLevel::Fatal: engine::Console::LogError(Format(loggerName, level, message)); break;
    case LogLevel::On:
    case LogLevel::Off: break;  // thresholds, not message levels
    }
}

// base_sink calls this with its mutex held, so lines that come through spdlog are written one at a
// time; a direct call to Write takes no lock.
void ConsoleAppender::sink_it_(const spdlog::details::log_msg& msg) {
    Write(std::string_view(msg.logger_name.data(), msg.logger_name.size()), FromLibraryLevel(msg.level),
          std::string_view(msg.payload.data(), msg.payload.size()));
}

}  // namespace corvane
