#pragma once

#include <cstdint>

namespace corvane {

// A note value of a beat counter; its number is the index into BeatDecimalValues::Values.
enum class BeatValue : int32_t {
    None = 0,
    SixteenthBeat = 1,
    SixteenthDottedBeat = 2,
    EighthBeat = 3,
    EighthDottedBeat = 4,
    QuarterBeat = 5,
    QuarterDottedBeat = 6,
    HalfBeat = 7,
    HalfDottedBeat = 8,
    WholeBeat = 9,
    WholeDottedBeat = 10,
};

}  // namespace corvane
