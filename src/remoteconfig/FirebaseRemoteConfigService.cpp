/*
 * Takes over the SDK's values as a new snapshot, reports the differences from the last snapshot,
 * and then refreshes the attached configuration objects. The snapshot lives in the Config context,
 * so the comparison has to come before the replacement. The first snapshot has no predecessor and
 * reports nothing.
 */
#include "remoteconfig/FirebaseRemoteConfigService.hpp"

#include <memory>
#include <string>
#include <vector>

#include "model/Contexts.hpp"
#include "model/config/ConfigMatcher.hpp"
#include "remoteconfig/RemoteConfigConstants.hpp"
#include "remoteconfig/RemoteConfigTrackingExtension.hpp"
#include "sdk/firebase/FirebaseRemoteConfig.hpp"
#include "services/config/IRemoteConfig.hpp"
#include "services/config/RemoteConfigValueMap.hpp"
#include "services/logging/LogText.hpp"

namespace corvane {

namespace {
constexpr std::size_t reportedCodePoints = 100;
}

FirebaseRemoteConfigService::FirebaseRemoteConfigService(Contexts& contexts, sdk::FirebaseRemoteConfig& remoteConfig,
                                                         ITracking* tracking, OverrideAction overrideAction)
    : _contexts(contexts),
      _remoteConfig(remoteConfig),
      _tracking(tracking),
      _remoteConfigs(contexts.config->GetGroup(ConfigMatcher::IRemoteConfig())),
      _overrideAction(std::move(overrideAction)) {}

// Only keys in the current map are walked, so a key that vanished is not reported. Experiment keys
// are left out. A known key with the same text is skipped; a new remote key is reported even if
// its text is empty, then with changed=false.
void FirebaseRemoteConfigService::TrackChanges(const RemoteConfigValueMap& previous,
                                               const RemoteConfigValueMap& current) {
    if (!_tracking) return;
    const std::string prefix = RemoteConfigConstants::TavrineExperimentPrefix;
    for (const auto& [key, value] : current) {
        if (value.Source() != sdk::ValueSource::RemoteValue || key.rfind(prefix, 0) == 0) continue;
        auto before = previous.find(key);
        const bool existed = before != previous.end();
        const std::string previousText = existed ? before->second.StringValue() : std::string();
        const std::string& text = value.StringValue();
        // Compared on the full texts, before the cut to 100 code points: two values that differ
        // only at the 150th still give changed=true although both reported texts look alike.
        const bool changed = previousText != text;
        if (existed && !changed) continue;
        RemoteConfigTrackingExtension::TrackRemoteConfigChanged(
            *_tracking, key, LogText::FirstCodePoints(text, reportedCodePoints),
            LogText::FirstCodePoints(previousText, reportedCodePoints), changed);
    }
}

void FirebaseRemoteConfigService::UpdateRemoteConfigsComponent(bool shouldUpdateValuesFromFirebase) {
    const auto& all = _remoteConfig.AllValues();
    auto values = std::make_shared<RemoteConfigValueMap>(all.begin(), all.end());
    ConfigContext& config = *_contexts.config;
    if (config.hasRemoteConfigValues() && config.remoteConfigValues().Value)
        TrackChanges(*config.remoteConfigValues().Value, *values);
    config.ReplaceRemoteConfigValues(values);
    // An empty SDK map ends here: the stored values are now empty, and the objects get neither
    // Update nor override.
    if (values->empty()) return;
    // Updating may attach further objects; walk a copy.
    const std::vector<ConfigEntity*> entities(_remoteConfigs.GetEntities().begin(), _remoteConfigs.GetEntities().end());
    for (ConfigEntity* entity : entities) {
        if (!entity->hasIRemoteConfig() || !entity->iRemoteConfig().Value) continue;
        IRemoteConfig& object = *entity->iRemoteConfig().Value;
        if (shouldUpdateValuesFromFirebase) object.Update();
        if (_overrideAction) _overrideAction(object);
    }
}

}  // namespace corvane
