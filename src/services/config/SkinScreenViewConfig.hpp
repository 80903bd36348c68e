#pragma once

#include <string>

#include "model/types/SkinUnlockType.hpp"

namespace corvane {

// The skin screen's cell template for one unlock way: the name of the cell prefab it instantiates.
struct SkinScreenViewConfig {
    SkinUnlockType Type = SkinUnlockType::Money;
    std::string _base;
};

}  // namespace corvane
