#include "playhud/HudFixture.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "puzzle/stars/CoverageView.hpp"
#include "puzzle/stars/LevelEndStarsView.hpp"
#include "puzzle/stars/StarBarView.hpp"
#include "puzzle/stars/StarPrefabs.hpp"
#include "puzzle/stars/StarView.hpp"

namespace corvane::playhud_test {
namespace {

// Star views built from their templates and used as copies, as the game does with its assets.
class StarViewsTest : public HudFixture {
protected:
    // A copy of a UI template built by `build`.
    template <class Build>
    engine::GameObject& Copy(Build build) {
        engine::GameObject* original = engine::GameObject::CreateWith<engine::RectTransform>("Template");
        build(*original);
        original->SetActive(false);
        engine::GameObject* copy = engine::GameObject::Instantiate(*original);
        copy->SetActive(true);
        return *copy;
    }

    void Thresholds(std::vector<int> values) { game().ReplaceQorRequiredCoverageForStars(std::move(values)); }
    void PlayerShare(float percent) { game().CreateEntity()->AddQorFinishSign(0, nullptr, percent, true); }

    // The level-end stars, enabled once the round's result is known (as a popup shows them).
    Qor::LevelEndStarsView& EndStars(int images = 3) {
        engine::GameObject& copy =
            Copy([](engine::GameObject& root) { Qor::StarPrefabs::BuildLevelEndStars(root, 0); });
        copy.SetActive(false);
        auto* view = copy.GetComponentInChildren<Qor::LevelEndStarsView>(true);
        view->_activeStar = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2));
        view->_inactiveStar = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2));
        while (static_cast<int>(view->_stars.size()) > images) view->_stars.pop_back();
        copy.SetActive(true);
        return *view;
    }

    static bool Lit(const Qor::LevelEndStarsView& view, std::size_t i) {
        return view._stars[i]->sprite() == view._activeStar;
    }
    static float Scale(const Qor::LevelEndStarsView& view, std::size_t i) {
        return view._stars[i]->transform().localScale().x;
    }
};

