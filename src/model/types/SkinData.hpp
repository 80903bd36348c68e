#pragma once

#include "model/types/SkinUnlockType.hpp"

#include <cstdint>
#include <string>

namespace engine {
class Sprite;
}

namespace corvane {

// The catalogue record of one skin. Each game derives its own record kinds (block skins, environment
// skins) that add their visual data and report their skin type. Skin entities hold the catalogue's own
// record, so `UnlockOrder` written at entity creation is seen by every holder.
class SkinData {
public:
    virtual ~SkinData() = default;

    // The skin type ("Placeable", "Environment" in this game); one selection exists per type.
    virtual std::string Type() const = 0;

    std::string Id;
    std::string LocalizedName;
    int32_t UnlockOrder = 0;
    bool UnlockedByDefault = false;
    SkinUnlockType UnlockType = SkinUnlockType::Money;
    engine::Sprite* Icon = nullptr;
    engine::Sprite* ProgressIconOverride = nullptr;
    int32_t DisplayOrder = 0;
    float Price = 0.0f;

protected:
    SkinData() = default;
    SkinData(const SkinData&) = default;
    SkinData& operator=(const SkinData&) = default;
};

}  // namespace corvane
