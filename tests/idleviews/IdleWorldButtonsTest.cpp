// The buttons that open and close the idle world and the shortcut to building.

#include "IdleViewsFixture.hpp"
#include "idle/views/IdleWorldBuyButton.hpp"
#include "idle/views/IdleWorldCloseButton.hpp"
#include "idle/views/IdleWorldOpenButton.hpp"
#include "idle/views/IdleWorldView.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/types/ModalCategory.hpp"
#include "ui/widgets/UiPulse.hpp"

namespace corvane::idle_test {
namespace {

// Drives the open, buy and close buttons through their own tap methods and checks the requests,
// selection and visibility that follow. The open button is built by hand in MakeOpenButton, while
// the buy and close buttons are found in the world that OpenWorld brings up. Some checks come
// straight after a tap, before a frame runs, because a request is gone once its frame has passed.
class IdleWorldButtonsTest : public IdleViewsFixture {
protected:
    // An open button with a pulse as its notification, built the way the interface builds it.
    IdleWorldOpenButton& MakeOpenButton() {
        engine::GameObject* object = engine::GameObject::Create("IdleButton");
        // Kept inactive until the pulse is in the button's animation list, so the button is
        // complete when it is first activated.
        object->SetActive(false);
        pulse = &object->AddComponent<UiPulse>();
        auto& button = object->AddComponent<IdleWorldOpenButton>();
        button._animations.emplace_back(pulse);
        object->SetActive(true);
        return button;
    }
    // Finds the popup stack or creates an empty one. The reference points into the vector held by
    // the entity's component, so pushing and clearing here changes the stack the button sees.
    std::vector<GameEntity*>& PopupStack() {
        AppEntity* stack = contexts->app->GetEntityWithModalStack(ModalCategory::Popup);
        if (stack == nullptr) {
            stack = contexts->app->CreateEntity();
            stack->AddModalStack(ModalCategory::Popup, std::make_shared<std::vector<GameEntity*>>());
        }
        return *stack->modalStack().Value;
    }
    int OpenRequests() { return game().GetGroup(GameMatcher::IdleOpenWorld()).count(); }

