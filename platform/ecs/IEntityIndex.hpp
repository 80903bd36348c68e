#pragma once

// A named lookup of a context's entities by a key (see EntityIndex and PrimaryEntityIndex).

#include <string>

namespace ecs {

class IEntityIndex {
public:
    virtual ~IEntityIndex() = default;
    virtual const std::string& name() const noexcept = 0;
    // Follows the group again and indexes what it holds now.
    virtual void Activate() = 0;
    // Stops following the group and forgets (and releases) every entity.
    virtual void Deactivate() = 0;
    virtual std::string ToString() const = 0;
};

}  // namespace ecs
