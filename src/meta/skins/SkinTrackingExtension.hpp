#pragma once

#include <cstdint>
#include <string>

namespace corvane {

class ITracking;
class SkinData;

// The skin events: unlocks ("skin_unlocked" version 2) and reported selection changes ("skin_selected"
// version 1), each after a debug line that names the level as the player counts it (one more).
class SkinTrackingExtension {
public:
    static void TrackSkinUnlocked(ITracking& tracking, const std::string& type, const std::string& id, int32_t level);
    static void TrackSkinSelected(ITracking& tracking, const std::string& type, const std::string& id, int32_t level,
                                  const std::string& method);
    static void TrackSkinSelectorButton(ITracking& tracking);
    static void TrackInstagramSkinButton(ITracking& tracking);
    // The coins an unlock cost: the price just paid for a `Money` skin (the type's price has already moved
    // one step), the fixed price of a `Buy` skin, 0 otherwise.
    static int32_t GetSkinCost(const SkinData& skin);
};

}  // namespace corvane
