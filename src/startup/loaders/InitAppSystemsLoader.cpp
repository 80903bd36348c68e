/*
 * Brings up logging, frame rate and safe area, then initialises the app systems. ComputeSafeArea
 * is pure arithmetic on the values it is given, while SetSafeArea feeds it the real screen and
 * publishes the result in the App context.
 */
#include "startup/loaders/InitAppSystemsLoader.hpp"

#include "startup/loaders/AllLoaders.hpp"

#include "app/AppSystems.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "engine/Application.hpp"
#include "engine/Screen.hpp"
#include "model/Contexts.hpp"
#include "services/config/IAppConfig.hpp"
#include "services/logging/LoggingInitializingService.hpp"

namespace corvane {

InitAppSystemsLoader::InitAppSystemsLoader(Contexts& contexts) : LoaderBase("load_app_systems"), contexts_(contexts) {}

async::Task<void> InitAppSystemsLoader::Load(LoaderCollection& loaders) {
    // Comes first so that later steps can log, such as the warning in SetSafeArea.
    LoggingInitializingService::Initialize();
    IAppConfig* config = contexts_.config->appConfig().value;
    engine::Application::SetTargetFrameRate(config->TargetFrameRate());
    SetSafeArea(config->ReferenceResolution());
    // Runs last, so the systems find the frame rate and the safe area already set.
    loaders.GetLoader<CreateAppSystemsLoader>().AppSystems->Initialize();
    co_return;
}

InitAppSystemsLoader::SafeAreaValues InitAppSystemsLoader::ComputeSafeArea(int width, int height,
                                                                           const engine::Rect& safeArea,
                                                                           engine::Vector2 referenceResolution) {
    SafeAreaValues values;
    // The y axis points up, so the top inset is what remains above yMax: a height of 2000 and a
    // yMax of 1900 give 100. The cast drops any fraction.
    values.Top = static_cast<int>(static_cast<float>(height) - safeArea.yMax());
    // Insets this large come from a bogus safe area (seen on some devices in landscape), not a notch.
    if (values.Top > 300) values.Top = 0;
    values.Bottom = static_cast<int>(safeArea.yMin());
    // Side insets are not taken from the safe area, so bx is 0 and the canvas width stays at the
    // reference width.
    values.Left = 0;
    values.Right = 0;

    const float bx = static_cast<float>(values.Left + values.Right);
    const float by = static_cast<float>(values.Top + values.Bottom);
    // Must precede the divisions by w and h below.
    if (width == 0 || height == 0) {
        // No screen to scale against: the canvas keeps its reference size and no border.
        values.ScreenWithoutSize = true;
        values.BorderScreenSize = engine::Vector2(0.0f, 0.0f);
        values.BorderCanvasSize = engine::Vector2(0.0f, 0.0f);
        values.RequiredCanvasSize = referenceResolution;
        return values;
    }
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    values.BorderScreenSize = engine::Vector2(bx, by);
    // The canvas grows by the share of the screen the border takes. With h = 2000, Top = 100,
    // Bottom = 100 and a reference height of 1000, the required height is 2200 / 2000 * 1000 =
    // 1100.
    values.RequiredCanvasSize =
        engine::Vector2((w + bx) / w * referenceResolution.x, (h + by) / h * referenceResolution.y);
    // Converts the border from pixels to units of the enlarged canvas, so it needs
    // RequiredCanvasSize first: in the same example 200 / 2000 * 1100 = 110.
    values.BorderCanvasSize =
        engine::Vector2(bx / w * values.RequiredCanvasSize.x, by / h * values.RequiredCanvasSize.y);
    return values;
}

void InitAppSystemsLoader::SetSafeArea(engine::Vector2 referenceResolution) {
    const SafeAreaValues values = ComputeSafeArea(engine::Screen::width(), engine::Screen::height(),
                                                  engine::Screen::safeArea(), referenceResolution);
    if (values.ScreenWithoutSize && Logger())
        Logger()->Warn("The screen has no size (" + std::to_string(engine::Screen::width()) + " x " +
                       std::to_string(engine::Screen::height()) +
                       "): the safe-area factors keep the reference resolution");
    contexts_.app->SetSafeArea(values.Top, values.Bottom, values.Left, values.Right);
    contexts_.app->ReplaceSafeAreaFactor(values.BorderScreenSize, values.BorderCanvasSize, values.RequiredCanvasSize);
}

}  // namespace corvane
