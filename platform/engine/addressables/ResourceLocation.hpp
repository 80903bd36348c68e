#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Where an addressable asset lives: its address, the kind of asset, the file (or builder) it comes from, its
// labels, and the content bundles it needs (each a location of its own whose InternalId is the bundle's path).
struct ResourceLocation {
    std::string PrimaryKey;    // the address
    std::string InternalId;    // the file path, or "prefab:" and the builder name
    std::string ResourceType;  // "prefab", "config", "text", "sprite"
    std::vector<std::string> Labels;
    std::vector<ResourceLocation> Dependencies;
    std::int64_t DownloadSize = 0;  // bytes still to fetch for this location itself (bundles carry their own)

    friend bool operator==(const ResourceLocation& a, const ResourceLocation& b) {
        return a.PrimaryKey == b.PrimaryKey && a.InternalId == b.InternalId;
    }
};

}  // namespace engine
