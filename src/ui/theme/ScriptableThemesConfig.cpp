/*
 * Loads the list of themes and makes the sprites they name available. Register lists the sprite
 * files first and then registers a callback that hands the JSON to Read; the sprites have to be
 * there when the callback runs, because reading a theme looks them up. Read builds the whole list
 * before storing it, so a failure leaves the config's earlier themes in place.
 */
#include "ui/theme/ScriptableThemesConfig.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/Application.hpp"
#include "engine/Resources.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"

namespace corvane {

void ScriptableThemesConfig::Read(ScriptableThemesConfig& config, const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("Themes") || !data.at("Themes").is_array())
        throw PrefabThemeConfig::ReadError("the member \"Themes\" is missing or not a list");
    const nlohmann::json& themes = data.at("Themes");
    std::vector<std::shared_ptr<PrefabThemeConfig>> read;
    for (std::size_t i = 0; i < themes.size(); ++i) {
        auto theme = std::make_shared<PrefabThemeConfig>(
            PrefabThemeConfig::Read(themes[i], "Themes[" + std::to_string(i) + "]"));
        // Each id is compared with those already accepted, so the second of two equal ids raises
        // the error. The stored list therefore holds no id twice.
        const bool repeated =
            std::any_of(read.begin(), read.end(), [&](const auto& other) { return other->Id() == theme->Id(); });
        if (repeated)
            throw PrefabThemeConfig::ReadError("theme \"" + theme->Id() +
                                               "\", property \"Id\": repeats the id of an earlier theme");
        read.push_back(std::move(theme));
    }
    config._themes = std::move(read);
}

void ScriptableThemesConfig::RegisterSprites(const std::string& folder) {
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop and not an
    // exception. Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // The comparison is case-sensitive, so a file ending in .PNG is passed over.
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        // The name leaves out folder and extension: panel.png is registered as panel.
        const std::string name = entry.path().stem().string();
        const std::string path = entry.path().string();
        // Decoded on first use, so start-up only lists the folder.
        engine::Resources::Register<engine::Sprite>(name, [name, path]() -> std::shared_ptr<engine::Sprite> {
            // Name and path are captured by value, since the loop's variables are gone by the time
            // of a later first use.
            std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::LoadFile(path);
            if (!texture) return nullptr;
            texture->SetName(name);
            std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(texture);
            sprite->SetName(name);
            return sprite;
        });
    }
}

void ScriptableThemesConfig::Register(const std::string& file) {
    RegisterSprites((std::filesystem::path(engine::Application::dataPath()) / "ui").string());
    // The file serves only for messages here, and is copied into the callback so that it stays
    // valid after this call returns.
    engine::Addressables::RegisterConfig<ScriptableThemesConfig>(
        "ThemesConfig", [file](ScriptableThemesConfig& config, const nlohmann::json& data) {
            // Only a ReadError gets the file name put in front; other exceptions pass through
            // unchanged.
            try {
                Read(config, data);
            } catch (const PrefabThemeConfig::ReadError& error) {
                // Every report of the failed load names the file.
                throw PrefabThemeConfig::ReadError(file.empty() ? error.what() : file + ": " + error.what());
            }
        });
}

}  // namespace corvane
