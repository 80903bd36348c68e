#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Registry of process-wide state resets. Singletons register a named reset when their instance is first
// created; the host runs every reset before the first scene, and tests run them in SetUp so each test starts
// from a clean process state. Registration is explicit (no static initialisers: static libraries drop them).
class StaticReset {
public:
    // The two start-up hook points, run in this order.
    enum class Phase {
        SubsystemRegistration = 0,
        BeforeSceneLoad = 1,
    };

    // Registers `reset` under `name` for `phase`. Registering a name that is already known does nothing
    // (the first registration stays), so a singleton may call this every time it is created.
    static void Register(std::string_view name, std::function<void()> reset,
                         Phase phase = Phase::SubsystemRegistration);
    static bool IsRegistered(std::string_view name);
    static void Unregister(std::string_view name);

    // Runs the resets of one phase, in registration order.
    static void Run(Phase phase);
    // Runs every reset: all of SubsystemRegistration, then all of BeforeSceneLoad.
    static void RunAll();
};

}  // namespace engine
