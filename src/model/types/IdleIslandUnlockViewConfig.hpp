#pragma once

#include "engine/addressables/AssetReference.hpp"
#include "model/types/IdleIslandUnlockType.hpp"

namespace corvane {

// The sign an island shows while it is locked, per way of opening.
struct IdleIslandUnlockViewConfig {
    IdleIslandUnlockType Type = IdleIslandUnlockType::Level;
    engine::AssetReference View;
};

}  // namespace corvane
