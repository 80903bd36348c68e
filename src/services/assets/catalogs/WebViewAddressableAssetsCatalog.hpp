/*
 * Holds the single reference to the generic web view popup, filled when Read looks up the JSON key
 * GenericWebViewPopupRef.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class WebViewAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference GenericWebViewPopupRef;

    void Read(const nlohmann::json& data) override {
        ReadReference(data, "GenericWebViewPopupRef", GenericWebViewPopupRef);
    }
};

}  // namespace corvane
