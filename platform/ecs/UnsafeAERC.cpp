/*
 * Supplies a factory whose counters ignore the entity they are made for.
 */
#include "ecs/UnsafeAERC.hpp"

#include <memory>

namespace ecs {

AercFactory UnsafeAERC::Factory() {
    return [](Entity&) -> std::unique_ptr<IAERC> { return std::make_unique<UnsafeAERC>(); };
}

}  // namespace ecs
