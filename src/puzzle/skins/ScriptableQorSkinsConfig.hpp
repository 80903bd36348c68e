#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.hpp"
#include "services/config/IQorSkinsConfig.hpp"

namespace engine {
class GameObject;
class Material;
class Mesh;
class Sprite;
class Texture2D;
}  // namespace engine

namespace corvane {
class ISkinConfig;
}

namespace Qor {

// The puzzle game's skin catalogue asset ("QorSkinsConfig"): "SkinPages", "PlaceableSkins" and
// "EnvironmentSkins". A skin names its unlock way by number, its sprites, meshes and textures by resource
// name ("" for none) and an environment its scenery by prefab name; materials are {"Color": [r, g, b, a]}.
//
// Read applies the catalogue's rules and refuses the file (an error naming the entry) when one breaks:
// unique ids, a default-unlocked skin per type, four colours, textures and meshes per block skin, pages of
// known types and ways, every named resource present.
class ScriptableQorSkinsConfig : public engine::Cloneable<ScriptableQorSkinsConfig, engine::Component>,
                                 public corvane::IQorSkinsConfig {
public:
    ScriptableQorSkinsConfig() = default;
    ScriptableQorSkinsConfig(const ScriptableQorSkinsConfig&) = default;
    static void Read(ScriptableQorSkinsConfig& config, const nlohmann::json& data);

    // The rule that joins the catalogue with the settings: every way a page lists has a cell template.
    // Empty when it holds, else the error naming the page and way.
    std::string CheckTemplates(const corvane::ISkinConfig& settings) const;

    const std::vector<std::shared_ptr<corvane::SkinData>>& GetSkins() const override { return _skins; }
    const corvane::SkinPageList& SkinPages() const override { return _skinPages; }
    const std::vector<std::shared_ptr<PlaceableSkinData>>& PlaceableSkins() const override { return _placeableSkins; }
    const std::vector<std::shared_ptr<EnvironmentSkinData>>& EnvironmentSkins() const override {
        return _environmentSkins;
    }

private:
    corvane::SkinPageList _skinPages;
    std::vector<std::shared_ptr<PlaceableSkinData>> _placeableSkins;
    std::vector<std::shared_ptr<EnvironmentSkinData>> _environmentSkins;
    // The placeable skins, then the environment skins: the catalogue order.
    std::vector<std::shared_ptr<corvane::SkinData>> _skins;
    // What the records point at without owning.
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;
};

}  // namespace Qor
