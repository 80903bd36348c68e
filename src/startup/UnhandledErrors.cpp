/*
 * A console sink records the first line of the exception channel, and the mutex guards it against
 * readers on other threads.
 */
#include "startup/UnhandledErrors.hpp"

#include "engine/Console.hpp"

namespace corvane {

UnhandledErrors::UnhandledErrors() {
    sink_ = engine::Console::AddSink([this](engine::LogChannel channel, std::string_view line) {
        if (channel != engine::LogChannel::Exception) return;
        std::lock_guard lock(mutex_);
        // Later errors are often consequences of the first, so they do not replace it.
        if (any_) return;
        any_ = true;
        first_ = std::string(line);
    });
}

// The sink captured this object's address, so it must not outlive the object.
UnhandledErrors::~UnhandledErrors() { engine::Console::RemoveSink(sink_); }

bool UnhandledErrors::Any() const {
    std::lock_guard lock(mutex_);
    return any_;
}

std::string UnhandledErrors::First() const {
    std::lock_guard lock(mutex_);
    return first_;
}

}  // namespace corvane
