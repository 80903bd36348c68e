#pragma once

#include "ecs/ObjectPool.hpp"

namespace corvane {

class IView;

// The reusable views of one template: Get hands out a waiting view or makes one with the pool's factory,
// Push takes a view back, Drain empties the pool (when a game is torn down).
using ViewPool = ecs::ObjectPool<IView*>;

}  // namespace corvane
