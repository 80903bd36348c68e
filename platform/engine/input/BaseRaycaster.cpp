/*
 * Keeps the list of enabled raycasters, in the order they were enabled, which the event system
 * walks for each raycast.
 */
#include "engine/input/BaseRaycaster.hpp"

#include <algorithm>

#include "engine/StaticReset.hpp"

namespace engine {
namespace {

std::vector<BaseRaycaster*>& raycasters() {
    // The first use creates the list and registers the reset that empties it.
    static std::vector<BaseRaycaster*> list = [] {
        StaticReset::Register("engine.BaseRaycaster", [] { raycasters().clear(); });
        return std::vector<BaseRaycaster*>{};
    }();
    return list;
}

}  // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::enabledRaycasters() { return raycasters(); }

void BaseRaycaster::OnEnable() {
    auto& list = raycasters();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void BaseRaycaster::OnDisable() { std::erase(raycasters(), this); }

}  // namespace engine
