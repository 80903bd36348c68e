/*
 * A one-entry catalog: Read resolves the key "ChestsPopupRef" in the JSON data into the member
 * that callers then use.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class ChestsAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference ChestsPopupRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "ChestsPopupRef", ChestsPopupRef); }
};

}  // namespace corvane