    UiPulse* pulse = nullptr;
};

TEST_F(IdleWorldButtonsTest, TheOpenButtonShowsFromTheLevelBeforeTheMinimumEvenWhileHidden) {
    config->SetMinLevelForIdleWorld(5);
    // With no completed-levels value at all, the button has to start hidden instead of failing.
    game().RemoveCompletedLevels();
    IdleWorldOpenButton& button = MakeOpenButton();
    EXPECT_FALSE(button.gameObject().activeSelf());
    // With a minimum of 5, 3 completed levels hide the button and 4 show it, as the next level is
    // the fifth. The step from 3 to 4 needs the inactive button to keep hearing changes, and the
    // step from 4 to 2 shows that it can hide again.
    for (const auto& [completed, visible] : {std::pair{0, false}, {3, false}, {4, true}, {2, false}, {9, true}}) {
        game().ReplaceCompletedLevels(completed);
        Run(1);
        EXPECT_EQ(button.gameObject().activeSelf(), visible) << completed;
    }
}

TEST_F(IdleWorldButtonsTest, TheOpenButtonNotifiesWhileABuildingIsAffordableOrAnAreaIsReady) {
    game().ReplaceCompletedLevels(3);
    IdleWorldOpenButton& button = MakeOpenButton();
    Run(1);
    ASSERT_TRUE(button.gameObject().activeSelf());
    EXPECT_FALSE(button.notifying());
    // The first building costs what the wallet now covers: a change of the coin balance alone refreshes it.
    ASSERT_TRUE(Building(0, 0, 0)->hasIdleCurrencyCosts());
    Give(Building(0, 0, 0)->idleCurrencyCosts().Value);
    EXPECT_TRUE(button.notifying());
    EXPECT_TRUE(pulse->Active());
    Building(0, 0, 0)->doIdleBuyStructureUpgrade(true);
    Run(3);
    // The purchase used up the whole balance, so no coins are left to keep the notification on,
    // and the later one must come from the area's readiness.
    EXPECT_EQ(Balance(), 0);
    EXPECT_FALSE(button.notifying());
    // Once the area has earned, its readiness alone brings the notification back.
    Advance(120);
    Run(2);
    ASSERT_TRUE(Area(0, 0)->isIdleAreaReadyToCollect());
    EXPECT_TRUE(button.notifying());
    EXPECT_TRUE(pulse->Active());
}

// Each case holds one condition, taps, releases it and taps again. The second tap shows that the
// held condition was what stopped the first. No frame runs between a hold and its tap, so
// RequestOpen has to read the state as it is at that moment.
TEST_F(IdleWorldButtonsTest, ATapAsksToOpenOnlyWhenNothingHoldsTheWorldShut) {
    IdleWorldOpenButton& button = MakeOpenButton();
    Run(1);
    struct Case {
        const char* what;
        std::function<void()> hold, release;
    };
    const Case cases[] = {
        {"level complete", [&] { game().isLevelComplete(true); }, [&] { game().isLevelComplete(false); }},
        {"level failed", [&] { game().isLevelFailed(true); }, [&] { game().isLevelFailed(false); }},
        {"a popup open", [&] { PopupStack().push_back(game().CreateEntity()); }, [&] { PopupStack().clear(); }},
        {"a blocker", [&] { game().idleOpenButtonBlockers().Value->insert(this); },
         [&] { game().idleOpenButtonBlockers().Value->clear(); }},
    };
    for (const Case& c : cases) {
        c.hold();
        button.RequestOpen();
        EXPECT_EQ(OpenRequests(), 0) << c.what;
        c.release();
        button.RequestOpen();
        EXPECT_EQ(OpenRequests(), 1) << c.what;
        // The request lasts one frame.
        Run(1);
        EXPECT_EQ(OpenRequests(), 0);
        // The accepted tap asked for the world to open, so it is closed again before the next
        // case, which would otherwise not start from a closed world.
        Request(false);
        Run(3);
    }
}

TEST_F(IdleWorldButtonsTest, BuyFocusesTheFirstAreaAndCloseDropsTheSelectionFirst) {
    OpenWorld();
    auto* buy = engine::GameObject::FindObjectOfType<IdleWorldBuyButton>();
    auto* close = engine::GameObject::FindObjectOfType<IdleWorldCloseButton>();
    ASSERT_NE(buy, nullptr);
    ASSERT_NE(close, nullptr);
    // A recognisable position for area 0-0, so the camera target checked below can be traced to
    // it. Selecting 1-0 first makes the buy tap change the selection instead of repeating it.
    Area(0, 0)->ReplacePosition3(engine::Vector3{6, 0, 2});
    game().ReplaceIdleAreaSelected(1, 0);
    buy->Tapped();
    EXPECT_EQ(game().idleAreaSelected().IslandIndex, 0);
    EXPECT_EQ(game().idleAreaSelected().AreaIndex, 0);
    // The selection changes within the tap, but the camera target is checked after frames have
    // run.
    Run(2);
    ASSERT_TRUE(game().hasIdleCameraTargetPosition());
    EXPECT_EQ(game().idleCameraTargetPosition().Value, (engine::Vector3{6, 0, 2}));

    close->Tapped();
    // Checked before the next frame: the tap itself must leave no selection or camera target
    // behind, with one close request waiting. The world closes, and the pause ends, in the frames
    // after it.
    EXPECT_FALSE(game().hasIdleAreaSelected());
    EXPECT_FALSE(game().hasIdleCameraTargetPosition());
    EXPECT_EQ(game().GetGroup(GameMatcher::IdleCloseWorld()).count(), 1);
    Run(3);
    EXPECT_FALSE(game().isIdleWorld());
    EXPECT_FALSE(contexts->gameState->isPause());
}

TEST_F(IdleWorldButtonsTest, TheBuyButtonsAttentionStopsFiveSecondsAfterItShows) {
    OpenWorld();
    auto* buy = engine::GameObject::FindObjectOfType<IdleWorldBuyButton>();
    ASSERT_NE(buy, nullptr);
    auto* animation = buy->gameObject().GetComponent<UiPulse>();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->Active());
    // OpenWorld has already run four frames, about 0.07 s, so even a button shown in the first of
    // them is at most 4.97 s into its time here. Another 0.2 s takes it past 5 s.
    RunSeconds(4.9f);
    EXPECT_TRUE(animation->Active());
    RunSeconds(0.2f);
    EXPECT_FALSE(animation->Active());
    // Shown again, it gets a fresh 5 s.
    buy->gameObject().SetActive(false);
    buy->gameObject().SetActive(true);
    EXPECT_TRUE(animation->Active());
    RunSeconds(3);
    EXPECT_TRUE(animation->Active());
}

}  // namespace
}  // namespace corvane::idle_test
