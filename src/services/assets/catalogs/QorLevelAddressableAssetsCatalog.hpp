/*
 * Holds the asset references a level needs: its config, the complete and fail popups, a separate
 * complete popup for skins, and the skip control of the bottom UI with its hint. Read pairs each
 * field with the JSON key of the same spelling, so renaming a key in the data means changing the
 * string here too.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class QorLevelAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference QorBottomUiSkipRef;
    engine::AssetReference QorBottomUiSkipHintRef;
    engine::AssetReference QorLevelCompletePopupRef;
    engine::AssetReference QorLevelCompleteSkinPopupRef;
    engine::AssetReference QorLevelConfigRef;
    engine::AssetReference QorLevelFailPopupRef;

    void Read(const nlohmann::json& data) override {
        ReadReference(data, "QorBottomUiSkipRef", QorBottomUiSkipRef);
        ReadReference(data, "QorBottomUiSkipHintRef", QorBottomUiSkipHintRef);
        ReadReference(data, "QorLevelCompletePopupRef", QorLevelCompletePopupRef);
        ReadReference(data, "QorLevelCompleteSkinPopupRef", QorLevelCompleteSkinPopupRef);
        ReadReference(data, "QorLevelConfigRef", QorLevelConfigRef);
        ReadReference(data, "QorLevelFailPopupRef", QorLevelFailPopupRef);
    }
};

}  // namespace corvane
