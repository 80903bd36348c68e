#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.hpp"
#include "ui/theme/PrefabThemeConfig.hpp"

namespace corvane {

// The themes asset: the list of themes, in the order they are authored. Read from the "ThemesConfig"
// configuration file: { "Themes": [ { "Id": "Default", ...every property... }, ... ] }.
class ScriptableThemesConfig : public engine::Cloneable<ScriptableThemesConfig, engine::Component> {
public:
    ScriptableThemesConfig() = default;
    // Copies share the themes (they are never written after reading).
    ScriptableThemesConfig(const ScriptableThemesConfig& other) : Cloneable(other), _themes(other._themes) {}

    const std::vector<std::shared_ptr<PrefabThemeConfig>>& Themes() const { return _themes; }

    // Reads every theme; throws PrefabThemeConfig::ReadError naming the theme and property of the first
    // problem (also for an id that repeats an earlier theme's).
    static void Read(ScriptableThemesConfig& config, const nlohmann::json& data);

    // Registers the configuration reader (its errors name `file`) and the built-in UI sprites (every PNG
    // under <data>/ui, by its file name without the extension). Safe to call more than once.
    static void Register(const std::string& file = {});
    static void RegisterSprites(const std::string& folder);

private:
    std::vector<std::shared_ptr<PrefabThemeConfig>> _themes;
};

}  // namespace corvane
