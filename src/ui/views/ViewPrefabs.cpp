#include "ui/views/ViewPrefabs.hpp"

#include "engine/GameObject.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Camera.hpp"
#include "ui/CameraView.hpp"
#include "ui/views/SafeCanvasView.hpp"
#include "ui/views/StavoView.hpp"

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

void BuildSafeCanvas(engine::GameObject& root, int sortingOrder) {
    engine::GameObject& canvasObject = AddStretchedChild(root.transform(), "Canvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = sortingOrder;
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080.0f, 1920.0f};

    auto& view = root.AddComponent<SafeCanvasView>();
    view.UnsafeBackground = &AddStretchedChild(canvasObject.transform(), "Background").AddComponent<StavoView>();
    view.Content = &AddStretchedChild(canvasObject.transform(), "Content").AddComponent<StavoView>();
    view.UnsafeForeground = &AddStretchedChild(canvasObject.transform(), "Foreground").AddComponent<StavoView>();
}

void RegisterIfAbsent(const char* name, engine::Addressables::PrefabBuilder builder) {
    if (!engine::Addressables::HasPrefab(name)) engine::Addressables::RegisterPrefab(name, std::move(builder));
}

}  // namespace

void ViewPrefabs::RegisterPrefabs() {
    // The game canvas sits below the app canvas, which holds the app's own screens and popups.
    RegisterIfAbsent("SafeGameCanvas", [](engine::GameObject& root) { BuildSafeCanvas(root, 0); });
    RegisterIfAbsent("SafeAppCanvas", [](engine::GameObject& root) { BuildSafeCanvas(root, 10); });
    RegisterIfAbsent("AppCamera", [](engine::GameObject& root) {
        auto& camera = root.AddComponent<engine::Camera>();
        root.AddComponent<CameraView>().Camera = &camera;
    });
}

}  // namespace corvane
