/*
 * Follows a camera view through its life: it takes the current theme's background colour when it
 * is linked, changes with the theme, and stops listening once its entity is destroyed. Work on
 * entities takes effect in Frame, so each change is followed by one before the result is read.
 */
#include "ViewsFixture.hpp"
#include "model/config/ConfigEntity.hpp"
#include "ui/theme/PrefabThemeConfig.hpp"

namespace corvane::views_test {
namespace {

PrefabThemeConfig TestTheme(std::string id, engine::Color camera) {
    PrefabThemeConfig theme;
    theme._id = std::move(id);
    theme._cameraBackgroundColor = camera;
    return theme;
}

TEST_F(ViewsTest, CameraViewTakesTheThemesBackgroundWhileLinked) {
    Build();
    PrefabThemeConfig light = TestTheme("Light", {1.0f, 0.9f, 0.8f, 1.0f});
    PrefabThemeConfig dark = TestTheme("Dark", {0.1f, 0.1f, 0.2f, 1.0f});
    // Set before the view exists, so the view has to fetch the present theme and cannot rely on a
    // later change.
    contexts->config->SetThemeConfig(&light);
    engine::Addressables::RegisterPrefab("AddrView", [](engine::GameObject& root) {
        auto& camera = root.AddComponent<engine::Camera>();
        root.AddComponent<CameraView>().Camera = &camera;
    });
    GameEntity* entity = game().CreateEntity();
    entity->AddAssetString("Views/Addr", true);
    Frame();
    auto* view = ViewOf<CameraView>(entity);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Camera, nullptr);
    EXPECT_EQ(&view->Camera->gameObject(), &view->gameObject()) << "the copy holds its own camera";
    EXPECT_EQ(view->Camera->backgroundColor, light.CameraBackgroundColor()) << "applied at once";
    // Counted while the view is linked, so that its listener is included and the count must drop
    // by one after the destroy.
    const std::size_t configEntities = contexts->config->GetEntities().size();

    contexts->config->ReplaceThemeConfig(&dark);
    Frame();
    EXPECT_EQ(view->Camera->backgroundColor, dark.CameraBackgroundColor());

    entity->isDestroyed(true);
    Frame();
    EXPECT_EQ(contexts->config->GetEntities().size(), configEntities - 1) << "its listener entity went with it";
    contexts->config->ReplaceThemeConfig(&light);
    Frame();  // must not reach the destroyed view
}

}  // namespace
}  // namespace corvane::views_test
