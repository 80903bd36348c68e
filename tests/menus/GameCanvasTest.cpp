// The game canvas of the shipped game keeps the banner advertisement's strip at its bottom.

#include "menus/MenusFixture.hpp"

#include "engine/ui/LayoutElement.hpp"
#include "model/game/GameContext.hpp"
#include "services/standins/AdService.hpp"
#include "ui/images/UiBanner.hpp"
#include "ui/views/SafeCanvasView.hpp"

namespace corvane::menus_test {
namespace {

bool IsBelow(const engine::GameObject& object, const engine::GameObject& root) {
    for (const engine::Transform* t = &object.transform(); t != nullptr; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

TEST_F(MenusTest, TheGameCanvasCarriesTheBannerStripBelowItsContent) {
    Boot();
    GameContext& game = *Contexts::sharedInstance().game;
    ASSERT_NE(game.gameCanvasEntity(), nullptr);
    ASSERT_NE(game.appCanvasEntity(), nullptr);
    // The canvases' entities hold their content layer; the strip sits beside it in the canvas's column.
    auto root = [](GameEntity* entity) -> const engine::GameObject& {
        auto* canvas = entity->view().Value->gameObject().GetComponentInParent<SafeCanvasView>();
        EXPECT_NE(canvas, nullptr);
        return canvas->gameObject();
    };
    const engine::GameObject& gameCanvas = root(game.gameCanvasEntity());
    const engine::GameObject& appCanvas = root(game.appCanvasEntity());

    auto* banner = gameCanvas.GetComponentInChildren<UiBanner>(true);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(appCanvas.GetComponentInChildren<UiBanner>(true), nullptr) << "the app's own canvas has none";
    EXPECT_TRUE(IsBelow(banner->gameObject(), gameCanvas));
    // In the canvas's column: after the content, before the bottom strip the safe area hides, with the
    // banner's height.
    const engine::Transform& column = *banner->transform().parent();
    const int index = banner->transform().GetSiblingIndex();
    ASSERT_GT(index, 0);
    ASSERT_LT(index + 1, column.childCount());
    EXPECT_EQ(column.GetChild(index - 1)->gameObject().name(), "Content");
    EXPECT_EQ(column.GetChild(index + 1)->gameObject().name(), "BottomSpacer");
    EXPECT_GT(banner->GetComponent<engine::LayoutElement>()->preferredHeight, 0.0f);

    // Shown while the game is active and ads run.
    EXPECT_TRUE(banner->gameObject().activeSelf());
    AdService::Instance().SetAdsDisabled(true);
    EXPECT_FALSE(banner->gameObject().activeSelf());
    AdService::Instance().SetAdsDisabled(false);
    EXPECT_TRUE(banner->gameObject().activeSelf());
}

}  // namespace
}  // namespace corvane::menus_test
