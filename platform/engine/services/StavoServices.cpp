/*
 * Simulates an asynchronous start whose outcome is set beforehand. All methods work on one shared
 * state: InitializeAsync records the call, yields, then either throws the configured error chain
 * or marks the services initialised.
 */
#include "engine/services/StavoServices.hpp"

#include <exception>
#include <mutex>
#include <stdexcept>

#include "async/Waits.hpp"
#include "engine/StaticReset.hpp"

namespace engine {

namespace {

struct State {
    bool initialized = false;
    int initializeCount = 0;
    std::string environmentName;
    std::vector<std::string> failure;
};

State& Shared() {
    static State state;
    static std::once_flag registered;
    std::call_once(registered, [] { StaticReset::Register("engine.StavoServices", [] { StavoServices::Reset(); }); });
    return state;
}

// Throws the chain innermost first, so each outer error carries the one below it.
[[noreturn]] void ThrowChain(const std::vector<std::string>& messages, std::size_t index) {
    // The last message is the innermost error. For {"a", "b"}, index 0 recurses to index 1, which
    // throws "b"; the catch below then throws "a" with "b" nested in it.
    if (index + 1 == messages.size()) throw std::runtime_error(messages[index]);
    try {
        ThrowChain(messages, index + 1);
    } catch (...) {
        std::throw_with_nested(std::runtime_error(messages[index]));
    }
}

}  // namespace

async::Task<void> StavoServices::InitializeAsync(InitializationOptions options) {
    State& state = Shared();
    ++state.initializeCount;
    state.environmentName = options.EnvironmentName();
    co_await async::Yield();
    // The failure list is read after the yield, so one set while the call waits still counts. It
    // is not used up: later calls fail too until it is replaced by an empty list or reset.
    if (!Shared().failure.empty()) ThrowChain(Shared().failure, 0);
    Shared().initialized = true;
}

bool StavoServices::IsInitialized() { return Shared().initialized; }
int StavoServices::InitializeCount() { return Shared().initializeCount; }
const std::string& StavoServices::EnvironmentName() { return Shared().environmentName; }
void StavoServices::SetFailure(std::vector<std::string> messages) { Shared().failure = std::move(messages); }
void StavoServices::Reset() { Shared() = State{}; }

}  // namespace engine
