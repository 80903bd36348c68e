#pragma once

#include <cstddef>
#include <mutex>
#include <string>

namespace corvane {

// Watches the engine's unhandled-error log (a loader that failed, a system that threw, an asset that did not
// load) while it lives and keeps the first error's text. The program ends a headless run on it: a run whose
// start-up failed must not play on and end with success.
class UnhandledErrors {
public:
    UnhandledErrors();
    ~UnhandledErrors();
    UnhandledErrors(const UnhandledErrors&) = delete;
    UnhandledErrors& operator=(const UnhandledErrors&) = delete;

    bool Any() const;
    // The first error's text (empty while there is none).
    std::string First() const;

private:
    mutable std::mutex mutex_;  // errors may be reported from any thread
    bool any_ = false;
    std::string first_;
    std::size_t sink_ = 0;
};

}  // namespace corvane
