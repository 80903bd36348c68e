#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/logging/ILogger.hpp"
#include "services/logging/LogLevel.hpp"
#include "services/logging/TypeName.hpp"

namespace spdlog {
class logger;
}

namespace corvane {

// ILogger over one named library logger (shared by name; see LogManager). Lines have no output until the
// console appender is installed.
class LibraryLogger : public ILogger {
public:
    explicit LibraryLogger(std::string_view loggerName);
    // The logger named after the class's full name.
    template <typename T>
    static LibraryLogger For() {
        return LibraryLogger(TypeName<T>());
    }

    void Trace(std::string_view text);
    void Debug(std::string_view text) override;
    void Info(std::string_view text) override;
    void Warn(std::string_view text) override;
    void Error(std::string_view text) override;
    void Fatal(std::string_view text);
    void Log(LogLevel level, std::string_view text);

    bool Assert(bool condition, std::string_view errorMessage) override;
    bool Assert(const std::function<bool()>& condition, std::string_view errorMessage) override;

    const std::string& Name() const;

private:
    std::shared_ptr<spdlog::logger> logger_;
};

}  // namespace corvane
