#include "engine/StaticReset.hpp"

#include <mutex>
#include <string>
#include <vector>

#include "async/Scheduler.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/ObjectRegistry.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/Random.hpp"
#include "engine/Resources.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"

namespace engine {
namespace {

struct Entry {
    std::string name;
    std::function<void()> reset;
    StaticReset::Phase phase;
};

struct Registry {
    std::recursive_mutex mutex;
    std::vector<Entry> entries;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

void StaticReset::Register(std::string_view name, std::function<void()> reset, Phase phase) {
    if (!reset) throw std::invalid_argument("StaticReset::Register: empty reset for " + std::string(name));
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    for (const auto& entry : r.entries)
        if (entry.name == name) return;
    r.entries.push_back({std::string(name), std::move(reset), phase});
}

bool StaticReset::IsRegistered(std::string_view name) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    for (const auto& entry : r.entries)
        if (entry.name == name) return true;
    return false;
}

void StaticReset::Unregister(std::string_view name) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.entries, [&](const Entry& e) { return e.name == name; });
}

void StaticReset::Run(Phase phase) {
    // Copy first: a reset may register further resets (a singleton re-created while resetting).
    std::vector<std::function<void()>> resets;
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        for (const auto& entry : r.entries)
            if (entry.phase == phase) resets.push_back(entry.reset);
    }
    for (auto& reset : resets) reset();
}

void StaticReset::RunAll() {
    // Engine state first, in an order that keeps every callback safe: objects are destroyed (their
    // callbacks may still use singletons), then suspended coroutines are dropped, then the registered
    // singletons, then the engine's own statics; last the host binds the fresh scheduler again.
    ObjectRegistry::Instance().Clear();
    async::Scheduler::Main().Reset();
    Run(Phase::SubsystemRegistration);
    Run(Phase::BeforeSceneLoad);
    PlayerPrefsStore::ResetInstance();
    Resources::Reset();
    Random::Reset();
    Time::Reset();
    Screen::Reset();
    Application::Reset();
    Console::Reset();
    FrameHost::Instance().Reset();
}

}  // namespace engine
