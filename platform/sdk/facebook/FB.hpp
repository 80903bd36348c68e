#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

// Stand-in of the social SDK's core: initialisation with a completion callback (delivered at a later frame,
// never inline), app activation and the privacy switches, recorded for tests and the headless run. The ad
// network settings are the same switches as the SDK keeps them for its ad network. Main thread only.
class FB {
public:
    static bool IsInitialized();
    static void Init(std::function<void()> onInitComplete);
    static void ActivateApp();
    static int ActivationCount();

    static void SetAdvertiserIDCollectionEnabled(bool enabled);
    static void SetAutoLogAppEventsEnabled(bool enabled);
    static void SetAdvertiserTrackingEnabled(bool enabled);
    static void SetDataProcessingOptions(std::vector<std::string> options);
    static std::optional<bool> AdvertiserIDCollectionEnabled();
    static std::optional<bool> AutoLogAppEventsEnabled();
    static std::optional<bool> AdvertiserTrackingEnabled();
    static std::optional<std::vector<std::string>> DataProcessingOptions();

    // The ad network's copy of the two switches.
    class AudienceNetworkSettings {
    public:
        static void SetAdvertiserTrackingEnabled(bool enabled);
        static void SetDataProcessingOptions(std::vector<std::string> options);
        static std::optional<bool> AdvertiserTrackingEnabled();
        static std::optional<std::vector<std::string>> DataProcessingOptions();
    };

    static void Reset();
};

}  // namespace sdk
