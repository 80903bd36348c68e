/*
 * Builds a self-contained overlay canvas from code, with an opaque dark red background and the
 * error message centred on it. Show creates the root with its canvas, scaler and raycaster, then
 * adds both layers through Child, which stretches each over its parent. The background is created
 * before the message so that the text is drawn on top of it.
 */
#include "startup/StartupErrorScreen.hpp"

#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/input/GraphicRaycaster.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextAnchor.hpp"

namespace corvane {
namespace {

// Anchors the child to the parent's corners, so its size is the parent's plus the size delta. The
// negative delta takes the inset off twice per axis: {80, 200} on a 1080 by 1920 parent leaves 920
// by 1520.
engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vector2 inset) {
    engine::GameObject* child = engine::GameObject::CreateWith<engine::RectTransform>(name);
    child->transform().SetParent(&parent.transform(), false);
    auto& rect = static_cast<engine::RectTransform&>(child->transform());
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({-2.0f * inset.x, -2.0f * inset.y});
    return *child;
}

}  // namespace

std::string StartupErrorScreen::Text(const std::string& error) {
    return "The game could not start:\n\n" + error + "\n\nClose the window to quit.";
}

engine::GameObject& StartupErrorScreen::Show(const std::string& error) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("StartupErrorScreen");
    engine::Object::DontDestroyOnLoad(root);
    auto& canvas = root->AddComponent<engine::Canvas>();
    canvas.renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = 10000;  // above every screen of the game
    auto& scaler = root->AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Font size and insets are given in units of this portrait resolution and scale with the real
    // window.
    scaler.referenceResolution = {1080.0f, 1920.0f};
    // The raycaster and the full-screen background keep clicks from reaching the screens below.
    root->AddComponent<engine::GraphicRaycaster>();
    Child(*root, "Background", {0.0f, 0.0f})
        .AddComponent<engine::Image>()
        .SetColor(engine::Color(0.12f, 0.05f, 0.05f, 1.0f));
    auto& text = Child(*root, "Message", {80.0f, 200.0f}).AddComponent<engine::Text>();
    text.SetText(Text(error));
    text.SetFontSize(48.0f);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    // The text takes no part in raycasts; the background behind it catches the clicks.
    text.raycastTarget = false;
    return *root;
}

}  // namespace corvane