TEST_F(StarViewsTest, LevelEndStarsLightWhatTheShareEarned) {
    struct Case {
        const char* name;
        std::vector<int> thresholds;
        std::optional<float> share;  // none: no sign of the player
        int images;
        std::vector<bool> lit;
    };
    const Case cases[] = {
        {"half the board", {30, 45, 60}, 0.5f, 3, {true, true, false}},
        {"exactly at a threshold", {30, 45, 60}, 0.45f, 3, {true, true, false}},
        {"rounded up to a threshold", {30, 45, 60}, 0.596f, 3, {true, true, true}},
        {"just below the first", {30, 45, 60}, 0.294f, 3, {false, false, false}},
        {"no sign of the player", {30, 45, 60}, std::nullopt, 3, {true, true, true}},
        {"more thresholds than images", {10, 20, 30}, 0.9f, 2, {true, true}},
        {"more images than thresholds", {50}, 0.9f, 3, {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Thresholds(c.thresholds);
        if (c.share) PlayerShare(*c.share);
        Qor::LevelEndStarsView& view = EndStars(c.images);
        ASSERT_EQ(view._stars.size(), c.lit.size());
        int pulsing = 0;
        for (std::size_t i = 0; i < c.lit.size(); ++i) {
            EXPECT_EQ(Lit(view, i), c.lit[i]) << "star " << i;
            if (i < view.sequences().size() && view.sequences()[i].IsActive()) ++pulsing;
        }
        EXPECT_EQ(pulsing, std::count(c.lit.begin(), c.lit.end(), true));
        engine::Object::Destroy(&view.gameObject());
        if (GameEntity* sign = game().GetEntityWithQorFinishSign(0)) sign->Destroy();
        Frame();
    }
}

TEST_F(StarViewsTest, LitStarsPulseOneAfterAnotherInACycleOfTwoPointTwoSeconds) {
    Thresholds({30, 45, 60});
    PlayerShare(0.5f);
    Qor::LevelEndStarsView& view = EndStars();
    // The first star peaks 0.3 s into the cycle, the second 0.2 s later; the third never moves.
    Run(0.3f);
    EXPECT_NEAR(Scale(view, 0), 1.2f, 0.01f);
    EXPECT_LT(Scale(view, 1), 1.15f);
    Run(0.2f);
    EXPECT_NEAR(Scale(view, 1), 1.2f, 0.01f);
    EXPECT_LT(Scale(view, 0), 1.15f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Scale(view, 0), 1);
    EXPECT_FLOAT_EQ(Scale(view, 1), 1);
    Run(1.3f);  // 2.3 s: the second cycle has begun for the first star only
    EXPECT_GT(Scale(view, 0), 1.05f);
    EXPECT_FLOAT_EQ(Scale(view, 1), 1);
    Run(0.2f);  // 2.5 s: the second cycle's first peak
    EXPECT_NEAR(Scale(view, 0), 1.2f, 0.01f);
    EXPECT_GT(Scale(view, 1), 1.05f);
    EXPECT_FLOAT_EQ(Scale(view, 2), 1);

    // Hiding the row stops the pulses at the stars' own size; showing it again starts them anew.
    view.gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(Scale(view, 0), 1);
    for (const auto& sequence : view.sequences()) EXPECT_FALSE(sequence.IsActive());
    view.gameObject().SetActive(true);
    Run(0.3f);
    EXPECT_NEAR(Scale(view, 0), 1.2f, 0.01f);
}

TEST_F(StarViewsTest, LevelEndStarsWithoutThresholdsStayUnlit) {
    PlayerShare(1.0f);
    Qor::LevelEndStarsView& view = EndStars();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Lit(view, i));
    EXPECT_TRUE(view.sequences().empty());
}

class StarBarTest : public StarViewsTest {
protected:
    void SetUp() override {
        StarViewsTest::SetUp();
        bar = Copy([](engine::GameObject& root) {
                  Qor::StarPrefabs::BuildStarBar(root);
              }).GetComponent<Qor::StarBarView>();
        owner = game().CreateEntity();
        bar->Link(*contexts, *owner);
    }
    bool Reached(std::size_t i) const {
        return bar->StarViews[i]->IsReached() && bar->StarViews[i]->FullStar->activeSelf();
    }
    std::vector<bool> StarsReached() const {
        std::vector<bool> reached;
        for (std::size_t i = 0; i < bar->StarViews.size(); ++i) reached.push_back(Reached(i));
        return reached;
    }
    float BarScale() const { return bar->transform().localScale().x; }
    // A level starts: the bar resets, then learns the level's thresholds.
    void LevelStart(std::vector<int> thresholds) {
        game().ReplaceCurrentLevel(0);
        Thresholds(std::move(thresholds));
        game().ReplaceQorStarProgress(0);
        Frame();
    }

    Qor::StarBarView* bar = nullptr;
    GameEntity* owner = nullptr;
};

TEST_F(StarBarTest, GrowsAfterTheRoundAndLightsEachStarAsTheShareCounts) {
    LevelStart({30, 45, 60});
    // The copy drives its own parts, not the template's.
    ASSERT_EQ(bar->StarViews.size(), 3u);
    EXPECT_TRUE(bar->BarImage->transform().IsChildOf(bar->transform()));
    EXPECT_TRUE(bar->StarViews[0]->FullStar->transform().IsChildOf(bar->transform()));
    EXPECT_FLOAT_EQ(BarScale(), 0);

    game().isQorRoundFinished(true);
    Run(0.25f);
    EXPECT_FLOAT_EQ(BarScale(), 0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(BarScale(), 1);

    game().ReplaceQorStarProgress(0.4f);
    Run(2);
    EXPECT_EQ(StarsReached(), (std::vector<bool>{true, false, false}));
    game().ReplaceQorStarProgress(0.6f);
    Run(3);
    EXPECT_EQ(StarsReached(), (std::vector<bool>{true, true, true}));
    EXPECT_NEAR(bar->BarImage->fillAmount(), 1.0f, 1e-3);

    // A share that falls back never unlights a star.
    game().ReplaceQorStarProgress(0.1f);
    Run(3);
    EXPECT_EQ(StarsReached(), (std::vector<bool>{true, true, true}));
    EXPECT_LT(bar->BarImage->fillAmount(), 0.2f);

    // The next level resets everything.
    LevelStart({20, 40, 80});
    EXPECT_EQ(StarsReached(), (std::vector<bool>{false, false, false}));
    EXPECT_FLOAT_EQ(BarScale(), 0);
    EXPECT_FLOAT_EQ(bar->currentValue(), 0);
    EXPECT_FLOAT_EQ(bar->BarImage->fillAmount(), 0);
}

TEST_F(StarBarTest, TheFillFollowsTheShareAndStarsLightInOrder) {
    LevelStart({30, 45, 60});
    game().ReplaceQorStarProgress(0.6f);
    // The shown share eases towards the counted one: the stars light one by one, never out of order.
    std::vector<int> lightedAt(3, -1);
    for (int frame = 0; frame < 180; ++frame) {
        Frame();
        for (std::size_t i = 0; i < 3; ++i)
            if (lightedAt[i] < 0 && Reached(i)) lightedAt[i] = frame;
        EXPECT_NEAR(bar->BarImage->fillAmount(), std::min(1.0f, bar->currentValue() * 100 / 60), 1e-5);
    }
    EXPECT_GE(lightedAt[0], 0);
    EXPECT_LT(lightedAt[0], lightedAt[1]);
    EXPECT_LT(lightedAt[1], lightedAt[2]);
    EXPECT_NEAR(bar->currentValue(), 0.6f, 1e-3);
}

TEST_F(StarBarTest, DegenerateThresholdsNeverBreakTheBar) {
    // Before any thresholds the bar does not follow the share.
    game().ReplaceQorStarProgress(0.9f);
    Run(1);
    EXPECT_FLOAT_EQ(bar->currentValue(), 0);

    // A level without solution cells: every threshold 0, the bar full.
    LevelStart({0, 0, 0});
    Run(0.1f);
    EXPECT_FLOAT_EQ(bar->BarImage->fillAmount(), 1);
    EXPECT_EQ(StarsReached(), (std::vector<bool>{true, true, true}));

    // Fewer thresholds than stars: only as many stars as thresholds can light.
    LevelStart({10});
    game().ReplaceQorStarProgress(1.0f);
    Run(2);
    EXPECT_EQ(StarsReached(), (std::vector<bool>{true, false, false}));
    LevelStart({});
    Run(0.5f);
    EXPECT_FLOAT_EQ(bar->BarImage->fillAmount(), 1);
}

TEST_F(StarBarTest, ALitStarPopsOnceAndItsResetEndsThePop) {
    LevelStart({10, 20, 30});
    game().ReplaceQorStarProgress(0.15f);
    for (int frame = 0; frame < 120 && !Reached(0); ++frame) Frame();
    ASSERT_TRUE(Reached(0));
    Qor::StarView& star = *bar->StarViews[0];
    Run(0.1f);
    EXPECT_GT(star.FullStar->transform().localScale().x, 1.05f);
    LevelStart({10, 20, 30});
    EXPECT_FALSE(star.FullStar->activeSelf());
    EXPECT_FLOAT_EQ(star.FullStar->transform().localScale().x, 1);
}

TEST_F(StarBarTest, TheBarLetsItsListenersGoWhenItsEntityIsDestroyed) {
    LevelStart({30, 45, 60});
    owner->isDestroyed(true);
    Frame(2);
    // No listener of the bar may remain on any entity: a new level or progress reaches nothing freed.
    game().ReplaceCurrentLevel(1);
    game().ReplaceQorStarProgress(0.5f);
    Frame(2);
    for (GameEntity* entity : game().GetEntities()) {
        EXPECT_FALSE(entity->hasAnyCurrentLevelListener() && !entity->anyCurrentLevelListener().value->empty());
        EXPECT_FALSE(entity->hasQorAnyStarProgressListener());
    }
}

TEST_F(StarViewsTest, ACoverageViewHoldsAnEntityOnlyWhileItLives) {
    const std::size_t before = game().GetEntities().size();
    auto* object = engine::GameObject::Create("Coverage");
    object->AddComponent<Qor::CoverageView>();
    EXPECT_EQ(game().GetEntities().size(), before + 1);
    engine::Object::Destroy(object);
    Frame();
    EXPECT_EQ(game().GetEntities().size(), before);
}

}  // namespace
}  // namespace corvane::playhud_test
