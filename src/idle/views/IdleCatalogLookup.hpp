#pragma once

#include <cstdint>

#include "services/assets/catalogs/IdleAddressableAssetsCatalog.hpp"

namespace corvane {

// The idle catalog's per-structure records by island, area and structure index; null (with one logged
// error per missing record) when the catalog does not cover the index.
class IdleCatalogLookup {
public:
    static const IdleCatalogArea* Area(int32_t island, int32_t area);
    static const IdleCatalogBuildingThumbnails* Building(int32_t island, int32_t area, int32_t building);
    static const IdleCatalogDecoration* Decoration(int32_t island, int32_t area, int32_t decoration);
    static const IdleCatalogIslandUpgrade* IslandUpgrade(int32_t island, int32_t area, int32_t upgrade);
};

}  // namespace corvane
