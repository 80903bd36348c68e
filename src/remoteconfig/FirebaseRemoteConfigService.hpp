#pragma once

#include <functional>

#include "ecs/Group.hpp"
#include "model/config/ConfigEntity.hpp"

namespace sdk {
class FirebaseRemoteConfig;
}

namespace corvane {

class Contexts;
class IRemoteConfig;
class ITracking;
class RemoteConfigValueMap;

// Applies the remote values: keeps the SDK's values in the Config RemoteConfigValues, reports what changed,
// and updates every configuration object attached through IRemoteConfig.
class FirebaseRemoteConfigService {
public:
    using OverrideAction = std::function<void(IRemoteConfig&)>;

    FirebaseRemoteConfigService(Contexts& contexts, sdk::FirebaseRemoteConfig& remoteConfig, ITracking* tracking,
                                OverrideAction overrideAction = nullptr);

    void UpdateRemoteConfigsComponent(bool shouldUpdateValuesFromFirebase);

    Contexts& GetContexts() const { return _contexts; }
    sdk::FirebaseRemoteConfig& RemoteConfig() const { return _remoteConfig; }

private:
    void TrackChanges(const RemoteConfigValueMap& previous, const RemoteConfigValueMap& current);

    Contexts& _contexts;
    sdk::FirebaseRemoteConfig& _remoteConfig;
    ITracking* _tracking;
    ecs::Group<ConfigEntity>& _remoteConfigs;
    OverrideAction _overrideAction;
};

}  // namespace corvane
