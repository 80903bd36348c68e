#include <functional>

#include "PlayFixture.hpp"
#include "engine/input/GraphicRaycaster.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "model/types/ImpactFeedback.hpp"

namespace corvane::play_test {

namespace {

// Three moves; an enemy (red) at (1, 1); the rest of the two rows empty.
const std::vector<std::string> ThreeMoves = {"PPP", "E1E", "EEE"};

class TapTest : public PlayFixture {
protected:
    int Impacts(ImpactFeedback kind) const {
        int count = 0;
        for (AppEntity* entity : contexts->app->GetEntities())
            if (entity->hasTapticImpactFeedback() && entity->tapticImpactFeedback().Value == kind) ++count;
        return count;
    }
    bool Breathing(int x, int y) const { return View(x, y)->waveSequence().IsActive(); }
};

}  // namespace

TEST_F(TapTest, ATapPlacesThePlayerPlaysTheSelectSoundAndSpendsAMove) {
    Start(ThreeMoves);
    ASSERT_NE(View(0, 0), nullptr);
    Tap(0, 0);

    GameEntity* cell = Cell(0, 0);
    ASSERT_TRUE(cell->hasQorOccupation());
    EXPECT_EQ(cell->qorOccupation().Value, 0);
    EXPECT_EQ(cell->qorOccupation().source, nullptr);
    EXPECT_EQ(Moves(), 2);
    ASSERT_EQ(SoundRequests(), 1);
    AudioEntity* sound = contexts->audio->GetEntities().front();
    EXPECT_EQ(sound->audio().AudioClip, selectSound.get());
    ASSERT_TRUE(sound->hasVolume());
    EXPECT_FLOAT_EQ(sound->volume().Value, 0.3f);
    EXPECT_EQ(Clicks(), 1);
    // The neighbours stay as they were.
    EXPECT_FALSE(Cell(1, 0)->hasQorOccupation());
}

TEST_F(TapTest, TapsThatMayNotPlaceChangeNothingAndPlayNoSound) {
    struct Case {
        const char* name;
        std::function<void(TapTest&)> before;  // runs after the board is built
        int x, y;
        int clicks;         // taps in total, the refused one included
        int moves, sounds;  // afterwards
        int occupant;       // of the tapped cell afterwards
    };
    const std::vector<Case> cases = {
        {"an enemy cell", nullptr, 1, 1, 1, 3, 0, 1},
        {"a cell the player took already", [](TapTest& t) { t.Tap(0, 0); }, 0, 0, 2, 2, 1, 0},
        {"no moves left", [](TapTest& t) { t.contexts->game->ReplaceQorPlayerMoves(0); }, 0, 0, 1, 0, 0, -1},
        {"a negative budget", [](TapTest& t) { t.contexts->game->ReplaceQorPlayerMoves(-2); }, 2, 0, 1, -2, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Start(ThreeMoves);
        if (c.before) c.before(*this);
        Tap(c.x, c.y);
        EXPECT_EQ(Clicks(), c.clicks);
        EXPECT_EQ(Moves(), c.moves);
        EXPECT_EQ(SoundRequests(), c.sounds);
        GameEntity* cell = Cell(c.x, c.y);
        EXPECT_EQ(cell->hasQorOccupation() ? cell->qorOccupation().Value : -1, c.occupant);
    }
}

TEST_F(TapTest, TheBlockDropsFromTheCameraSideAndLands) {
    Start(ThreeMoves);
    Tap(2, 0);
    Qor::CellView* view = View(2, 0);
    ASSERT_NE(view->block(), nullptr);
    EXPECT_TRUE(view->block()->activeInHierarchy());
    const float startDepth = view->rotator()->localPosition().z;
    EXPECT_LT(startDepth, -4.5f);
    Wait(0.15f);
    // Ease in: slow at first, so halfway through the time it has gone less than half the way.
    EXPECT_LT(view->rotator()->localPosition().z, -2.5f);
    Wait(0.2f);
    EXPECT_EQ(view->rotator()->localPosition(), engine::Vector3::zero());
    EXPECT_FALSE(view->spawnSequence().IsActive());
    // Moves are left: this landing starts nothing, and only the landings asked for a medium impact (the
    // enemy block that dropped at the build, and this one).
    EXPECT_FALSE(contexts->gameState->isQorSpread());
    EXPECT_FALSE(view->waveSequence().IsActive());
    EXPECT_EQ(Impacts(ImpactFeedback::Medium), 2);
}

TEST_F(TapTest, TheLastBlockSetsSpreadWhenItLandsAndEveryOccupiedCellBreathes) {
    Start(ThreeMoves);
    Wait(0.4f);  // the enemy block has landed
    Tap(0, 0);
    Wait(0.4f);
    Tap(2, 0);
    Wait(0.4f);
    EXPECT_FALSE(contexts->gameState->isQorSpread()) << "moves were left at both landings";
    EXPECT_FALSE(Breathing(0, 0));

    Tap(0, 1);
    EXPECT_EQ(Moves(), 0);
    Wait(0.26f);
    EXPECT_FALSE(contexts->gameState->isQorSpread()) << "the third block is still falling";
    Wait(0.06f);
    EXPECT_TRUE(contexts->gameState->isQorSpread());
    Frame();  // the spread event reaches the views

    for (auto [x, y] : {std::pair{0, 0}, {2, 0}, {0, 1}, {1, 1}}) {
        SCOPED_TRACE(testing::Message() << "occupied (" << x << ", " << y << ")");
        EXPECT_TRUE(Breathing(x, y));
    }
    for (auto [x, y] : {std::pair{1, 0}, {2, 1}}) {
        SCOPED_TRACE(testing::Message() << "empty (" << x << ", " << y << ")");
        EXPECT_FALSE(Breathing(x, y));
    }

    // The breath stretches the depth to one value between 2 and 4 and back, again and again.
    Qor::CellView* view = View(1, 1);
    float deepest = 1.0f;
    for (int frame = 0; frame < 100; ++frame) {
        Frame();
        deepest = std::max(deepest, view->rotator()->localScale().z);
    }
    EXPECT_GT(deepest, 1.9f);
    EXPECT_LE(deepest, 4.0f);
    EXPECT_FLOAT_EQ(view->rotator()->localScale().x, 1.0f);
    Wait(1.0f);
    EXPECT_TRUE(view->waveSequence().IsActive());
}

TEST_F(TapTest, SeveralQuickTapsStartTheSpreadAtTheFirstLandingThatFindsNoMoves) {
    Start(ThreeMoves);
    Tap(0, 0);
    Tap(1, 0);
    Tap(2, 0);
    // The first block lands 0.3 s after its tap, two frames before the last one.
    Wait(0.3f - 0.04f);
    EXPECT_TRUE(contexts->gameState->isQorSpread());
}

TEST_F(TapTest, UiInFrontTakesTheTap) {
    Start(ThreeMoves);
    engine::GameObject* canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("Overlay");
    canvasObject->AddComponent<engine::Canvas>().renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject* panel = engine::GameObject::CreateWith<engine::RectTransform>("Panel");
    panel->transform().SetParent(&canvasObject->transform(), false);
    auto& rect = static_cast<engine::RectTransform&>(panel->transform());
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    panel->AddComponent<engine::Image>();
    Frame();

    Tap(0, 0);
    EXPECT_FALSE(Cell(0, 0)->hasQorOccupation());
    EXPECT_EQ(Moves(), 3);
    EXPECT_EQ(SoundRequests(), 0);
    EXPECT_EQ(Clicks(), 0);

    // Without the panel the same tap lands on the cell.
    engine::Object::Destroy(panel);
    Frame();
    Tap(0, 0);
    EXPECT_TRUE(Cell(0, 0)->hasQorOccupation());
}

TEST_F(TapTest, AChallengeCellIgnoresTheNormalTap) {
    contexts->game->ReplaceLevelType("Challenge");
    Start(ThreeMoves);
    EXPECT_TRUE(View(0, 0)->challenge());
    Tap(0, 0);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(Cell(0, 0)->hasQorOccupation());
    EXPECT_EQ(Moves(), 3);
}

}  // namespace corvane::play_test
