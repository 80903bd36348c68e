/*
 * Checks the rules of the skin feature on entities, settings and recorded tracking events, with no
 * skin screen involved. A test fills the catalogue and the settings, calls Run to start the
 * feature over them, changes components as the game would, and calls Frame so that the systems
 * react before it looks at the result. Catalogue records and costs therefore have to be in place
 * before Run. The last test works on the settings alone and feeds them remote values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkinFixture.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/config/RemoteConfigValueMap.hpp"

namespace corvane::skintest {
namespace {

using Way = SkinUnlockType;

// Call it only after Run and for a type that has a cost, since the entity found is used without a
// null check.
int32_t Price(GameContext& game, const std::string& type) { return game.GetEntityWithSkinCost(type)->skinCost().Value; }

TEST_F(SkinTest, TheRandomCoinPriceFollowsTheOwnedCoinSkins) {
    struct Case {
        const char* name;
        std::vector<int32_t> specific;
        int owned;  // unlocked `Money` skins of the type
        int32_t price;
    };
    // Without specific costs the price is base + (owned - 1) * step: none owned gives 500 - 250 =
    // 250, three owned give 500 + 2 * 250 = 1000. With specific costs, owned - 1 is the index,
    // held within the list: none owned takes the first, two owned take index 1 (200), and five
    // owned stop at the last (300).
    const std::vector<Case> cases = {
        {"none owned: one step below the base", {}, 0, 250},
        {"one owned: the base", {}, 1, 500},
        {"two owned", {}, 2, 750},
        {"three owned", {}, 3, 1000},
        {"specific costs, five owned: the last", {100, 200, 300}, 5, 300},
        {"specific costs, none owned: the first", {100, 200, 300}, 0, 100},
        {"specific costs, two owned", {100, 200, 300}, 2, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh world and an empty catalogue, or skins from the case before
        // would be counted too. The framework's own TearDown then pairs with the last SetUp.
        TearDown();
        SetUp();
        // SetUp does not reset the settings, so the empty list has to be passed as well.
        settings.SetCosts(500, 250, c.specific);
        // The first c.owned of the five coin skins are unlocked by default.
        for (int i = 0; i < 5; ++i) catalogue.Add("Placeable", "m" + std::to_string(i), Way::Money, i, i < c.owned);
        // Owned skins of other ways or types do not count.
        catalogue.Add("Placeable", "buy", Way::Buy, 10, true);
        // If this skin or the bought one counted, every price that still depends on the count
        // would come out too high.
        catalogue.Add("Environment", "e", Way::Money, 0, true);
        Run();
        EXPECT_EQ(Price(Game(), "Placeable"), c.price);
    }
}

TEST_F(SkinTest, ACoinUnlockReportsThePricePaid) {
    settings.SetCosts(500, 250);
    catalogue.Add("Placeable", "m0", Way::Money, 0, true);
    catalogue.Add("Placeable", "m1", Way::Money, 1, true);
    catalogue.Add("Placeable", "m2", Way::Money, 2);
    // For a Buy skin the unlock order doubles as the price, here 1200.
    catalogue.Add("Placeable", "b", Way::Buy, 1200);
    Run();
    Frame();
    ASSERT_EQ(Price(Game(), "Placeable"), 750);
    // Both unlocks fall in the same frame. The coin skin is the third owned and lifts the price
    // from 750 to 1000, yet its event must carry the 750 that applied before; the Buy skin does
    // not move the price.
    Skin("m2")->isSkinUnlocked(true);
    Skin("b")->isSkinUnlocked(true);
    Frame();
    EXPECT_EQ(Price(Game(), "Placeable"), 1000);
    const auto events = proxy->Named("skin_unlocked");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Find("cost")->LongValue(), 750);
    EXPECT_EQ(events[0].Find("method")->StringValue(), "random");
    EXPECT_EQ(events[0].Find("purchase_type")->StringValue(), "Money");
    EXPECT_EQ(events[1].Find("cost")->LongValue(), 1200) << "a bought skin costs its unlock order";
    EXPECT_EQ(events[1].Find("method")->StringValue(), "specific");
}

TEST_F(SkinTest, ALevelSkinUnlocksWhenALevelIsSetAfterTheCountReachesItsOrder) {
    catalogue.Add("Placeable", "def", Way::Money, 0, true);
    catalogue.Add("Placeable", "l10", Way::Level, 10);
    Run();
    // Nine is one short of the order, so even a newly set level leaves the skin locked.
    Game().ReplaceCompletedLevels(9);
    Game().ReplaceCurrentLevel(9);
    Frame();
    EXPECT_FALSE(Skin("l10")->isSkinUnlocked());
    Game().ReplaceCompletedLevels(10);
    Frame();
    EXPECT_FALSE(Skin("l10")->isSkinUnlocked()) << "only a new level unlocks";
    // Setting the level is the trigger, while the completed count is what is compared with the
    // order: 10 reaches 10.
    Game().ReplaceCurrentLevel(10);
    Frame();
    EXPECT_TRUE(Skin("l10")->isSkinUnlocked());
}

TEST_F(SkinTest, TheUnseenMarkerFollowsUnlockedAndSeenCounts) {
    for (int i = 0; i < 3; ++i) catalogue.Add("Placeable", "s" + std::to_string(i), Way::Money, i, true);
    catalogue.Add("Placeable", "new", Way::Money, 5);
    Run();
    Frame();
    // Skins open by default raise no marker, though none was marked as seen by the test.
    EXPECT_EQ(Game().GetEntityWithUnseenThemes("Placeable"), nullptr);
    Skin("new")->isSkinUnlocked(true);
    Frame();
    EXPECT_NE(Game().GetEntityWithUnseenThemes("Placeable"), nullptr);
    Skin("new")->isSkinSeen(true);
    Frame();
    EXPECT_EQ(Game().GetEntityWithUnseenThemes("Placeable"), nullptr);
}

TEST_F(SkinTest, OneSelectionEventPerChangedTypeWhenTheScreenCloses) {
    catalogue.Add("Placeable", "def", Way::Money, 0, true);
    catalogue.Add("Placeable", "x", Way::Money, 1, true);
    catalogue.Add("Placeable", "y", Way::Money, 2, true);
    Run();
    Frame();
    GameEntity* selection = Game().GetEntityWithSkinSelected("Placeable");
    // Two changes are made while the screen is open, and only the last, y, may be reported.
    selection->ReplaceSkinSelected("Placeable", "x", "Manual");
    Frame();
    selection->ReplaceSkinSelected("Placeable", "y", "Manual");
    Frame();
    EXPECT_TRUE(proxy->Named("skin_selected").empty()) << "nothing is sent before the screen closes";
    // An entity with this flag stands for the closing of the screen; the feature consumes it, as
    // the empty group below shows.
    Game().CreateEntity()->isSkinChangedTrackRequest(true);
    Frame();
    auto events = proxy->Named("skin_selected");
    ASSERT_EQ(events.size(), 1u);
    const std::vector<std::string> names = events[0].Names();
    // Only the first four parameters are compared, in order, so further ones may follow them.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"id", "skin_type", "skinId", "method"}));
    EXPECT_EQ(events[0].At(0).StringValue(), "Placeable_y");
    EXPECT_EQ(events[0].At(3).StringValue(), "Manual");
    Frame();
    EXPECT_EQ(Stored("PreviousSelected.Placeable"), "y") << "the reported selection is kept";
    EXPECT_TRUE(Game().GetGroup(GameMatcher::SkinChangedTrackRequest()).GetEntities().empty());

    // The selection still equals the stored previous one, so the total stays at the one event from
    // before.
    Game().CreateEntity()->isSkinChangedTrackRequest(true);
    Frame();
    EXPECT_EQ(proxy->Named("skin_selected").size(), 1u) << "closing without a change sends nothing";
}

TEST_F(SkinTest, TheUnlockedSkinsCountSuppliesTheLifetimeValueRequest) {
    catalogue.Add("Placeable", "def", Way::Money, 0, true);
    catalogue.Add("Environment", "e", Way::Money, 0, true);
    catalogue.Add("Environment", "f", Way::Money, 1);
    Run();
    // The count runs across types: def and e are unlocked and f is not, which makes 2. The -1
    // cannot be mistaken for a real count.
    EXPECT_EQ(LtvService::Instance().RetrieveValue<int32_t>(LtvParam::SkinsUnlocked, -1), 2);
}

}  // namespace
}  // namespace corvane::skintest

namespace corvane::skintest {
namespace {

TEST_F(SkinTest, TheSettingsReadEachRemoteKeyOnItsOwn) {
    auto values = std::make_shared<RemoteConfigValueMap>();
    const auto set = [&](const char* key, const char* value) {
        (*values)[key] = sdk::ConfigValue(value, sdk::ValueSource::RemoteValue);
    };
    set("Skin_AdReward", "75");
    set("Skin_BaseThemeCost", "600");
    set("Skin_ThemeCostIncrease", "300");
    set("Skin_SkinUnlockLevel", "4");
    set("Skin_SkinUnlockOrder", "b,a");
    set("Skin_ProgressionSkinsEnabled", "false");
    set("Skin_MinLevelForProgressSkin", "8");
    set("Skin_MinProgress", "lots");  // unreadable
    set("Skin_MaxProgress", "40");
    // "Skin_ChestLevelStart" is missing
    set("Skin_ChestLevelInterval", "6");
    set("Skin_ChestMinCurrency", "20");
    set("Skin_ChestMaxCurrency", "90");
    C().config->ReplaceRemoteConfigValues(values);
    engine::Console::ClearCaptured();
    // The values held before the update are remembered, because an unreadable or missing key must
    // leave its setting as it was, whatever the default is.
    const int32_t minProgress = settings.MinProgress();
    const int32_t chestStart = settings.ChestLevelStart();
    settings.Update();

    EXPECT_EQ(settings.AdReward(), 75);
    EXPECT_EQ(settings.BaseThemeCost(), 600);
    EXPECT_EQ(settings.ThemeCostIncrease(), 300);
    EXPECT_EQ(settings.SkinUnlockLevel(), 4);
    EXPECT_EQ(settings.SkinUnlockOrder(), "b,a");
    EXPECT_FALSE(settings.ProgressionSkinsEnabled());
    EXPECT_EQ(settings.MinLevelForProgressSkin(), 8);
    EXPECT_EQ(settings.MinProgress(), minProgress);
    EXPECT_EQ(settings.MaxProgress(), 40);
    EXPECT_EQ(settings.ChestLevelStart(), chestStart);
    EXPECT_EQ(settings.ChestLevelInterval(), 6);
    EXPECT_EQ(settings.ChestMinCurrency(), 20);
    EXPECT_EQ(settings.ChestMaxCurrency(), 90);
    const std::string tail =
        " could not be loaded from Firebase. Did you update RemoteConfig in the Firebase dashboard?";
    // The whole list is compared, so the eleven readable keys must log nothing. The messages name
    // the setting, such as minProgress, and not the remote key.
    EXPECT_EQ(engine::Console::Captured(engine::LogChannel::Error),
              (std::vector<std::string>{"minProgress" + tail, "chestLevelStart" + tail}));
}

}  // namespace
}  // namespace corvane::skintest
