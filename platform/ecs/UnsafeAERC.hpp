#pragma once

// Plain reference counting without owners, for contexts that do not want the owner checks:
//   Context(total, 0, info, ecs::UnsafeAERC::Factory(), entityFactory)

#include "ecs/IAERC.hpp"
#include "ecs/SafeAERC.hpp"

namespace ecs {

// Plain counting without owners, for code that does not need the checks.
class UnsafeAERC final : public IAERC {
public:
    int retainCount() const noexcept override { return _count; }
    void Retain(const void*) override { ++_count; }
    void Release(const void*) override { --_count; }

    static AercFactory Factory();

private:
    int _count = 0;
};

}  // namespace ecs
