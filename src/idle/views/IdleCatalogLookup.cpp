/*
 * Finds a structure's record by walking the catalog from island to area to the list for its kind,
 * checking the index at each step. The three public record lookups differ only in the list and the
 * name they hand to Record, which also does the reporting.
 */
#include "idle/views/IdleCatalogLookup.hpp"

#include <string>
#include <vector>

#include "idle/views/IdleMissingAssets.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/assets/Assets.hpp"

namespace corvane {

namespace {

// Returns a pointer into the list itself, so the caller does not own it and it holds only as long
// as the list is left unchanged.
template <class T>
const T* At(const std::vector<T>& list, int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

// Spells out the path of the gap, such as Islands[0].Areas[2].Decorations[5], so the report names
// the exact entry.
std::string Key(const char* kind, int32_t island, int32_t area, int32_t index) {
    return std::string("Islands[") + std::to_string(island) + "].Areas[" + std::to_string(area) + "]." + kind + "[" +
           std::to_string(index) + "]";
}

// The member pointer picks the list inside the area. A lacking catalog, island or area ends in the
// same report as a lacking entry, always under the full path.
template <class T>
const T* Record(const std::vector<T> IdleCatalogArea::*list, const char* kind, int32_t island, int32_t area,
                int32_t index) {
    const IdleCatalogArea* found = IdleCatalogLookup::Area(island, area);
    const T* record = found != nullptr ? At(found->*list, index) : nullptr;
    if (record == nullptr) IdleMissingAssets::Report("catalog record", Key(kind, island, area, index));
    return record;
}

}  // namespace

// Reports nothing itself: a direct caller has to handle null, while Record does the reporting for
// the other lookups.
const IdleCatalogArea* IdleCatalogLookup::Area(int32_t island, int32_t area) {
    AddressableAssetsCatalogCollection* catalogs = Assets::CatalogCollection();
    if (catalogs == nullptr) return nullptr;
    const IdleCatalogIsland* found = At(catalogs->Idle.Islands, island);
    return found != nullptr ? At(found->Areas, area) : nullptr;
}

const IdleCatalogBuildingThumbnails* IdleCatalogLookup::Building(int32_t island, int32_t area, int32_t building) {
    return Record(&IdleCatalogArea::BuildingThumbnails, "BuildingThumbnails", island, area, building);
}

const IdleCatalogDecoration* IdleCatalogLookup::Decoration(int32_t island, int32_t area, int32_t decoration) {
    return Record(&IdleCatalogArea::Decorations, "Decorations", island, area, decoration);
}

const IdleCatalogIslandUpgrade* IdleCatalogLookup::IslandUpgrade(int32_t island, int32_t area, int32_t upgrade) {
    return Record(&IdleCatalogArea::IslandUpgrades, "IslandUpgrades", island, area, upgrade);
}

}  // namespace corvane
