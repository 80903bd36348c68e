#pragma once

#include <mutex>
#include <string>

#include <spdlog/sinks/base_sink.h>

#include "services/logging/LogLevel.hpp"

namespace corvane {

// The appender that routes every library log line to the engine console, formatted "[{1}] {0}: {2}"
// (level name, logger name, message): Trace, Debug and Info to the console's log, Warn to its warning log,
// Error and Fatal to its error log.
class ConsoleAppender final : public spdlog::sinks::base_sink<std::mutex> {
public:
    static std::string Format(std::string_view loggerName, LogLevel level, std::string_view message);
    static void Write(std::string_view loggerName, LogLevel level, std::string_view message);

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override {}
};

}  // namespace corvane
