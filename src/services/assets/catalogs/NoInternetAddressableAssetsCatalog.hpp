/*
 * A one-entry catalog whose Read fills NoInternetPopupRef from the JSON data; before that call the
 * member is a default-constructed reference.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class NoInternetAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference NoInternetPopupRef;

    void Read(const nlohmann::json& data) override { ReadReference(data, "NoInternetPopupRef", NoInternetPopupRef); }
};

}  // namespace corvane
