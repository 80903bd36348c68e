/*
 * Reads the idle catalog from JSON: lists of references, single references and a nested tree of
 * what each structure level looks like. Read handles the flat entries with shared helpers and
 * passes the tree to ReadIslands, which descends from islands to areas to structures to levels.
 * Records, Member and ReadLevels do the work at each depth and pass a text path along, so that a
 * failure can name the exact entry. Positions in the lists serve as indices, so the order of the
 * data matters.
 */
#pragma once

#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

// The idle catalog's per-structure assets: a model and a thumbnail per structure level (index = level - 1),
// buildings a thumbnail list only (their models are the shared looks of BuildingRefs).
struct IdleCatalogBuildingThumbnails {
    std::vector<engine::AssetReference> BuildingThumbnailLevelRefs;
};
struct IdleCatalogDecoration {
    // The model and thumbnail lists are read separately and nothing makes their lengths agree, so
    // an index valid in one has to be checked against the other.
    std::vector<engine::AssetReference> DecorationAssetLevelRefs;
    std::vector<engine::AssetReference> DecorationThumbnailLevelRefs;
};
struct IdleCatalogIslandUpgrade {
    std::vector<engine::AssetReference> IslandUpgradeAssetLevelRefs;
    std::vector<engine::AssetReference> IslandUpgradeThumbnailLevelRefs;
};
struct IdleCatalogArea {
    // The three kinds are indexed separately: index 0 here and index 0 in Decorations are
    // different structures.
    std::vector<IdleCatalogBuildingThumbnails> BuildingThumbnails;
    std::vector<IdleCatalogDecoration> Decorations;
    std::vector<IdleCatalogIslandUpgrade> IslandUpgrades;
};
struct IdleCatalogIsland {
    std::vector<IdleCatalogArea> Areas;
};

// Marked as a custom catalog (nothing at run time reads the mark).
class IdleAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    static constexpr bool IsCustomAddressableAssetsCatalog = true;

    // Shared by the buildings of the whole catalog, which is why the building records in Islands
    // carry thumbnails and no models.
    std::vector<engine::AssetReference> BuildingRefs;
    std::vector<engine::AssetReference> IslandsRefs;
    engine::AssetReference IdleUpgradeBuildingConfettiRef;
    engine::AssetReference IdleRenderPipelineAssetRef;
    engine::AssetReference IdleDecorationUiRef;
    engine::AssetReference IdleIslandUiRef;
    engine::AssetReference IdleBuildingSingleLevelUiRef;
    engine::AssetReference IdleBuildingUiRef;
    engine::AssetReference IdleHollowUiRef;
    engine::AssetReference IdleBuildUiRef;
    engine::AssetReference IdleLevelUiRef;
    engine::AssetReference IdleUiRef;
    // Per island, area and structure index, what each level looks like.
    std::vector<IdleCatalogIsland> Islands;

    void Read(const nlohmann::json& data) override {
        ReadList(data, "BuildingRefs", BuildingRefs);
        ReadList(data, "IslandsRefs", IslandsRefs);
        ReadReference(data, "IdleUpgradeBuildingConfettiRef", IdleUpgradeBuildingConfettiRef);
        ReadReference(data, "IdleRenderPipelineAssetRef", IdleRenderPipelineAssetRef);
        ReadReference(data, "IdleDecorationUiRef", IdleDecorationUiRef);
        ReadReference(data, "IdleIslandUiRef", IdleIslandUiRef);
        ReadReference(data, "IdleBuildingSingleLevelUiRef", IdleBuildingSingleLevelUiRef);
        ReadReference(data, "IdleBuildingUiRef", IdleBuildingUiRef);
        ReadReference(data, "IdleHollowUiRef", IdleHollowUiRef);
        ReadReference(data, "IdleBuildUiRef", IdleBuildUiRef);
        ReadReference(data, "IdleLevelUiRef", IdleLevelUiRef);
        ReadReference(data, "IdleUiRef", IdleUiRef);
        // The tree is optional: without the key, Islands keeps what it held before. The check must
        // come first, because indexing a const JSON object with an absent key is not allowed. When
        // the key is present, the list is built completely and then replaces the old one.
        if (data.is_object() && data.contains("Islands")) Islands = ReadIslands(data["Islands"]);
    }

