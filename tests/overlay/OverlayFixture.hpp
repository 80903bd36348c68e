#pragma once

#include "presenters/PresentersFixture.hpp"

#include "engine/input/PointerInput.hpp"

namespace corvane::overlay_test {

using namespace presenters_test;

// The presenters' fixture (app systems' UI part, a theme, the back key, pointer input on the app canvas)
// with taps on objects through the event system, and the catalog entries of the generic popups, the loading
// overlay and the effects (their builders are the program's own).
class OverlayTest : public PresentersTest {
protected:
    void SetUp() override {
        PresentersTest::SetUp();
        nlohmann::json entries = nlohmann::json::array();
        for (const char* name : {"SafeAppCanvas", "SafeGameCanvas", "AppCamera"})
            entries.push_back({{"address", std::string("View/") + name}, {"name", name}, {"kind", "prefab"}});
        for (const char* address :
             {"GenericPopup/GenericPopup", "GenericDebugPopup/GenericDebugPopup", "AsyncLoading/AsyncLoading",
              "Level/LevelCompleteParticles", "Effects/RingEffect"}) {
            const std::string name = std::string(address).substr(std::string(address).find('/') + 1);
            entries.push_back({{"address", address}, {"name", name}, {"kind", "prefab"}});
        }
        ASSERT_TRUE(engine::Addressables::LoadCatalogFromJson({{"assets", entries}}, "."));
        // Canvases whose layers are rectangles over the whole screen, as the program's are, so that overlays and
        // popups lay out on the screen.
        const auto canvas = [](engine::GameObject& root) {
            auto& view = root.AddComponent<SafeCanvasView>();
            StavoView* layers[3] = {};
            const char* names[3] = {"Background", "Content", "Foreground"};
            for (int i = 0; i < 3; ++i) {
                engine::GameObject& layer = UiObject(names[i], &root.transform());
                Rect(layer).SetAnchors({0, 0}, {1, 1});
                Rect(layer).SetSizeDelta({0, 0});
                layers[i] = &layer.AddComponent<StavoView>();
            }
            view.UnsafeBackground = layers[0];
            view.Content = layers[1];
            view.UnsafeForeground = layers[2];
        };
        engine::Addressables::RegisterUiPrefab("SafeAppCanvas", canvas);
        engine::Addressables::RegisterUiPrefab("SafeGameCanvas", canvas);
        catalogs->GenericPopup.GenericPopupRef = engine::AssetReference("GenericPopup/GenericPopup");
        catalogs->GenericDebugPopup.GenericDebugPopupRef =
            engine::AssetReference("GenericDebugPopup/GenericDebugPopup");
        catalogs->AsyncLoading.AsyncLoadingRef = engine::AssetReference("AsyncLoading/AsyncLoading");
        catalogs->Level.LevelCompleteParticlesRef = engine::AssetReference("Level/LevelCompleteParticles");
    }

    // The screen point at the centre of a UI object.
    static engine::Vector2 CentreOf(const engine::GameObject& object) {
        engine::Canvas::ForceUpdateCanvases();
        const auto corners = static_cast<const engine::RectTransform&>(object.transform()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    // A press and release on the object, read by the next frame's input.
    static void Tap(const engine::GameObject& object) {
        const engine::Vector2 at = CentreOf(object);
        engine::PointerInput::InjectDown(at);
        engine::PointerInput::InjectUp(at);
        Frame();
    }
    static engine::GameObject* Find(engine::GameObject& root, const std::string& name) {
        if (root.name() == name) return &root;
        for (int i = 0; i < root.transform().childCount(); ++i)
            if (engine::GameObject* found = Find(root.transform().GetChild(i)->gameObject(), name)) return found;
        return nullptr;
    }
};

}  // namespace corvane::overlay_test
