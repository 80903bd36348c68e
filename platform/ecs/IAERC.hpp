#pragma once

// Reference counting of an entity by owner. A context retains each entity it creates and releases it when
// the entity is destroyed; collectors, reactive systems, entity indices and game code retain entities they
// keep. A destroyed entity object is reused only after its last release.
//
//   entity.Retain(this);  ...  entity.Release(this);

#include <cstddef>

namespace ecs {

class IAERC {
public:
    virtual ~IAERC() = default;
    virtual int retainCount() const noexcept = 0;
    virtual void Retain(const void* owner) = 0;
    virtual void Release(const void* owner) = 0;
};

}  // namespace ecs
