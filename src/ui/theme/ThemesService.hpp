#pragma once

#include <string>

#include "async/Task.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"

namespace corvane {

class Contexts;
class IPlayerPrefs;
class ScriptableThemesConfig;

// Loads the themes asset, lists its themes in the App context, publishes the current theme as the Config
// context's ThemeConfig and remembers its id in the preferences.
class ThemesService {
public:
    static constexpr const char* ThemesKey = "Corvane.Theme.Id";
    static constexpr const char* DefaultThemeId = "Default";

    ThemesService() = default;
    ThemesService(const ThemesService&) = delete;
    ThemesService& operator=(const ThemesService&) = delete;
    ~ThemesService();

    // The stored theme id, read from the device's preferences store ("Default" when none is stored).
    static std::string CurrentThemeId();

    // Completes once the theme is published. Fails, writing nothing, when the asset cannot be loaded or
    // read (the error names the file, the theme and the property) or holds no theme.
    async::Task<void> Init(Contexts& contexts, IPlayerPrefs& playerPrefs);
    // Releases the themes asset.
    void Deinit();

private:
    engine::AsyncOperationHandle<ScriptableThemesConfig*> _themesOperationHandle;
};

}  // namespace corvane
