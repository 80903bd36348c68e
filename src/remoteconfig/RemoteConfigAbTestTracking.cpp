/*
 * Compares the experiments found in the remote values with those stored at the previous call and
 * reports the difference. ReadStored gives the old list, GetRemoteAbTests the new one; an id only
 * in the new list is a start, an id only in the old one an end. The new list then replaces the
 * stored one, so the old one must be read first.
 */
#include "remoteconfig/RemoteConfigAbTestTracking.hpp"

#include <algorithm>
#include <string_view>

#include <nlohmann/json.hpp>

#include "analytics/tracking/ITracking.hpp"
#include "remoteconfig/RemoteConfigConstants.hpp"
#include "remoteconfig/RemoteConfigTrackingExtension.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/logging/LogText.hpp"
#include "services/prefs/IStringPlayerPrefs.hpp"

namespace corvane {

namespace {

// Removes the prefix wherever it occurs, not just in front: "tavrine_exp_tavrine_exp_a" gives "a",
// just like "tavrine_exp_a". Two keys can therefore give one id.
std::string WithoutPrefix(std::string key) {
    const std::string_view prefix = RemoteConfigConstants::TavrineExperimentPrefix;
    for (auto at = key.find(prefix); at != std::string::npos; at = key.find(prefix)) key.erase(at, prefix.size());
    return key;
}

bool Contains(const RemoteConfigAbTestTracking::Experiments& list, const std::string& id) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.first == id; });
}

// Reads all entries or none: with {"a":"1","b":2} the entry a is already in the list when b
// throws, so the catch clears it.
RemoteConfigAbTestTracking::Experiments ReadStored(IStringPlayerPrefs& prefs, LibraryLogger& logger) {
    const std::string key = RemoteConfigAbTestTracking::TrackedAbTestsPrefKey;
    const std::string text = prefs.GetString(key, "");
    RemoteConfigAbTestTracking::Experiments stored;
    if (text.empty()) return stored;
    try {
        const nlohmann::json data = nlohmann::json::parse(text);
        if (!data.is_object()) throw std::invalid_argument("not a JSON object");
        for (auto it = data.begin(); it != data.end(); ++it) {
            if (!it->is_string()) throw std::invalid_argument("group of " + it.key() + " is not text");
            stored.emplace_back(it.key(), it->get<std::string>());
        }
    } catch (const std::exception& e) {
        logger.Error("Stored A/B tests are unreadable and are read as none: " + LogText::Escape(e.what()));
        // The caller overwrites the main key afterwards, so the unreadable text is kept under a
        // second key.
        prefs.SetString(key + ".unreadable", text);
        stored.clear();
    }
    return stored;
}

}  // namespace

RemoteConfigAbTestTracking::Experiments RemoteConfigAbTestTracking::GetRemoteAbTests(
    const std::map<std::string, sdk::ConfigValue>& values) {
    Experiments running;
    for (const auto& [key, value] : values) {
        if (key.rfind(RemoteConfigConstants::TavrineExperimentPrefix, 0) != 0 || value.StringValue().empty()) continue;
        std::string id = WithoutPrefix(key);
        // The map is sorted by key, so of two keys with one id the smaller key is kept.
        if (Contains(running, id)) {
            LibraryLogger("RemoteConfigAbTestTracking")
                .Warn("A/B test key " + LogText::Escape(key) + " repeats the experiment id " + LogText::Escape(id) +
                      "; the first one is kept");
            continue;
        }
        running.emplace_back(std::move(id), value.StringValue());
    }
    return running;
}

void RemoteConfigAbTestTracking::UpdateAbTestTracking(IStringPlayerPrefs& prefs, ITracking& tracking,
                                                      const std::map<std::string, sdk::ConfigValue>& values) {
    LibraryLogger logger("RemoteConfigAbTestTracking");
    const Experiments stored = ReadStored(prefs, logger);
    const Experiments running = GetRemoteAbTests(values);
    const std::string prefix = RemoteConfigConstants::TavrineExperimentPrefix;
    // With a and b stored and b and c running, c is reported as started, a as ended, and b and c
    // are stored. The user property takes the prefixed name, the event the bare id.
    for (const auto& [id, group] : running) {
        if (Contains(stored, id)) continue;
        tracking.SetFirebaseUserProperty(prefix + id, group);
        RemoteConfigTrackingExtension::TrackAbTestStart(tracking, id, group);
    }
    for (const auto& [id, group] : stored) {
        if (Contains(running, id)) continue;
        tracking.SetFirebaseUserProperty(prefix + id, "");
        RemoteConfigTrackingExtension::TrackAbTestEnd(tracking, id, group);
    }
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    for (const auto& [id, group] : running) data[id] = group;
    prefs.SetString(TrackedAbTestsPrefKey, data.dump());
}

}  // namespace corvane
