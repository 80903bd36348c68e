#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sdk/firebase/ConfigValue.hpp"

namespace corvane {

class IStringPlayerPrefs;
class ITracking;

// Reports A/B-test membership: an experiment is a "tavrine_exp_" key with a non-empty value (the group).
// The experiments already reported are kept in the preferences, so each start and end is sent once.
class RemoteConfigAbTestTracking {
public:
    static constexpr const char* TrackedAbTestsPrefKey = "Corvane.Firebase.TrackedAbTests";

    using Experiments = std::vector<std::pair<std::string, std::string>>;

    static void UpdateAbTestTracking(IStringPlayerPrefs& prefs, ITracking& tracking,
                                     const std::map<std::string, sdk::ConfigValue>& values);
    // The running experiments, id to group, in the order of the values. Two keys giving the same id: the
    // first wins and the second is logged.
    static Experiments GetRemoteAbTests(const std::map<std::string, sdk::ConfigValue>& values);
};

}  // namespace corvane
