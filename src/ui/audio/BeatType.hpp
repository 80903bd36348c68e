#pragma once

#include <cstdint>

namespace corvane {

// Which Audio flag a beat counter raises when its beat comes.
enum class BeatType : int32_t {
    OffBeat = 0,
    OnBeat = 1,
    UpBeat = 2,
    DownBeat = 3,
};

}  // namespace corvane
