/*
 * Init turns the themes asset into one App entity per theme, then picks a single theme for the
 * Config context and stores its id. The asset catalogs must already be set in the Config context.
 * Entities and config receive raw pointers to themes the asset holds, so the load handle is kept
 * as a member until Deinit or destruction. The failure checks come before the first entity is
 * created, so a failed Init leaves the contexts and preferences as they were.
 */
#include "ui/theme/ThemesService.hpp"

#include <stdexcept>

#include "engine/Console.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/addressables/Addressables.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/prefs/IPlayerPrefs.hpp"
#include "ui/theme/ScriptableThemesConfig.hpp"

namespace corvane {

ThemesService::~ThemesService() { Deinit(); }

std::string ThemesService::CurrentThemeId() {
    return engine::PlayerPrefsStore::Instance().GetString(ThemesKey, DefaultThemeId);
}

async::Task<void> ThemesService::Init(Contexts& contexts, IPlayerPrefs& playerPrefs) {
    AddressableAssetsCatalogCollection* catalogs = contexts.config->addressableAssetsCatalog().Value;
    if (!catalogs) throw std::logic_error("The asset catalogs are not set.");
    const std::string address = catalogs->Configs.ThemesConfigRef.RuntimeKey();
    const std::optional<engine::ResourceLocation> location = engine::Addressables::Locate(address);
    // Used in messages: the located file when the address resolves, otherwise the address itself.
    const std::string file = location ? location->InternalId : address;

    // The reader knows the theme and the property; it is told the file.
    ScriptableThemesConfig::Register(file);
    _themesOperationHandle = engine::Addressables::LoadAssetAsync<ScriptableThemesConfig>(address);
    ScriptableThemesConfig* asset = nullptr;
    try {
        asset = co_await _themesOperationHandle.Task();
    } catch (const PrefabThemeConfig::ReadError& error) {
        // The handle is given back before the error leaves, so a failed load keeps nothing held.
        Deinit();
        throw std::runtime_error(std::string("Themes: ") + error.what());
    } catch (...) {
        Deinit();
        throw;
    }
    if (asset->Themes().empty()) {
        Deinit();
        throw std::runtime_error("Themes: " + file + " holds no theme");
    }

    for (const auto& theme : asset->Themes()) contexts.app->CreateEntity()->AddTheme(theme->Id(), theme.get());

    AppEntity* chosen = contexts.app->GetEntityWithTheme(CurrentThemeId());
    // With "Dark" stored and only "Default" and "Light" loaded, the first lookup gives null and
    // this one gives "Default", without logging.
    if (!chosen) chosen = contexts.app->GetEntityWithTheme(DefaultThemeId);
    if (!chosen) {
        engine::Console::LogError("Themes: " + file + " has neither the stored theme \"" + CurrentThemeId() +
                                  "\" nor \"" + DefaultThemeId + "\"; using \"" + asset->Themes().front()->Id() + "\"");
        chosen = contexts.app->GetEntityWithTheme(asset->Themes().front()->Id());
    }
    IThemeConfig* theme = chosen->theme().Value;
    contexts.config->SetThemeConfig(theme);
    // Writes the id actually used, so a stored id that matched no theme is replaced by the
    // fallback's.
    playerPrefs.SetString(ThemesKey, theme->Id());
}

void ThemesService::Deinit() {
    if (_themesOperationHandle.IsValid()) engine::Addressables::Release(_themesOperationHandle);
}

}  // namespace corvane
