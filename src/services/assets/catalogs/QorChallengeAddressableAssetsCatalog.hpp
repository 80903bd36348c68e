/*
 * Holds the asset references of the challenge feature: its config, its complete and fail popups,
 * its in-game UI with separate moves and time views, and its challenges screen. The fields start
 * default-constructed and are filled by one Read call, so a catalog must be read before its
 * references are used.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class QorChallengeAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference QorChallengeCompletePopupRef;
    engine::AssetReference QorChallengeConfigRef;
    engine::AssetReference QorChallengeFailPopupRef;
    engine::AssetReference QorChallengeGameUiRef;
    engine::AssetReference QorChallengeGameUiMovesViewRef;
    engine::AssetReference QorChallengeGameUiTimeViewRef;
    engine::AssetReference QorChallengeUiViewMovesRef;
    engine::AssetReference QorChallengesScreenRef;

    // The key strings are spelled out, not derived from the fields. A new field needs its own line
    // here or Read leaves it untouched.
    void Read(const nlohmann::json& data) override {
        ReadReference(data, "QorChallengeCompletePopupRef", QorChallengeCompletePopupRef);
        ReadReference(data, "QorChallengeConfigRef", QorChallengeConfigRef);
        ReadReference(data, "QorChallengeFailPopupRef", QorChallengeFailPopupRef);
        ReadReference(data, "QorChallengeGameUiRef", QorChallengeGameUiRef);
        ReadReference(data, "QorChallengeGameUiMovesViewRef", QorChallengeGameUiMovesViewRef);
        ReadReference(data, "QorChallengeGameUiTimeViewRef", QorChallengeGameUiTimeViewRef);
        ReadReference(data, "QorChallengeUiViewMovesRef", QorChallengeUiViewMovesRef);
        ReadReference(data, "QorChallengesScreenRef", QorChallengesScreenRef);
    }
};

}  // namespace corvane
