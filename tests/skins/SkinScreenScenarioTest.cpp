#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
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
        for (int frame = 0; frame < 600; ++frame) {
            engine::FrameHost::Instance().Step();
            engine::GameObject* target = ScriptedPresses::Frontmost(name);
            const auto centre = target != nullptr ? UiScreenPoint::Centre(*target) : std::nullopt;
            if (!centre) {
                still = 0;
                continue;
            }
            still = (*centre - last).magnitude() < 0.5f ? still + 1 : 0;
            last = *centre;
            if (still < 30) continue;
            UiScreenPoint::Tap(*centre);
            engine::FrameHost::Instance().Step();
            return true;
        }
        return false;
    }

    void Wait(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FrameSeconds); ++i) engine::FrameHost::Instance().Step();
    }

    SkinScreenView* Screen() {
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
            if (cell == nullptr || !object->activeInHierarchy() || cell->block() == nullptr) continue;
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
    Wait(3.5);
    EXPECT_EQ(Wallet().GetBalance("GC"), 2000 - 250);
    EXPECT_NE(Stored("Qor.Skin.Unlocked").find("Placeable.Candy"), std::string::npos) << Stored("Qor.Skin.Unlocked");
    EXPECT_EQ(Stored("Qor.Skin.Selected.Placeable"), "Placeable.Candy");

    // A Buy cell takes its price.
    ASSERT_TRUE(Press("Skin.Placeable.Royal"));
    Wait(0.2);
    EXPECT_EQ(Wallet().GetBalance("GC"), 2000 - 250 - 1500);
    EXPECT_EQ(Stored("Qor.Skin.Selected.Placeable"), "Placeable.Royal");
    // A tap on an owned skin selects it.
    ASSERT_TRUE(Press("Skin.Placeable.Candy"));
    Wait(0.2);
    EXPECT_EQ(Contexts::sharedInstance().game->GetEntityWithSkinSelected("Placeable")->skinSelected().Method, "Manual");

    ASSERT_TRUE(Press("BackButton"));
    Wait(1.0);
    const auto colours = BlockColours();
    ASSERT_FALSE(colours.empty());
    const auto* candy = dynamic_cast<const Qor::PlaceableSkinData*>(
        Contexts::sharedInstance().game->GetEntityWithSkinId("Placeable.Candy")->skinData().Value.get());
    for (const engine::Color& colour : colours) {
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
    EXPECT_EQ(game.GetEntityWithSkinSelected("Placeable")->skinSelected().Method, "Startup");
    for (const char* id : {"Placeable.Candy", "Placeable.Royal"})
        EXPECT_TRUE(game.GetEntityWithSkinId(id)->isSkinUnlocked()) << id;
}

}  // namespace
}  // namespace corvane::playthrough
