/*
 * Brings the skin settings and the skin catalogue into the config context in three stages: find
 * the catalog entries, load both files, check them against each other. Each stage that fails logs
 * its reason and returns, and the context is written only after the last one.
 */
#include "puzzle/skins/InitializeSkinFeatureSystem.hpp"

#include <exception>
#include <string>

#include "engine/Console.hpp"
#include "meta/skins/PrefabSkinConfig.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "puzzle/skins/ScriptableQorSkinsConfig.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/assets/Assets.hpp"

namespace Qor {

void InitializeSkinFeatureSystem::Initialize() {
    corvane::ConfigContext& config = *_contexts.config;
    corvane::AddressableAssetsCatalogCollection* catalogs = corvane::Assets::CatalogCollection();
    if (catalogs == nullptr) {
        engine::Console::LogError("Skins: no asset catalog is loaded; the game runs without skins");
        return;
    }
    // One empty key is enough to leave skins out, since neither file is used without the other.
    // This logs a warning, where a file that fails to load or breaks a rule logs an error.
    if (catalogs->QorSkin.QorSkinConfigRef.RuntimeKey().empty() ||
        catalogs->QorSkin.QorSkinsConfigRef.RuntimeKey().empty()) {
        engine::Console::LogWarning("Skins: the asset catalog names no skin files; the game runs without skins");
        return;
    }
    corvane::PrefabSkinConfig* settings = nullptr;
    ScriptableQorSkinsConfig* catalogue = nullptr;
    // Both loads share one try block, so a failure of the second also discards the first.
    try {
        settings = _loader.Load<corvane::PrefabSkinConfig>(catalogs->QorSkin.QorSkinConfigRef, "PrefabSkinConfig");
        catalogue =
            _loader.Load<ScriptableQorSkinsConfig>(catalogs->QorSkin.QorSkinsConfigRef, "ScriptableQorSkinsConfig");
    } catch (const std::exception& error) {
        engine::Console::LogError(std::string("Skins: the skin files are refused, the game runs without skins: ") +
                                  error.what());
        return;
    }
    // The check needs both files, as it compares the catalogue with the settings; an empty string
    // means that no problem was found.
    const std::string problem = catalogue->CheckTemplates(*settings);
    if (!problem.empty()) {
        engine::Console::LogError("Skins: the skin catalogue '" + catalogs->QorSkin.QorSkinsConfigRef.RuntimeKey() +
                                  "' is refused, the game runs without skins: " + problem);
        return;
    }
    config.ReplaceSkinConfig(settings);
    config.ReplaceSkinsConfig(catalogue);
}

}  // namespace Qor
