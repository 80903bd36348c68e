#pragma once

#include <memory>

namespace corvane {

class ConsoleAppender;

// Installs the console appender among the library's global appenders, which also serves every logger that
// already exists. Until then library lines go nowhere; lines written straight to the engine console appear
// from the start. The appender is made once and kept; a repeated Initialize does not add it again (that
// would print every line twice).
class LoggingInitializingService {
public:
    static void Initialize();
    static bool IsInitialized();

    // Static reset hook: takes the appender out again, so a fresh start logs nothing until Initialize.
    static void StaticReload();

private:
    static std::shared_ptr<ConsoleAppender> appender_;
};

}  // namespace corvane
