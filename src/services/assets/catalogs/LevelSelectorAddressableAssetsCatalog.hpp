/*
 * Groups the level selector screen with the item and cell references that go with it, filled by
 * one Read call from a single JSON object.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class LevelSelectorAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference LevelBonusItemRef;
    engine::AssetReference LevelItemRef;
    engine::AssetReference LevelItemViewCellRef;
    engine::AssetReference LevelSelectorScreenRef;

    // Each line pairs a key with its member by hand, so similar names such as LevelItemRef and
    // LevelItemViewCellRef must not be crossed.
    void Read(const nlohmann::json& data) override {
        ReadReference(data, "LevelBonusItemRef", LevelBonusItemRef);
        ReadReference(data, "LevelItemRef", LevelItemRef);
        ReadReference(data, "LevelItemViewCellRef", LevelItemViewCellRef);
        ReadReference(data, "LevelSelectorScreenRef", LevelSelectorScreenRef);
    }
};

}  // namespace corvane
