/*
 * Checks that the bottom bar fades with the board's spread and that its strip follows the selected
 * skin. SetUp leaves a linked and fully shown bar, so both tests start from the visible state.
 * They then change the shared contexts, let time pass with Run or Frame, and read the outcome from
 * the bar's own objects.
 */
#include "playhud/HudFixture.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "level/PrefabLevelConfig.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/hud/QorBottomUiView.hpp"
#include "puzzle/standins/QorViews.hpp"
#include "ui/bottombar/BottomUiButton.hpp"

namespace corvane::playhud_test {
namespace {

// The shipped bottom bar, copied from its template and linked as the level feature links it, on a level the
// player is playing again (so the bar comes up).
class QorBottomUiViewTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        levelConfig = &engine::GameObject::Create("LevelConfig")->AddComponent<PrefabLevelConfig>();
        contexts->config->ReplaceLevelConfig(levelConfig);
        engine::GameObject* original = engine::GameObject::CreateWith<engine::RectTransform>("Template");
        Qor::QorViews::BuildBottomUiSkipHint(*original);
        original->SetActive(false);
        engine::GameObject* copy = engine::GameObject::Instantiate(*original);
        bar = copy->GetComponent<QorBottomUiView>();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use bar
        // without a null check.
        ASSERT_NE(bar, nullptr);
        bar->Link(*contexts, *game().CreateEntity());
        game().ReplaceCompletedLevels(5);
        game().ReplaceCurrentLevel(5);
        Frame();
        // The level is set to 5 a second time, after a frame has handled the first, so the bar
        // meets a level that repeats the one before.
        game().ReplaceCurrentLevel(5);
        Run(0.6f);
    }
    float Alpha() const { return bar->GetComponent<engine::CanvasGroup>()->alpha(); }
    bool ButtonsOn() const {
        // One button that is off makes this false, so a false result does not mean that all of
        // them are off. Each reference is resolved against the copy's own object.
        for (const auto& reference : bar->_bottomUiButtons)
            if (!reference.Get(bar->gameObject())->gameObject().activeSelf()) return false;
        return true;
    }
    bool Shows(const char* name) const {
        // A missing part counts as hidden. The skin test expects each of its two names to be shown
        // at some point, so a misspelt name cannot pass there.
        engine::Transform* part = bar->transform().Find(name);
        return part != nullptr && part->gameObject().activeSelf();
    }

    PrefabLevelConfig* levelConfig = nullptr;
    QorBottomUiView* bar = nullptr;
};

TEST_F(QorBottomUiViewTest, FadesOutWhileTheBoardSpreadsAndItsButtonsGoAfterTheFade) {
    ASSERT_TRUE(bar->IsVisible());
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_TRUE(ButtonsOn());
    contexts->gameState->isQorSpread(true);
    Run(0.25f);
    // The bar stops counting as visible as soon as the fade is under way, while its alpha is still
    // between 0 and 1.
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    EXPECT_TRUE(ButtonsOn());
    // With the 0.25 s above this makes 0.6 s, the same span SetUp allows for the bar to come up.
    Run(0.35f);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FALSE(ButtonsOn());
    // The next level, again the same one, brings it back once the spread is over.
    contexts->gameState->isQorSpread(false);
    game().ReplaceCurrentLevel(5);
    Run(0.6f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_TRUE(ButtonsOn());
}

TEST_F(QorBottomUiViewTest, TheStripFollowsTheEnvironmentSkin) {
    EXPECT_TRUE(Shows("ClearBackground"));
    EXPECT_FALSE(Shows("OpaqueBackground"));
    auto opaque = std::make_shared<Qor::EnvironmentSkinData>();
    opaque->OpaqueButtons = true;
    GameEntity* stone = Skin("Stone", opaque, false);
    Skin("Meadow", std::make_shared<Qor::EnvironmentSkinData>(), true);
    Frame();
    Select(stone);
    Frame();
    EXPECT_TRUE(Shows("OpaqueBackground"));
    EXPECT_FALSE(Shows("ClearBackground"));
}

}  // namespace
}  // namespace corvane::playhud_test
