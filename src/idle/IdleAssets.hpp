#pragma once

#include "engine/Math.hpp"

namespace corvane {

// Registers what the idle catalog entries and the idle world scene are made of: the configuration reader
// ("QorIdleConfig"), the three screens, the island and building templates, the idle render pipeline asset,
// and the builder of "Idle World Scene" (its root view and its perspective camera tagged "MainCamera").
class IdleAssets {
public:
    // The idle camera's starting pose: the framing keeps its height and pitch as it pans.
    static constexpr engine::Vector3 WorldCameraPosition{0, 20, -20};
    static constexpr float WorldCameraPitch = 45.0f;

    static void Register();
};

}  // namespace corvane
