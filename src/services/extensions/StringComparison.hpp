#pragma once

namespace corvane {

// How two texts are compared. Case is folded for ASCII letters only; the culture forms compare as the ordinal
// ones (the game's keys and texts are compared, not sorted for display).
enum class StringComparison {
    CurrentCulture = 0,
    CurrentCultureIgnoreCase = 1,
    InvariantCulture = 2,
    InvariantCultureIgnoreCase = 3,
    Ordinal = 4,
    OrdinalIgnoreCase = 5,
};

}  // namespace corvane
