#pragma once

namespace corvane {

// A privacy consent value, stored as its integer value.
enum class GdprStatus : int {
    NotAffected = 0,  // the regime does not apply to the player
    OptIn = 1,
    OptOut = 2,
};

}  // namespace corvane
