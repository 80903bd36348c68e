// The idle level display and the collect-all button in the open world.

#include "IdleViewsFixture.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "idle/views/IdleCollectAllButton.hpp"
#include "idle/views/IdleLevelUiView.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "ui/label/UiLabel.hpp"

namespace corvane::idle_test {
namespace {

class IdleLevelAndCollectAllTest : public IdleViewsFixture {
protected:
    void SetUp() override {
        IdleViewsFixture::SetUp();
        OpenWorld();
        level = engine::GameObject::FindObjectOfType<IdleLevelUiView>();
        collectAll = engine::GameObject::FindObjectOfType<IdleCollectAllButton>();
        ASSERT_NE(level, nullptr);
        ASSERT_NE(collectAll, nullptr);
    }
    std::string Text(const char* object, engine::GameObject& under) {
        for (UiLabel* label : under.GetComponentsInChildren<UiLabel>(true))
            if (label->gameObject().name() == object) return label->Text();
        return "<none>";
    }
    // An area earning `gain` whose collect time has passed.
    void Ready(GameEntity* area, int gain) {
        area->ReplaceIdleAreaCurrencyGain(gain);
        area->ReplaceIdleLastCollected(engine::DateTime(now - 1000 * Second, engine::DateTimeKind::Utc));
    }
    engine::CanvasGroup& Fade() { return *collectAll->gameObject().GetComponent<engine::CanvasGroup>(); }

    IdleLevelUiView* level = nullptr;
    IdleCollectAllButton* collectAll = nullptr;
};

TEST_F(IdleLevelAndCollectAllTest, TheLevelShowsFromOneAndTheExperienceWithinItsRequirement) {
    struct Case {
        int level, experience;
        const char* levelText;
        const char* experienceText;
        float fill;
    };
    // Required experience [10, 20, 40].
    const Case cases[] = {
        {0, 4, "1", "4/10", 0.4f}, {1, 25, "2", "20/20", 1.0f}, {2, -5, "3", "0/40", 0.0f}, {0, 0, "1", "0/10", 0.0f}};
    engine::Image* bar = level->_experienceBar.Get(level->gameObject());
    ASSERT_NE(bar, nullptr);
    for (const Case& c : cases) {
        // Told directly, so that the idle systems do not level the experience up first.
        game().ReplaceIdleLevel(c.level);
        game().ReplaceIdleExperience(c.experience);
        level->OnAnyIdleLevel(*game().idleLevelEntity(), c.level);
        level->OnAnyIdleExperience(*game().idleExperienceEntity(), c.experience);
        tween::Tweens::Update(0.3f);
        EXPECT_EQ(Text("Level", level->gameObject()), c.levelText);
        EXPECT_EQ(Text("Experience", level->gameObject()), c.experienceText);
        EXPECT_NEAR(bar->fillAmount(), c.fill, 1e-3f);
    }
}

TEST_F(IdleLevelAndCollectAllTest, ALevelUpBurstsOnceAndASecondOneRestartsIt) {
    engine::Image* effect = level->_levelUpEffect.Get(level->gameObject());
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->enabled());
    game().ReplaceIdleLevel(1);
    Run(1);
    EXPECT_TRUE(effect->enabled());
    EXPECT_TRUE(level->levelUpPlaying());
    RunSeconds(0.3f);
    const float grown = effect->transform().localScale().x;
    EXPECT_GT(grown, 1.2f);
    EXPECT_FLOAT_EQ(effect->color().a, 1.0f);
    // A second rise mid-burst starts it again, the effect staying on.
    game().ReplaceIdleLevel(2);
    Run(1);
    EXPECT_TRUE(effect->enabled());
    EXPECT_LT(effect->transform().localScale().x, grown);
    RunSeconds(0.55f);
    EXPECT_LT(effect->color().a, 0.5f);
    RunSeconds(0.3f);
    EXPECT_FALSE(level->levelUpPlaying());
    EXPECT_FALSE(effect->enabled());
    // The same or a lower level only sets the text.
    game().ReplaceIdleLevel(1);
    Run(1);
    EXPECT_FALSE(effect->enabled());
    EXPECT_EQ(Text("Level", level->gameObject()), "2");
}

TEST_F(IdleLevelAndCollectAllTest, CollectAllPaysTheReadyAreasTimesTheMultiplierAndFadesAway) {
    EXPECT_FLOAT_EQ(Fade().alpha(), 0.0f);
    EXPECT_FALSE(collectAll->visible());
    Ready(Area(0, 0), 40);
    Ready(Area(0, 1), 25);
    Run(2);
    RunSeconds(0.3f);
    EXPECT_TRUE(collectAll->visible());
    const float midFade = Fade().alpha();
    // A third area joins while it is fading in: the offer grows, the fade goes on.
    Ready(Area(1, 0), 10);
    Run(2);
    EXPECT_GE(Fade().alpha(), midFade);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Fade().alpha(), 1.0f);
    EXPECT_EQ(Text("Amount", collectAll->gameObject()), "+75");
    EXPECT_NE(Text("Multiplier", collectAll->gameObject()).find('3'), std::string::npos);

    const int before = Balance();
    EXPECT_EQ(IdleCollectAllButton::CollectReadyAreas(*contexts, {900, 200}), 225);
    EXPECT_EQ(Balance(), before + 225);
    EXPECT_EQ(contexts->gameState->totalIdleCollect().Value, 225);
    EXPECT_EQ(game().idleCollectCurrency().Value, 225);
    const auto receipts = Named(*proxy, "currency_receive");
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0]->parameters[0].StringValue(), "idle_all");
    // The same frame's bubble tap finds the areas collected: nothing is paid twice.
    Area(0, 0)->doIdleAreaCollect(true);
    Run(2);
    EXPECT_EQ(Balance(), before + 225);
    EXPECT_FALSE(Area(0, 0)->isIdleAreaReadyToCollect());
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(Fade().alpha(), 0.0f);
    EXPECT_FALSE(collectAll->visible());
    EXPECT_FALSE(collectAll->_button.Get(collectAll->gameObject())->IsInteractable);
    // Nothing ready: a late video result pays nothing.
    EXPECT_EQ(IdleCollectAllButton::CollectReadyAreas(*contexts, {0, 0}), 0);
    EXPECT_EQ(Balance(), before + 225);
}

}  // namespace
}  // namespace corvane::idle_test
