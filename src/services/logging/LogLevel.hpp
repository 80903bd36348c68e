#pragma once

#include <cstdint>
#include <string_view>

namespace corvane {

// Levels of the logging library, in order. On and Off are thresholds, not message levels.
enum class LogLevel : int32_t {
    On = 0,
    Trace = 1,
    Debug = 2,
    Info = 3,
    Warn = 4,
    Error = 5,
    Fatal = 6,
    Off = 7,
};

// "Trace", "Debug", "Info", "Warn", "Error", "Fatal"; "On" and "Off" for the thresholds.
constexpr std::string_view LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::On: return "On";
    case LogLevel::Trace: return "Trace";
    case LogLevel::Debug: return "Debug";
    case LogLevel::Info: return "Info";
    case LogLevel::Warn: return "Warn";
    case LogLevel::Error: return "Error";
    case LogLevel::Fatal: return "Fatal";
    case LogLevel::Off: return "Off";
    }
    return "";
}

}  // namespace corvane
