/*
 * Answers from uname, read on first use and kept for the process, unless an override is set. The
 * reset registered with StaticReset clears the overrides but keeps the system values, so uname is
 * called just once.
 */
#include "engine/SystemInfo.hpp"

#include <sys/utsname.h>

#include <mutex>

#include "engine/StaticReset.hpp"

namespace engine {

namespace {

struct State {
    std::optional<std::string> deviceModel;
    std::optional<std::string> operatingSystem;
    std::string systemModel;
    std::string systemOs;
    bool read = false;
};

State& Shared() {
    static State state;
    static std::once_flag registered;
    // The reset calls Shared again, so it must run later, as it does through StaticReset, and not
    // inside this call_once.
    std::call_once(registered, [] {
        StaticReset::Register("engine.SystemInfo", [] {
            Shared().deviceModel.reset();
            Shared().operatingSystem.reset();
        });
    });
    if (!state.read) {
        state.read = true;
        utsname name{};
        if (uname(&name) == 0) {
            state.systemModel = std::string("PC ") + name.machine;
            state.systemOs = std::string(name.sysname) + " " + name.release;
        } else {
            state.systemModel = "PC";
            state.systemOs = "Linux";
        }
    }
    return state;
}

}  // namespace

const std::string& SystemInfo::deviceModel() {
    State& state = Shared();
    // A reference to the override dies when the override is cleared; one to the system value stays
    // valid.
    return state.deviceModel ? *state.deviceModel : state.systemModel;
}

const std::string& SystemInfo::operatingSystem() {
    State& state = Shared();
    return state.operatingSystem ? *state.operatingSystem : state.systemOs;
}

void SystemInfo::SetDeviceModelForTests(std::optional<std::string> value) { Shared().deviceModel = std::move(value); }

void SystemInfo::SetOperatingSystemForTests(std::optional<std::string> value) {
    Shared().operatingSystem = std::move(value);
}

}  // namespace engine
