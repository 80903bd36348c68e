#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogChannel {
    Log = 0,
    Warning = 1,
    Error = 2,
    Exception = 3,
};

// The engine console. Log goes to stdout, the other channels to stderr (echo can be switched off). Any
// thread may write. Tests capture the lines per channel.
class Console {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // The exception's text (what()) is the line; the printed form adds the exception's type.
    static void LogException(const std::exception& exception);
    static void LogException(std::exception_ptr exception);

    static void Write(LogChannel channel, std::string_view message);

    // Printing to stdout/stderr (on by default).
    static void SetEcho(bool echo);
    static bool Echo();

    // Capture: while on, every line is kept per channel.
    static void StartCapture();
    static void StopCapture();
    static void ClearCaptured();
    static std::vector<std::string> Captured(LogChannel channel);

    // Extra receivers of every line (for example a log file). Returns an id for RemoveSink.
    using Sink = std::function<void(LogChannel, std::string_view)>;
    static std::size_t AddSink(Sink sink);
    static void RemoveSink(std::size_t id);

    // No capture, nothing captured, no sinks (the echo setting stays).
    static void Reset();
};

}  // namespace engine
