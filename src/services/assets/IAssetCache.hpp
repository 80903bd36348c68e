#pragma once

#include <memory>
#include <string_view>

namespace corvane {

// A cache of built-in resources of one type.
class IAssetCache {
public:
    virtual ~IAssetCache() = default;
    // The named resource (null when there is none), from the cache when `cache` is set.
    virtual std::shared_ptr<void> LoadErased(bool cache, std::string_view name) = 0;
    virtual void Clear() = 0;
};

}  // namespace corvane
