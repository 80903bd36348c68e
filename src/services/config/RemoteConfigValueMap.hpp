#pragma once

#include <map>
#include <string>

#include "sdk/firebase/ConfigValue.hpp"

namespace corvane {

// The complete key-value map of the remote configuration as last read (the Config RemoteConfigValues).
class RemoteConfigValueMap : public std::map<std::string, sdk::ConfigValue> {
public:
    using std::map<std::string, sdk::ConfigValue>::map;
};

}  // namespace corvane
