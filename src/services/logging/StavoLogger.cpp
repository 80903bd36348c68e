/*
 * Hands each text unchanged to the engine console, past spdlog and its appenders, so these lines
 * do not depend on LoggingInitializingService.
 */
#include "services/logging/StavoLogger.hpp"

#include "engine/Console.hpp"

namespace corvane {

void StavoLogger::Debug(std::string_view text) { engine::Console::Log(text); }
void StavoLogger::Info(std::string_view text) { engine::Console::Log(text); }
void StavoLogger::Warn(std::string_view text) { engine::Console::LogWarning(text); }
void StavoLogger::Error(std::string_view text) { engine::Console::LogError(text); }

bool StavoLogger::Assert(bool condition, std::string_view errorMessage) {
    if (!condition) {
        engine::Console::LogError(errorMessage);
    }
    return condition;
}

bool StavoLogger::Assert(const std::function<bool()>& condition, std::string_view errorMessage) {
    // The condition runs once, and its bool result selects the other overload.
    return Assert(condition(), errorMessage);
}

}  // namespace corvane
