#pragma once

#include <exception>
#include <functional>
#include <string>

namespace engine {

// The addressable system's global error hook: every failed operation is reported here with the operation's
// name and its error. Without a handler the error goes to the console's exception channel. An exception
// escaping the handler goes to the engine's unhandled-error log.
class ResourceManager {
public:
    using ExceptionHandler = std::function<void(const std::string& operation, std::exception_ptr error)>;

    static void SetExceptionHandler(ExceptionHandler handler);
    static bool HasExceptionHandler();
    static void Report(const std::string& operation, std::exception_ptr error);
    static void Reset();
};

}  // namespace engine
