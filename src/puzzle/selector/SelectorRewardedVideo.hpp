#pragma once

#include "level/rewarded/LevelRewardedVideo.hpp"

namespace Qor {

// The level selector's items ask for their videos as the level screens' bottom-bar buttons do.
using SelectorRewardedVideo = corvane::LevelRewardedVideo;

}  // namespace Qor
