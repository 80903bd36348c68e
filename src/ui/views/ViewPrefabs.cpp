#include "ui/views/ViewPrefabs.hpp"

#include "engine/GameObject.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/input/GraphicRaycaster.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Camera.hpp"
#include "ui/CameraView.hpp"
#include "ui/effects/EffectPrefabs.hpp"
#include "ui/images/UiBanner.hpp"
#include "ui/modal/AsyncLoadingView.hpp"
#include "ui/modal/GenericPopupView.hpp"
#include "ui/menus/MenuPrefabs.hpp"
#include "ui/safearea/SafeAreaCamera.hpp"
#include "ui/safearea/SafeAreaCanvas.hpp"
#include "ui/views/SafeCanvasView.hpp"
#include "ui/modal/UiPopupBackground.hpp"
#include "ui/views/StavoView.hpp"
#include "ui/widgets/UiBackground.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"

namespace corvane {

namespace {

// A child that fills its parent.
engine::GameObject& AddStretchedChild(engine::Transform& parent, const char* name) {
    engine::GameObject* child = engine::GameObject::CreateWith<engine::RectTransform>(name);
    child->transform().SetParent(&parent, false);
    auto& rect = static_cast<engine::RectTransform&>(child->transform());
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return *child;
}

void BuildSafeCanvas(engine::GameObject& root, int sortingOrder, bool withBanner) {
    engine::GameObject& canvasObject = AddStretchedChild(root.transform(), "Canvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = sortingOrder;
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080.0f, 1920.0f};
    // Screens, popups and the interface on the canvas take pointer input.
    canvasObject.AddComponent<engine::GraphicRaycaster>();

    // The content sits between two spacers that take the heights of the hidden strips; the background and
    // foreground layers cover the whole screen, behind the strips too.
    auto& layout = canvasObject.AddComponent<engine::VerticalLayoutGroup>();
    layout.childForceExpandHeight = false;
    auto fullScreen = [&](const char* name) -> engine::GameObject& {
        engine::GameObject& layer = AddStretchedChild(canvasObject.transform(), name);
        layer.AddComponent<engine::LayoutElement>().ignoreLayout = true;
        return layer;
    };
    auto spacer = [&](const char* name) -> engine::LayoutElement& {
        auto& element = AddStretchedChild(canvasObject.transform(), name).AddComponent<engine::LayoutElement>();
        element.preferredHeight = 0.0f;
        return element;
    };
    auto& view = root.AddComponent<SafeCanvasView>();
    view.UnsafeBackground = &fullScreen("Background").AddComponent<StavoView>();
    auto& safeArea = canvasObject.AddComponent<SafeAreaCanvas>();
    safeArea.Top = &spacer("TopSpacer");
    engine::GameObject& content = AddStretchedChild(canvasObject.transform(), "Content");
    auto& contentElement = content.AddComponent<engine::LayoutElement>();
    contentElement.preferredHeight = 0.0f;
    contentElement.flexibleHeight = 1.0f;
    view.Content = &content.AddComponent<StavoView>();
    // The dimmer behind the top popup, among the popups the canvas takes.
    engine::GameObject& dimmer = AddStretchedChild(content.transform(), "PopupBackground");
    dimmer.AddComponent<UiElement>();
    engine::GameObject& dim = AddStretchedChild(dimmer.transform(), "Background");
    dim.AddComponent<engine::Image>();
    dim.AddComponent<UiImage>();
    // The dimmer fades the colour itself: the background keeps no themed look of its own.
    dim.AddComponent<UiElement>().IsThemeable = false;
    auto& background = dim.AddComponent<UiBackground>();
    background.Style = UiBackgroundStyle::PopupBackground;
    dimmer.AddComponent<UiPopupBackground>().Background = &background;
    if (withBanner) {
        // The room of the banner advertisement, under the content and above the bottom strip.
        engine::GameObject& strip = AddStretchedChild(canvasObject.transform(), "Banner");
        strip.AddComponent<engine::Image>();
        strip.AddComponent<UiImage>();
        strip.AddComponent<UiElement>();
        auto& stripElement = strip.AddComponent<engine::LayoutElement>();
        auto& banner = strip.AddComponent<UiBanner>();
        stripElement.preferredHeight = static_cast<float>(banner.Height);
    }
    safeArea.Bottom = &spacer("BottomSpacer");
    view.UnsafeForeground = &fullScreen("Foreground").AddComponent<StavoView>();
}

void RegisterIfAbsent(const char* name, engine::Addressables::PrefabBuilder builder) {
    if (!engine::Addressables::HasPrefab(name)) engine::Addressables::RegisterPrefab(name, std::move(builder));
}

}  // namespace

void ViewPrefabs::RegisterPrefabs() {
    // The game canvas sits below the app canvas, which holds the app's own screens and popups.
    RegisterIfAbsent("SafeGameCanvas", [](engine::GameObject& root) { BuildSafeCanvas(root, 0, true); });
    RegisterIfAbsent("SafeAppCanvas", [](engine::GameObject& root) { BuildSafeCanvas(root, 10, false); });
    RegisterIfAbsent("AppCamera", [](engine::GameObject& root) {
        auto& camera = root.AddComponent<engine::Camera>();
        root.AddComponent<CameraView>().Camera = &camera;
        root.AddComponent<SafeAreaCamera>();
    });
    GenericPopupView::RegisterPrefabs();
    MenuPrefabs::RegisterPrefabs();
    AsyncLoadingView::RegisterPrefab();
    EffectPrefabs::RegisterPrefabs();
}

}  // namespace corvane
