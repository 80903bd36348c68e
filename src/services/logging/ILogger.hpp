#pragma once

#include <functional>
#include <string_view>

namespace corvane {

// The framework's logger interface that services are handed.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Debug(std::string_view text) = 0;
    virtual void Info(std::string_view text) = 0;
    virtual void Warn(std::string_view text) = 0;
    virtual void Error(std::string_view text) = 0;
    // Evaluate the condition once; when false, write errorMessage at error level. Returns the condition.
    // Nothing is raised.
    virtual bool Assert(bool condition, std::string_view errorMessage) = 0;
    virtual bool Assert(const std::function<bool()>& condition, std::string_view errorMessage) = 0;
};

}  // namespace corvane