private:
    // Each record a list of objects; `read` fills one item from its object.
    template <class T, class F>
    static std::vector<T> Records(const nlohmann::json& data, const std::string& field, F read) {
        std::vector<T> list;
        // A null value is not an array either, so a key that is present but null is reported,
        // unlike a key that is left out.
        if (!data.is_array()) ConfigJson::Fail(field, "a list of records", data);
        for (std::size_t i = 0; i < data.size(); ++i) {
            // The item's path is built before its type check so that the failure and all nested
            // reads can refer to it.
            const std::string item = ConfigJson::Item(field, i);
            if (!data[i].is_object()) ConfigJson::Fail(item, "a record (an object)", data[i]);
            // The new element is default-constructed in the list and filled in place. The
            // reference is good only until the next emplace_back, which may move the elements, so
            // `read` must not keep it.
            read(list.emplace_back(), data[i], item);
        }
        return list;
    }
    template <class T, class F>
    static std::vector<T> Member(const nlohmann::json& data, const std::string& where, const char* field, F read) {
        // A missing member gives an empty list. The caller gives T explicitly, while F is deduced
        // from the lambda.
        if (!data.contains(field)) return {};
        // The path grows by one name per depth: for the first island, "Areas" is reported as the
        // path of item 0 of "Islands" followed by ".Areas".
        return Records<T>(data[field], where + "." + field, read);
    }
    static void ReadLevels(const nlohmann::json& data, const std::string& where, const char* field,
                           std::vector<engine::AssetReference>& list) {
        // A missing list leaves the target untouched, which here means empty, since the records
        // passed in are freshly constructed.
        if (!data.contains(field)) return;
        const nlohmann::json& addresses = data[field];
        const std::string name = where + "." + field;
        if (!addresses.is_array()) ConfigJson::Fail(name, "a list of addresses", addresses);
        for (std::size_t i = 0; i < addresses.size(); ++i) {
            // An empty address is a level without an asset of its own.
            if (!addresses[i].is_string())
                ConfigJson::Fail(ConfigJson::Item(name, i), "an address (a string)", addresses[i]);
            // Entries are appended without clearing or skipping, so address i lands at index i and
            // belongs to level i + 1. With three addresses, the last one is at index 2 and serves
            // level 3; dropping an entry would shift the levels after it.
            list.emplace_back(addresses[i].get<std::string>());
        }
    }
    // The lambdas capture nothing: the target record, its JSON object and its path arrive as
    // arguments at each depth, which lets these helpers stay static.
    static std::vector<IdleCatalogIsland> ReadIslands(const nlohmann::json& data) {
        return Records<IdleCatalogIsland>(
            data, "Islands", [](IdleCatalogIsland& island, const nlohmann::json& i, const std::string& at) {
                island.Areas = Member<IdleCatalogArea>(
                    i, at, "Areas", [](IdleCatalogArea& area, const nlohmann::json& a, const std::string& where) {
                        area.BuildingThumbnails = Member<IdleCatalogBuildingThumbnails>(
                            a, where, "BuildingThumbnails",
                            [](IdleCatalogBuildingThumbnails& b, const nlohmann::json& j, const std::string& w) {
                                ReadLevels(j, w, "BuildingThumbnailLevelRefs", b.BuildingThumbnailLevelRefs);
                            });
                        area.Decorations = Member<IdleCatalogDecoration>(
                            a, where, "Decorations",
                            [](IdleCatalogDecoration& d, const nlohmann::json& j, const std::string& w) {
                                ReadLevels(j, w, "DecorationAssetLevelRefs", d.DecorationAssetLevelRefs);
                                ReadLevels(j, w, "DecorationThumbnailLevelRefs", d.DecorationThumbnailLevelRefs);
                            });
                        area.IslandUpgrades = Member<IdleCatalogIslandUpgrade>(
                            a, where, "IslandUpgrades",
                            [](IdleCatalogIslandUpgrade& u, const nlohmann::json& j, const std::string& w) {
                                ReadLevels(j, w, "IslandUpgradeAssetLevelRefs", u.IslandUpgradeAssetLevelRefs);
                                ReadLevels(j, w, "IslandUpgradeThumbnailLevelRefs", u.IslandUpgradeThumbnailLevelRefs);
                            });
                    });
            });
    }
};

}  // namespace corvane
