#pragma once

#include "app/loading/Loader.hpp"
#include "engine/Math.hpp"

namespace corvane {

class AddressablesLoader;
class ConfigLoader;
class Contexts;
class CreateAppSystemsLoader;
class InitThemesLoader;

// Installs the console logging, applies the app configuration's frame rate, computes the safe area and
// initialises the app systems; from its end on the frame loop runs them.
class InitAppSystemsLoader : public LoaderBase<InitAppSystemsLoader> {
public:
    using After = LoadAfter<AddressablesLoader, ConfigLoader, CreateAppSystemsLoader, InitThemesLoader>;

    explicit InitAppSystemsLoader(Contexts& contexts);

    async::Task<void> Load(LoaderCollection& loaders) override;

    // The safe area of a screen (width, height, safe rectangle with its origin at the bottom-left) and the
    // canvas factors for the reference resolution. A screen without size gets the border-free factors.
    struct SafeAreaValues {
        int Top = 0;
        int Bottom = 0;
        int Left = 0;
        int Right = 0;
        engine::Vector2 BorderScreenSize;
        engine::Vector2 BorderCanvasSize;
        engine::Vector2 RequiredCanvasSize;
        bool ScreenWithoutSize = false;
    };
    static SafeAreaValues ComputeSafeArea(int width, int height, const engine::Rect& safeArea,
                                          engine::Vector2 referenceResolution);

private:
    void SetSafeArea(engine::Vector2 referenceResolution);

    Contexts& contexts_;
};

}  // namespace corvane
