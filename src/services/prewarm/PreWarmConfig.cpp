/*
 * Turns the configuration's JSON into pre-warm groups and registers that reader with the
 * addressable system. Both lists go through the same checks, and the first malformed member ends
 * the read with an exception that gives its path.
 */
#include "services/prewarm/PreWarmConfig.hpp"

#include <stdexcept>
#include <string>

#include "engine/addressables/Addressables.hpp"
#include "services/prewarm/ExamplePreWarmGroup.hpp"
#include "services/prewarm/PreWarmGroup.hpp"

namespace corvane {

namespace {

// Never returns, so the checks below can read the value right after a failed test is ruled out. A
// numeric label in the first critical group gives "PreWarmConfig member 'CriticalGroups[0].Label'
// must be text".
[[noreturn]] void Malformed(const std::string& member, const char* expected) {
    throw std::runtime_error("PreWarmConfig member '" + member + "' must be " + expected);
}

std::vector<std::shared_ptr<PreWarmGroup>> ReadGroups(const nlohmann::json& data, const char* name) {
    std::vector<std::shared_ptr<PreWarmGroup>> groups;
    const auto found = data.find(name);
    // A null list counts as missing, whereas a null Type, Label or KeepInMemory is rejected by its
    // type check.
    if (found == data.end() || found->is_null()) return groups;
    if (!found->is_array()) Malformed(name, "a list of groups");
    for (std::size_t i = 0; i < found->size(); ++i) {
        const nlohmann::json& entry = (*found)[i];
        const std::string member = std::string(name) + "[" + std::to_string(i) + "]";
        if (!entry.is_object()) Malformed(member, "an object");
        std::string type = "PreWarmGroup";
        if (const auto t = entry.find("Type"); t != entry.end()) {
            if (!t->is_string()) Malformed(member + ".Type", "text");
            type = t->get<std::string>();
        }
        std::shared_ptr<PreWarmGroup> group;
        // A new group class needs its own branch here; an unknown name throws, so group is never
        // null below.
        if (type == "PreWarmGroup")
            group = std::make_shared<PreWarmGroup>();
        else if (type == "ExamplePreWarmGroup")
            group = std::make_shared<ExamplePreWarmGroup>();
        else
            Malformed(member + ".Type", "PreWarmGroup or ExamplePreWarmGroup");
        // Without a label the group keeps an empty one, and its Execute then succeeds without
        // loading.
        if (const auto label = entry.find("Label"); label != entry.end()) {
            if (!label->is_string()) Malformed(member + ".Label", "text");
            group->Label = label->get<std::string>();
        }
        if (const auto keep = entry.find("KeepInMemory"); keep != entry.end()) {
            if (!keep->is_boolean()) Malformed(member + ".KeepInMemory", "true or false");
            group->KeepInMemory = keep->get<bool>();
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

}  // namespace

// Each list is replaced only after it has been read whole, so an error in the second leaves the
// first already replaced.
void PreWarmConfig::Read(PreWarmConfig& config, const nlohmann::json& data) {
    if (!data.is_object()) throw std::runtime_error("PreWarmConfig must be an object");
    config.CriticalGroups = ReadGroups(data, "CriticalGroups");
    config.NonCriticalGroups = ReadGroups(data, "NonCriticalGroups");
}

void PreWarmConfig::Register() {
    engine::Addressables::RegisterConfig<PreWarmConfig>(
        "PreWarmConfig", [](PreWarmConfig& config, const nlohmann::json& data) { Read(config, data); });
}

}  // namespace corvane
