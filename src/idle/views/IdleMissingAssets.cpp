/*
 * Logs each missing asset once by remembering its kind and name in a set, which a static reset
 * empties.
 */
#include "idle/views/IdleMissingAssets.hpp"

#include <set>

#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"

namespace corvane {

namespace {

std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}

}  // namespace

void IdleMissingAssets::Report(const std::string& what, const std::string& name) {
    engine::StaticReset::Register("IdleMissingAssets", [] { Reported().clear(); });
    // The insert is both test and record: false means this pair was already logged.
    if (!Reported().insert(what + "\n" + name).second) return;
    engine::Console::LogError("Idle world: no " + what + " '" + name + "'; nothing is shown in its place");
}

}  // namespace corvane
