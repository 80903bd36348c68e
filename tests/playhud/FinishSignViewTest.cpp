#include "HudFixture.hpp"
#include "engine/world/TextMesh.hpp"
#include "puzzle/hud/FinishSignView.hpp"

namespace corvane::playhud_test {

namespace {

// A board 4 high (H = 4) seen from camera distance d = 2.
class FinishSignViewTest : public HudFixture {
protected:
    static constexpr float H = 4.0f;
    static constexpr float D = 2.0f;

    void SetUp() override {
        HudFixture::SetUp();
        game().ReplaceLevelBounds(Bounds(6.0f, H));
        game().ReplaceQorCameraDistance(D);
        game().ReplaceCurrentLevel(3);
        Frame();
    }

    GameEntity* SignEntity(int player, std::set<engine::Vector2Int> cells, float percent, bool winner) {
        GameEntity* entity = Request(catalogs->Game.FinishSignRef);
        auto anchor = cells.empty() ? nullptr : std::make_shared<std::set<engine::Vector2Int>>(std::move(cells));
        entity->AddQorFinishSign(player, anchor, percent, winner);
        return entity;
    }

    // Links the view in one frame and starts it in the next.
    Qor::FinishSignView* Show(GameEntity* entity) {
        Frame(2);
        return ViewOf<Qor::FinishSignView>(entity);
    }

    static engine::TextMesh* TextOf(const Qor::FinishSignView& view) {
        return view.sign()->GetComponentInChildren<engine::TextMesh>(true);
    }
    static engine::Transform& Badge(const Qor::FinishSignView& view) { return *view.sign()->transform().GetChild(2); }

    // Seconds from the start until the count has ended: the wait, the pop and the count.
    static float CountEnd(float percent) { return percent * 0.01f + 0.3f + 0.2f + 0.1f + H * 0.1f; }
};

}  // namespace

TEST_F(FinishSignViewTest, ASignCountsToItsShareRoundingHalvesToEven) {
    struct Case {
        int player;
        float percent;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {1, 5.0f / 8.0f, "62%"},
        {2, 3.0f / 8.0f, "38%"},
        {3, 11.0f / 21.0f, "52%"},
        {4, 0.0f, "0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        GameEntity* entity = SignEntity(c.player, {{2, 1}}, c.percent, false);
        Qor::FinishSignView* view = Show(entity);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->sign(), nullptr);
        // Above its anchor at half the camera distance, in front of the board, unparented and not yet shown.
        ExpectNear(view->sign()->transform().position(), {2.0f, 1.0f + D * 0.5f, -1.3f});
        EXPECT_EQ(view->sign()->transform().parent(), nullptr);
        ExpectNear(view->sign()->transform().localScale(), engine::Vector3::zero());

        Run(CountEnd(c.percent) + 0.1f);
        EXPECT_EQ(TextOf(*view)->text(), c.shown);
        const float grown = D * (1.0f + c.percent);
        ExpectNear(view->sign()->transform().localScale(), {grown, grown, 1.0f});
        // A losing sign only counts.
        ExpectNear(Badge(*view).localScale(), engine::Vector3::zero());
        EXPECT_TRUE(SoundRequests().empty());
    }
    // Only the player's sign feeds the star progress.
    EXPECT_FALSE(game().hasQorStarProgress());
}

TEST_F(FinishSignViewTest, ThePlayersSignPopsUpThenFeedsTheStarProgressWhileItCounts) {
    GameEntity* entity = SignEntity(0, {{1, 1}, {3, 2}}, 0.5f, false);
    Qor::FinishSignView* view = Show(entity);
    ASSERT_NE(view, nullptr);
    // The centre of the rectangle spanning the sign's cells.
    ExpectNear(view->sign()->transform().position(), {2.0f, 1.5f + D * 0.5f, -1.3f});

    // After the wait (0.305 s) the sign pops to 1.2 d over 0.2 s, then settles at d.
    Run(0.25f);
    ExpectNear(view->sign()->transform().localScale(), engine::Vector3::zero());
    EXPECT_FALSE(game().hasQorStarProgress());
    Run(0.25f);
    EXPECT_NEAR(view->sign()->transform().localScale().x, D * 1.2f, 0.05f);
    Run(0.1f);

    // Counting: the progress rises with the text and ends at the share.
    Run(0.1f);
    ASSERT_TRUE(game().hasQorStarProgress());
    const float early = game().qorStarProgress().Value;
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.5f);
    Run(H * 0.1f);
    EXPECT_FLOAT_EQ(game().qorStarProgress().Value, 0.5f);
    EXPECT_EQ(TextOf(*view)->text(), "50%");
}

