#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.hpp"

namespace corvane {

class PreWarmGroup;

// The groups of addressable content start-up pre-warms, in the order the data file gives them: the critical
// ones must succeed before start-up goes on, the others load in the background.
class PreWarmConfig : public engine::Cloneable<PreWarmConfig, engine::Component> {
public:
    PreWarmConfig() = default;
    PreWarmConfig(const PreWarmConfig&) = default;

    std::vector<std::shared_ptr<PreWarmGroup>> CriticalGroups;
    std::vector<std::shared_ptr<PreWarmGroup>> NonCriticalGroups;

    // Fills the configuration from its data file's object:
    //   { "CriticalGroups": [ { "Label": "startup", "KeepInMemory": true } ],
    //     "NonCriticalGroups": [ { "Type": "ExamplePreWarmGroup", "Label": "android" } ] }
    // A missing list is empty, a missing member keeps its default; "Type" is "PreWarmGroup" (the default) or
    // "ExamplePreWarmGroup". Anything of the wrong form throws std::runtime_error naming the member.
    static void Read(PreWarmConfig& config, const nlohmann::json& data);
    // Makes the data file's configuration type known to the addressable system.
    static void Register();
};

}  // namespace corvane
