/*
 * Groups the challenge references for the complete popup, the fade screen and the fail popup, and
 * fills them from one JSON object.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class ChallengeAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference ChallengeCompletePopupRef;
    engine::AssetReference ChallengeFadeScreenRef;
    engine::AssetReference ChallengeFailPopupRef;

    // A new reference needs both a member and a line here; a member without one stays
    // default-constructed.
    void Read(const nlohmann::json& data) override {
        ReadReference(data, "ChallengeCompletePopupRef", ChallengeCompletePopupRef);
        ReadReference(data, "ChallengeFadeScreenRef", ChallengeFadeScreenRef);
        ReadReference(data, "ChallengeFailPopupRef", ChallengeFailPopupRef);
    }
};

}  // namespace corvane
