/*
 * Checks the parts around a level's end without the full game: the splitting of title texts, the
 * levels at which the rating prompt is due, the placing of the confetti and the fail popup's
 * Continue. The first is a plain function over a table; the others use a fixture's contexts and
 * build configs, cameras and popups by hand. Popups and particles are copied from a deactivated
 * original, linked to contexts and an entity, and only then checked or pressed.
 */
#include "playhud/HudFixture.hpp"

#include "engine/world/Camera.hpp"
#include "level/PrefabLevelConfig.hpp"
#include "model/app/AppContext.hpp"
#include "puzzle/popups/LevelCompleteHelper.hpp"
#include "puzzle/popups/LevelCompleteParticlesView.hpp"
#include "puzzle/popups/LevelEndPopupView.hpp"
#include "puzzle/popups/LevelFailPopupView.hpp"
#include "puzzle/popups/LevelAds.hpp"
#include "puzzle/popups/LevelPopupPrefabs.hpp"
#include "engine/ui/RectTransform.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "ui/widgets/UiButton.hpp"

namespace corvane::playhud_test {
namespace {

// Commas separate the entries, and trimming comes before the test for emptiness: " , " splits into
// two blanks that both become empty and are dropped. With empty entries kept, an empty text still
// gives one entry, the empty string.
TEST(LevelEndPopupTitles, EntriesAreTrimmedAndEmptyOnesDroppedUnlessKept) {
    struct Case {
        const char* text;
        bool keepEmpty;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"Great!, Awesome!", false, {"Great!", "Awesome!"}},
        {"  Great! ,Awesome!  ", false, {"Great!", "Awesome!"}},
        {"Great!,,Awesome!", false, {"Great!", "Awesome!"}},
        {"Great!,,Awesome!", true, {"Great!", "", "Awesome!"}},
        {"", false, {}},
        {" , ", false, {}},
        {"", true, {""}},
        {"Solo", false, {"Solo"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelEndPopupView::TitleEntries(c.text, c.keepEmpty), c.entries) << '"' << c.text << '"';
    }
}

class LevelCompleteHelperTest : public HudFixture {
protected:
    // Every call makes a new config component and puts it in place of the last, so one test can go
    // through several settings.
    void Config(int start, int interval) {
        auto& config = engine::GameObject::Create("LevelConfig")->AddComponent<PrefabLevelConfig>();
        PrefabLevelConfig::Read(config, {{"RatePopupLevelStart", start}, {"RatePopupLevelInterval", interval}});
        contexts->config->ReplaceLevelConfig(&config);
    }
    // Asks for each n from 0 up to and including upTo, and returns those at which the prompt is
    // due.
    std::vector<int> Prompts(int upTo) {
        std::vector<int> due;
        for (int n = 0; n <= upTo; ++n)
            if (LevelCompleteHelper::RatePromptDue(*contexts, n)) due.push_back(n);
        return due;
    }
};

// The first prompt comes at start minus one and then repeats by the interval: 3 and 5 give 2, 7,
// 12 and 17, the next, 22, being past the limit of 20. An interval of 0 means a single prompt, not
// one at every level. Once the app is rated none is due.
TEST_F(LevelCompleteHelperTest, TheRatePromptIsDueInItsIntervalSequenceUntilTheAppIsRated) {
    Config(3, 0);
    EXPECT_EQ(Prompts(20), (std::vector<int>{2}));
    Config(3, 5);
    EXPECT_EQ(Prompts(20), (std::vector<int>{2, 7, 12, 17}));
    Config(5, 10);
    EXPECT_EQ(Prompts(30), (std::vector<int>{4, 14, 24}));
    contexts->app->isAppRated(true);
    EXPECT_TRUE(Prompts(30).empty());
}

TEST_F(HudFixture, ConfettiSitsAtTheBottomCornersOfAnOrthographicView) {
    engine::GameObject* original = engine::GameObject::Create("LevelCompleteParticles");
    LevelCompleteParticlesView::BuildPrefab(*original);
    original->SetActive(false);
    engine::GameObject* copy = engine::GameObject::Instantiate(*original);
    auto* view = copy->GetComponent<LevelCompleteParticlesView>();
    engine::Transform* left = view->ConfettiLeft.Get(*copy);
    engine::Transform* right = view->ConfettiRight.Get(*copy);
    ASSERT_TRUE(left != nullptr && right != nullptr);
    EXPECT_TRUE(left->IsChildOf(copy->transform()));
    // Kept as a copy before the first Link, so the perspective case has the asset's own place to
    // compare with.
    const engine::Vector3 perspectiveLeft = left->localPosition();

    auto& camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    game().ReplaceCamera(&camera);
    // A perspective camera keeps the asset's places.
    view->Link(*contexts, *game().CreateEntity());
    EXPECT_EQ(left->localPosition(), perspectiveLeft);

    camera.orthographic = true;
    // Mode and size are set before the second Link, and no frame follows, so Link alone has to
    // move the confetti. A size of 10 is half the view's height, which puts the bottom edge at y
    // -10; the corners lie at x -5 and 5.
    camera.orthographicSize = 10;
    view->Link(*contexts, *game().CreateEntity());
    ExpectNear(left->localPosition(), {-5, -10, 2});
    ExpectNear(right->localPosition(), {5, -10, 2});
    ExpectNear(left->localScale(), {5, 5, 5});
    ExpectNear(right->localScale(), {5, 5, 5});
}

TEST_F(HudFixture, ALostBonusLevelsContinueStartsThatBonusLevelAgainAfterItsInterstitial) {
    engine::GameObject* original = engine::GameObject::CreateWith<engine::RectTransform>("QorLevelFailPopup");
    LevelPopupPrefabs::BuildFailPopup(*original);
    original->SetActive(false);
    engine::GameObject* copy = engine::GameObject::Instantiate(*original);
    auto* popup = copy->GetComponent<LevelFailPopupView>();
    ASSERT_NE(popup, nullptr);
    game().ReplaceQorLevelType("Bonus");
    game().ReplaceQorBonusLevelIndex(3);
    game().isLevelFailed(true);
    GameEntity* entity = game().CreateEntity();
    // Link gives the popup its contexts and entity and AddListeners connects its buttons, so both
    // come before the first press.
    popup->Link(*contexts, *entity);
    popup->AddListeners();
    UiButton* button = popup->ContinueButton.Get(*copy);
    ASSERT_NE(button, nullptr);
    button->InvokeButtonClick();
    button->InvokeButtonClick();  // the fail popup's Continue too answers once
    EXPECT_EQ(LevelAds::Requests(), (std::vector<std::string>{"level_fail"}));
    // The start is asked for only after the interstitial has ended, which these two frames allow
    // for. The level must then be the bonus index 3 with the type still "Bonus".
    Frame(2);
    ASSERT_TRUE(game().hasStartLevel());
    EXPECT_EQ(game().startLevel().Value, 3);
    EXPECT_EQ(game().qorLevelType().Value, "Bonus");
    EXPECT_TRUE(contexts->gameState->isStartRound());
    // The popup closed its own entity, which the cleanup has taken by now.
    EXPECT_TRUE(!entity->isEnabled() || entity->isDestroyed());
}

}  // namespace
}  // namespace corvane::playhud_test