TEST_F(FinishSignViewTest, TheWinnerMovesItsTextPlaysTheFinishSoundAndPopsItsBadge) {
    GameEntity* entity = SignEntity(0, {{0, 0}}, 0.75f, true);
    Qor::FinishSignView* view = Show(entity);
    ASSERT_NE(view, nullptr);
    engine::Transform& text = TextOf(*view)->transform();
    const float textX = text.localPosition().x;

    // Nothing before H x 0.1 + 0.3 s.
    Run(H * 0.1f + 0.3f - 0.05f);
    EXPECT_FLOAT_EQ(text.localPosition().x, textX);
    EXPECT_TRUE(SoundRequests().empty());

    // Then the text moves left over 0.2 s and the finish sound is asked for once, at volume 0.7.
    Run(0.05f + 0.2f + 0.02f);
    EXPECT_NEAR(text.localPosition().x, -0.3f, 1e-4f);
    const std::vector<AudioEntity*> sounds = SoundRequests();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]->audio().AudioClip, config->finish.get());
    EXPECT_EQ(sounds[0]->audio().AudioSource, contexts->audio->gameAudioSource().Value);
    ASSERT_TRUE(sounds[0]->hasVolume());
    EXPECT_FLOAT_EQ(sounds[0]->volume().Value, 0.7f);

    // The badge grows to 0.7 over 0.2 s and settles at 0.6.
    Run(0.2f);
    EXPECT_NEAR(Badge(*view).localScale().x, 0.7f, 0.02f);
    Run(0.2f);
    ExpectNear(Badge(*view).localScale(), {0.6f, 0.6f, 0.6f});
    EXPECT_EQ(SoundRequests().size(), 1u);
}

TEST_F(FinishSignViewTest, AColourWithoutCellsShowsNothing) {
    GameEntity* entity = SignEntity(2, {}, 0.0f, false);
    Qor::FinishSignView* view = Show(entity);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->sign(), nullptr);
    Run(2.0f);
    EXPECT_FALSE(game().hasQorStarProgress());
}

TEST_F(FinishSignViewTest, TheNextLevelRemovesSignsEntitiesAndListenersWhileTheCountIsStillRunning) {
    const int listenersBefore = game().GetGroup(GameMatcher::AnyCurrentLevelListener()).count();
    GameEntity* player = SignEntity(0, {{0, 0}}, 0.9f, true);
    GameEntity* enemy = SignEntity(1, {{3, 3}}, 0.1f, false);
    Qor::FinishSignView* playerView = Show(player);
    Qor::FinishSignView* enemyView = Show(enemy);
    ASSERT_NE(playerView, nullptr);
    ASSERT_NE(enemyView, nullptr);
    engine::ObjectRef<engine::GameObject> playerSign(playerView->sign());
    engine::ObjectRef<engine::GameObject> enemySign(enemyView->sign());
    EXPECT_EQ(game().GetGroup(GameMatcher::AnyCurrentLevelListener()).count(), listenersBefore + 2);

    // Mid-count, the next level starts.
    Run(0.7f);
    ASSERT_TRUE(game().hasQorStarProgress());
    game().ReplaceCurrentLevel(4);
    Frame(2);
    EXPECT_FALSE(playerSign);
    EXPECT_FALSE(enemySign);
    EXPECT_FALSE(player->isEnabled());
    EXPECT_FALSE(enemy->isEnabled());
    EXPECT_EQ(game().GetGroup(GameMatcher::AnyCurrentLevelListener()).count(), listenersBefore);

    // The count's tweens run on and touch nothing: no progress, no sound.
    const float progress = game().qorStarProgress().Value;
    Run(3.0f);
    EXPECT_FLOAT_EQ(game().qorStarProgress().Value, progress);
    EXPECT_TRUE(SoundRequests().empty());
}

// The signs of a round wait in a pool: the next level hides a pooled sign instead of destroying it, and the
// next round's sign of that pool is the same object, shown afresh (text home, badge down, counting from 0)
// however far the winner's moves had gone.
TEST_F(FinishSignViewTest, APooledSignIsHiddenByTheNextLevelAndShownAfreshForTheNextRound) {
    GameEntity* first = SignEntity(0, {{0, 0}}, 0.75f, true);
    first->isPooled(true);
    Qor::FinishSignView* view = Show(first);
    ASSERT_NE(view, nullptr);
    engine::ObjectRef<engine::GameObject> sign(view->sign());
    const engine::Vector3 textHome = TextOf(*view)->transform().localPosition();
    Run(CountEnd(0.75f) + 1.0f);  // counted, text moved aside, badge popped
    ASSERT_NE(TextOf(*view)->transform().localPosition().x, textHome.x);

    game().ReplaceCurrentLevel(4);
    Frame(2);
    ASSERT_TRUE(sign) << "a pooled sign is kept";
    EXPECT_FALSE(sign->activeSelf());
    EXPECT_FALSE(first->isEnabled());

    GameEntity* second = SignEntity(0, {{3, 2}}, 0.25f, false);
    second->isPooled(true);
    Qor::FinishSignView* again = Show(second);
    ASSERT_EQ(again, view);
    ASSERT_EQ(again->sign(), sign.get());
    EXPECT_TRUE(sign->activeSelf());
    ExpectNear(sign->transform().position(), {3.0f, 2.0f + D * 0.5f, -1.3f});
    ExpectNear(sign->transform().localScale(), engine::Vector3::zero());
    ExpectNear(TextOf(*again)->transform().localPosition(), textHome);
    ExpectNear(Badge(*again).localScale(), engine::Vector3::zero());
    Run(CountEnd(0.25f) + 1.0f);
    EXPECT_EQ(TextOf(*again)->text(), "25%");
    EXPECT_FLOAT_EQ(game().qorStarProgress().Value, 0.25f);
    ExpectNear(Badge(*again).localScale(), engine::Vector3::zero());  // a losing sign pops no badge
    EXPECT_EQ(SoundRequests().size(), 1u) << "only the first round's winner sounded";
}

}  // namespace corvane::playhud_test
