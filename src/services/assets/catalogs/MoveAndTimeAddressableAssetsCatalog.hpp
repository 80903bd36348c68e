/*
 * A one-entry catalog for the challenge UI's moves and time view, with one shared reference for
 * both rather than one for each.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class MoveAndTimeAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference ChallengeGameUiMovesAndTimeViewRef;

    void Read(const nlohmann::json& data) override {
        ReadReference(data, "ChallengeGameUiMovesAndTimeViewRef", ChallengeGameUiMovesAndTimeViewRef);
    }
};

}  // namespace corvane
