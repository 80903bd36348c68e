#pragma once

#include "services/logging/ILogger.hpp"

namespace corvane {

// ILogger straight to the engine console, from the start of the run: Debug and Info to the log, Warn to the
// warning log, Error to the error log. Lines carry no level and no logger name.
class StavoLogger : public ILogger {
public:
    StavoLogger() = default;

    void Debug(std::string_view text) override;
    void Info(std::string_view text) override;
    void Warn(std::string_view text) override;
    void Error(std::string_view text) override;
    bool Assert(bool condition, std::string_view errorMessage) override;
    bool Assert(const std::function<bool()>& condition, std::string_view errorMessage) override;
};

}  // namespace corvane
