#pragma once

#include "engine/Math.hpp"

namespace corvane {

// The art framework's resolution record (a data asset).
class GameResolutionInfo {
public:
    enum class PlatformKind {
        Android = 0,
        iOS = 1,
    };

    engine::Vector2Int Resolution{};
    PlatformKind Platform = PlatformKind::Android;
};

}  // namespace corvane
