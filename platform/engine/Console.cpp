/*
 * Sends each console line to up to three places: the per-channel capture, stdout or stderr, and
 * the registered sinks. The public methods all funnel into one internal write, and they share a
 * single state guarded by one mutex. Exceptions carry two texts, a plain one for capture and sinks
 * and one with the type name for printing.
 */
#include "engine/Console.hpp"

#include <cxxabi.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>

namespace engine {
namespace {

struct State {
    // Guards the fields below. It is not recursive, so code holding it must not call back into
    // Console.
    std::mutex mutex;
    bool echo = true;
    bool capturing = false;
    // Indexed by the numeric value of LogChannel, so a new channel needs a larger array.
    std::array<std::vector<std::string>, 4> captured;
    std::vector<std::pair<std::size_t, Console::Sink>> sinks;
    std::size_t nextSink = 1;
};

// Built on first use, so logging also works from the initialisers of other static objects.
State& state() {
    static State instance;
    return instance;
}

const char* prefix(LogChannel channel) {
    switch (channel) {
    case LogChannel::Log: return "";
    case LogChannel::Warning: return "[Warning] ";
    case LogChannel::Error: return "[Error] ";
    case LogChannel::Exception: return "[Exception] ";
    }
    return "";
}

std::string demangle(const char* name) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the raw name is returned.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

void write(LogChannel channel, std::string_view message, std::string_view printed) {
    std::vector<Console::Sink> sinks;
    {
        auto& s = state();
        // Held while printing too, so lines from different threads do not mix.
        std::lock_guard lock(s.mutex);
        if (s.capturing) s.captured[static_cast<std::size_t>(channel)].emplace_back(message);
        if (s.echo) {
            std::FILE* out = channel == LogChannel::Log ? stdout : stderr;
            std::fprintf(out, "%s%.*s\n", prefix(channel), static_cast<int>(printed.size()), printed.data());
            std::fflush(out);
        }
        // Copies the sinks, so one may add or remove sinks while running. A sink removed by
        // another thread at this moment can still get this line.
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    // Sinks run outside the lock so that they may log themselves.
    for (auto& sink : sinks) sink(channel, message);
}

}  // namespace

void Console::Write(LogChannel channel, std::string_view message) { write(channel, message, message); }
void Console::Log(std::string_view message) { write(LogChannel::Log, message, message); }
void Console::LogWarning(std::string_view message) { write(LogChannel::Warning, message, message); }
void Console::LogError(std::string_view message) { write(LogChannel::Error, message, message); }

void Console::LogException(const std::exception& exception) {
    std::string text = exception.what();
    // A std::runtime_error with text "x" prints as "[Exception] std::runtime_error: x", while
    // capture and sinks get just "x".
    std::string printed = demangle(typeid(exception).name()) + ": " + text;
    write(LogChannel::Exception, text, printed);
}

void Console::LogException(std::exception_ptr exception) {
    if (!exception) {
        write(LogChannel::Exception, "null exception", "null exception");
        return;
    }
    try {
        // Rethrowing is how the object behind an exception_ptr is reached; the handler then logs
        // it with its type.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        LogException(e);
    } catch (...) {
        write(LogChannel::Exception, "unknown exception", "unknown exception");
    }
}

void Console::SetEcho(bool echo) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

bool Console::Echo() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.echo;
}

void Console::StartCapture() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Lines from an earlier capture are kept; ClearCaptured drops them.
    s.capturing = true;
}

void Console::StopCapture() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.capturing = false;
}

void Console::ClearCaptured() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    for (auto& lines : s.captured) lines.clear();
}

std::vector<std::string> Console::Captured(LogChannel channel) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.captured[static_cast<std::size_t>(channel)];
}

std::size_t Console::AddSink(Sink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Ids are never reused, not even after Reset, so a stale id cannot remove a newer sink.
    std::size_t id = s.nextSink++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Console::RemoveSink(std::size_t id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Console::Reset() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.capturing = false;
    for (auto& lines : s.captured) lines.clear();
    s.sinks.clear();
}

}  // namespace engine
