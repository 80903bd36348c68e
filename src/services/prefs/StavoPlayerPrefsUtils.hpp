#pragma once

#include <vector>

#include "services/prefs/PlayerPrefEntry.hpp"

namespace engine {
class PlayerPrefsStore;
}

namespace corvane {

class StavoPlayerPrefsUtils {
public:
    // Every entry of the device store with its kind, in the store's order (by key).
    static std::vector<PlayerPrefEntry> GetAll();
    static std::vector<PlayerPrefEntry> GetAll(const engine::PlayerPrefsStore& store);
};

}  // namespace corvane
