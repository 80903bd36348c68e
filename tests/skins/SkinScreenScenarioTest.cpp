/*
 * Drives the whole game by taps, from the play button to the skin screen, and checks that unlocks,
 * coins, selection and board colours agree. Progress is written to the preferences store before
 * StartGame; after that, game time passes only while frames are stepped, by Press, Wait or
 * StartGame. Results are read from the screen's cells, the wallet, the entities and the store. One
 * test also shuts the game down and starts it again over the same store, and others take the coins
 * away or close the screen while a random pick is running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/FrameHost.hpp"
#include "engine/Application.hpp"
#include "engine/GameObject.hpp"
#include "engine/input/KeyInput.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/world/MeshFilter.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "meta/skins/SkinScreenView.hpp"
#include "meta/skins/SkinSelectionViews.hpp"
#include "model/game/GameContext.hpp"
#include "playthrough/GameFixture.hpp"
#include "puzzle/skins/PlaceableSkinData.hpp"
#include "puzzle/views/CellView.hpp"
#include "services/backend/BackendService.hpp"
#include "services/time/ITimeProvider.hpp"
#include "services/time/TimeService.hpp"
#include "services/wallet/IBackendWallet.hpp"
#include "startup/ScriptedPresses.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/UiScreenPoint.hpp"

namespace corvane::playthrough {
namespace {

// The whole game over the shipped data, driven by taps at the centres of named objects.
class SkinScreenScenario : public GameFixture {
protected:
    // Waits until an active object of that name has stood still, then taps its centre; false when none came.
    bool Press(const std::string& name) {
        engine::Vector2 last{-1.0f, -1.0f};
        int still = 0;
        // The search is repeated after each step, since the object may appear, move or be replaced
        // meanwhile; 600 frames without a tap end it with false.
        for (int frame = 0; frame < 600; ++frame) {
            engine::FrameHost::Instance().Step();
            engine::GameObject* target = ScriptedPresses::Frontmost(name);
            const auto centre = target != nullptr ? UiScreenPoint::Centre(*target) : std::nullopt;
            if (!centre) {
                // A target that vanishes has to begin its still period again.
                still = 0;
                continue;
            }
            // Movement is measured from one frame to the next, and a shift of half a unit or more
            // restarts the count. Thirty still frames in a row are needed, so a button that is
            // sliding in is not tapped on its way.
            still = (*centre - last).magnitude() < 0.5f ? still + 1 : 0;
            last = *centre;
            if (still < 30) continue;
            UiScreenPoint::Tap(*centre);
            // One more frame lets the game handle the tap before the caller looks at its effect.
            engine::FrameHost::Instance().Step();
            return true;
        }
        return false;
    }

    void Wait(double seconds) {
        // The frame count is rounded down, so a wait shorter than one frame steps nothing.
        for (int i = 0; i < static_cast<int>(seconds / FrameSeconds); ++i) engine::FrameHost::Instance().Step();
    }

    SkinScreenView* Screen() {
        // Only active objects count, so a closed screen gives null, which the last test relies on.
        for (engine::GameObject* object : engine::GameObject::All())
            if (object->activeInHierarchy())
                if (auto* screen = object->GetComponent<SkinScreenView>()) return screen;
        return nullptr;
    }

    std::string Stored(const std::string& key) { return engine::PlayerPrefsStore::Instance().GetString(key); }

    IBackendWallet& Wallet() { return *BackendService::Instance().GetWallet(); }

    // The colours the board's blocks are drawn with.
    std::vector<engine::Color> BlockColours() {
        std::vector<engine::Color> colours;
        for (engine::GameObject* object : engine::GameObject::All()) {
            auto* cell = object->GetComponent<Qor::CellView>();
            // Cells that are inactive or hold no block are left out, so the list can be empty and
            // callers should check that first.
            if (cell == nullptr || !object->activeInHierarchy() || cell->block() == nullptr) continue;
            // The colour is read from the renderer's own property block, where the value set for
            // this one block is found.
            if (auto* renderer = cell->block()->GetComponent<engine::MeshRenderer>())
                colours.push_back(renderer->propertyBlock().GetColor("_BaseColor"));
        }
        return colours;
    }
};

TEST_F(SkinScreenScenario, CoinsBuyAndSelectSkinsThatTheBoardAndARestartKeep) {
    // Two won levels: the skin button shows from SkinUnlockLevel - 1.
    engine::PlayerPrefsStore::Instance().SetInt("Qor.CompletedLevels", 2);
    engine::PlayerPrefsStore::Instance().SetInt("Qor.HighestLevel", 2);
    StartGame();
    ASSERT_TRUE(Press("PlayButton")) << Joined(Exceptions());
    Wallet().AddCurrency("GC", 2000);
    ASSERT_TRUE(Press("SkinButton")) << Joined(Exceptions());
    SkinScreenView* screen = Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->pageCount(), 2);

    // The random coin unlock: the price first, then the skin (the locked coin skin of the lowest order).
    ASSERT_NE(screen->Button("UnlockRandomMoneyButton"), nullptr);
    EXPECT_TRUE(screen->Button("UnlockRandomMoneyButton")->IsInteractable);
    ASSERT_TRUE(Press("UnlockRandomMoneyButton"));
    EXPECT_TRUE(screen->unlocking()) << "the random pick runs";
    // Long enough for the random pick to end; the price is taken and the skin unlocked only then.
    Wait(3.5);
    EXPECT_EQ(Wallet().GetBalance("GC"), 2000 - 250);
    EXPECT_NE(Stored("Qor.Skin.Unlocked").find("Placeable.Candy"), std::string::npos) << Stored("Qor.Skin.Unlocked");
    EXPECT_EQ(Stored("Qor.Skin.Selected.Placeable"), "Placeable.Candy");

    // A Buy cell takes its price.
    ASSERT_TRUE(Press("Skin.Placeable.Royal"));
    // A Buy cell has no random pick to wait for, so a few frames are enough. The balance goes from
    // 1750 to 250.
    Wait(0.2);
    EXPECT_EQ(Wallet().GetBalance("GC"), 2000 - 250 - 1500);
    EXPECT_EQ(Stored("Qor.Skin.Selected.Placeable"), "Placeable.Royal");
    // A tap on an owned skin selects it.
    ASSERT_TRUE(Press("Skin.Placeable.Candy"));
    Wait(0.2);
    // A tap marks the selection as Manual, which tells it apart from one made by an unlock or
    // restored at start.
    EXPECT_EQ(Contexts::sharedInstance().game->GetEntityWithSkinSelected("Placeable")->skinSelected().Method, "Manual");

    ASSERT_TRUE(Press("BackButton"));
    Wait(1.0);
    const auto colours = BlockColours();
    // With no blocks on the board the loop below would pass without checking a thing.
    ASSERT_FALSE(colours.empty());
    // The record belongs to the entity, so this pointer is good only until the shutdown further
    // down.
    const auto* candy = dynamic_cast<const Qor::PlaceableSkinData*>(
        Contexts::sharedInstance().game->GetEntityWithSkinId("Placeable.Candy")->skinData().Value.get());
    for (const engine::Color& colour : colours) {
        // A block may have any one of the skin's colours, matched within 0.001 on red, green and
        // blue; alpha is not compared.
        const bool ofCandy = std::any_of(candy->Colors.begin(), candy->Colors.end(), [&](const engine::Color& c) {
            return std::fabs(c.r - colour.r) < 1e-3f && std::fabs(c.g - colour.g) < 1e-3f &&
                   std::fabs(c.b - colour.b) < 1e-3f;
        });
        EXPECT_TRUE(ofCandy) << colour.r << " " << colour.g << " " << colour.b;
    }
    // Closing reported the final choice once.
    EXPECT_EQ(Stored("Qor.Skin.PreviousSelected.Placeable"), "Placeable.Candy");
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());

    // A restart over the same store keeps the unlocks and the selection.
    engine::FrameHost::Instance().Shutdown();
    // The order matters: the game stops first, then the store instance and the other static state
    // are dropped, and only then are the paths and the stepped clock set again. The store is
    // pointed at the same prefs.db, which is how the unlocks survive. Pointers taken before the
    // shutdown must not be used after it.
    engine::PlayerPrefsStore::ResetInstance();
    engine::StaticReset::RunAll();
    engine::PlayerPrefsStore::SetPath(folder / "prefs.db");
    engine::Application::SetDataPath(DataFolder());
    engine::FrameHost::Instance().SetClock(engine::FrameHost::Clock::Stepped);
    engine::FrameHost::Instance().SetStepSeconds(FrameSeconds);
    StartGame();
    ASSERT_TRUE(Press("PlayButton")) << Joined(Exceptions());
    GameContext& game = *Contexts::sharedInstance().game;
    EXPECT_EQ(game.GetEntityWithSkinSelected("Placeable")->skinSelected().Id, "Placeable.Candy");
    // The skin comes back from the store, but the method does not: it reads Startup although the
    // last choice was Manual.
    EXPECT_EQ(game.GetEntityWithSkinSelected("Placeable")->skinSelected().Method, "Startup");
    for (const char* id : {"Placeable.Candy", "Placeable.Royal"})
        EXPECT_TRUE(game.GetEntityWithSkinId(id)->isSkinUnlocked()) << id;
}

// UTC the test moves.
class FixedClock : public ITimeProvider {
public:
    // Local time and UTC are the same here, so the machine's time zone cannot change a countdown.
    engine::DateTime Now() const override { return utc; }
    engine::DateTime UtcNow() const override { return utc; }
    float DeltaTime() const override { return 0.0f; }
    float TimeScale() const override { return 1.0f; }
    void SetTimeScale(float) override {}
    engine::DateTime utc{2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
};

TEST_F(SkinScreenScenario, TheTimeAndOutsideLinkCellsUnlockTheirWay) {
    auto clock = std::make_shared<FixedClock>();
    // The clock is installed before StartGame and moves only when the test assigns utc; frames
    // stepped by Wait leave it alone.
    TimeService::SetInstance(std::make_shared<TimeService>(clock));
    engine::PlayerPrefsStore& store = engine::PlayerPrefsStore::Instance();
    store.SetInt("Qor.CompletedLevels", 2);
    // The unlock moment is stored as ticks in text form, 90 seconds ahead of the clock, which the
    // cell shows as 1m 30s.
    store.SetString("Qor.Skin.UnlockTime.Placeable.Night", std::to_string(clock->utc.AddSeconds(90).Ticks()));
    StartGame();
    ASSERT_TRUE(Press("PlayButton"));
    ASSERT_TRUE(Press("SkinButton"));
    SkinScreenView* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Cell("Placeable.Night")->LabelText(), "1m 30s");
    // 90 - 31 leaves 59 seconds, so the minutes disappear from the label.
    clock->utc = clock->utc.AddSeconds(31);
    Wait(0.1);
    EXPECT_EQ(screen->Cell("Placeable.Night")->LabelText(), "59s");
    // 31 + 59 = 90 brings the clock exactly to the stored moment, which already counts as reached.
    clock->utc = clock->utc.AddSeconds(59);
    Wait(0.1);
    EXPECT_FALSE(screen->Cell("Placeable.Night")->LockShown()) << "unlocked at its moment";

    // The outside link opens at once; the skin unlocks half a second later.
    auto* instagram = dynamic_cast<SkinSelectionInstagramUnlockView*>(screen->Cell("Placeable.Neon"));
    ASSERT_NE(instagram, nullptr);
    const std::size_t opened = engine::Application::OpenedURLs().size();
    instagram->OnClicked();
    // No frame is stepped between the click and this check, so the link must open within the click
    // itself.
    EXPECT_EQ(engine::Application::OpenedURLs().size(), opened + 1);
    GameEntity* neon = Contexts::sharedInstance().game->GetEntityWithSkinId("Placeable.Neon");
    // The first check comes 0.3 seconds after the click and the second at 0.7, on either side of
    // the half second. The test clock stands still meanwhile, so the delay runs on frame time.
    Wait(0.3);
    EXPECT_FALSE(neon->isSkinUnlocked());
    Wait(0.4);
    EXPECT_TRUE(neon->isSkinUnlocked());
    EXPECT_EQ(Contexts::sharedInstance().game->GetEntityWithSkinSelected("Placeable")->skinSelected().Id,
              "Placeable.Neon");
    // It sits once, right after the first level cell.
    int neonCells = 0;
    // The cells are counted instead of looked up by id, because a lookup would not show a second
    // one.
    for (const auto& [id, cell] : screen->Cells(0)) neonCells += id == "Placeable.Neon" ? 1 : 0;
    EXPECT_EQ(neonCells, 1);
}

TEST_F(SkinScreenScenario, ARandomCoinUnlockTakesThePriceAtTheEndOrUnlocksNothing) {
    engine::PlayerPrefsStore& store = engine::PlayerPrefsStore::Instance();
    store.SetInt("Qor.CompletedLevels", 2);
    StartGame();
    ASSERT_TRUE(Press("PlayButton"));
    Wallet().AddCurrency("GC", 300);
    ASSERT_TRUE(Press("SkinButton"));
    SkinScreenView* screen = Screen();
    ASSERT_NE(screen, nullptr);

    // The coins are gone when the animation ends: the take fails, nothing unlocks, input comes back.
    ASSERT_TRUE(Press("UnlockRandomMoneyButton"));
    ASSERT_TRUE(screen->unlocking());
    // Taking all 300 coins succeeds only if the running pick has not yet charged its price. It
    // leaves nothing for the charge at the end.
    ASSERT_TRUE(Wallet().TryTakeCurrency("GC", 300));
    Wait(3.5);
    GameContext& game = *Contexts::sharedInstance().game;
    for (const char* id : {"Placeable.Candy", "Placeable.Ocean", "Placeable.Autumn"})
        EXPECT_FALSE(game.GetEntityWithSkinId(id)->isSkinUnlocked()) << id;
    EXPECT_EQ(game.GetEntityWithSkinSelected("Placeable")->skinSelected().Id, "Placeable.Classic");
    // The pick must hand input back after a failed take too, or the player would be stuck on the
    // screen.
    EXPECT_TRUE(engine::CanvasGroup::IsInteractableInHierarchy(screen->gameObject()));

    // With one locked coin skin left the pick completes at once.
    game.GetEntityWithSkinId("Placeable.Candy")->isSkinUnlocked(true);
    game.GetEntityWithSkinId("Placeable.Ocean")->isSkinUnlocked(true);
    Wallet().AddCurrency("GC", 1000);
    // The price follows the number of owned coin skins, so it needs a few frames to settle before
    // it is read.
    Wait(0.1);
    screen->CheckButtonState();
    // Read before the unlock, because one more owned skin can raise it.
    const int32_t price = game.GetEntityWithSkinCost("Placeable")->skinCost().Value;
    screen->UnlockRandomSkin(SkinUnlockType::Money);
    // A tenth of a second is far less than the 3.5 allowed for an animated pick, so this passes
    // only if the pick is skipped.
    Wait(0.1);
    EXPECT_TRUE(game.GetEntityWithSkinId("Placeable.Autumn")->isSkinUnlocked());
    EXPECT_EQ(Wallet().GetBalance("GC"), 1000 - price);
    EXPECT_EQ(game.GetEntityWithSkinSelected("Placeable")->skinSelected().Id, "Placeable.Autumn");
}

TEST_F(SkinScreenScenario, ClosingTheScreenDuringTheRandomPickUnlocksNothing) {
    engine::PlayerPrefsStore::Instance().SetInt("Qor.CompletedLevels", 2);
    StartGame();
    ASSERT_TRUE(Press("PlayButton"));
    Wallet().AddCurrency("GC", 1000);
    ASSERT_TRUE(Press("SkinButton"));
    ASSERT_TRUE(Press("UnlockRandomMoneyButton"));
    // Half a second in, the pick is still running when the back key arrives.
    Wait(0.5);
    engine::KeyInput::InjectKeyDown(engine::KeyInput::Key::Escape);
    // Waits past the point where the pick would have ended, so that a late charge or unlock would
    // show up in the checks.
    Wait(4.0);
    EXPECT_EQ(Screen(), nullptr) << "the back key closed the screen";
    EXPECT_EQ(Wallet().GetBalance("GC"), 1000);
    // Candy is the locked coin skin with the lowest order, the one a completed pick would have
    // unlocked.
    EXPECT_EQ(Stored("Qor.Skin.Unlocked").find("Placeable.Candy"), std::string::npos);
}

}  // namespace
}  // namespace corvane::playthrough
