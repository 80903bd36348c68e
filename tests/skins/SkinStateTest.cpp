/*
 * Adds skins to a hand-made catalogue, runs the skin systems over it and checks entity flags,
 * selections, reported events and stored text. Catalogue entries, settings and old stored values
 * go in before Run, because the start-up resolves unlock orders, default unlocks and selections
 * from them. Frame then lets the running systems react to a moved clock or a changed entity.
 * RestartSkins starts the skins again over the same store, which shows what is persisted and what
 * lived only in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkinFixture.hpp"
#include "engine/PlayerPrefsStore.hpp"

namespace corvane::skintest {
namespace {

using Way = SkinUnlockType;

// Keeps the order of the given skins, so a comparison checks the sorting as well as the
// membership. The pointers are dereferenced unchecked, so the list must hold no null.
std::vector<std::string> Ids(const SkinService::Skins& skins) {
    std::vector<std::string> ids;
    for (const SkinData* skin : skins) ids.push_back(skin->Id);
    return ids;
}

TEST_F(SkinTest, TheRemoteUnlockOrderMatchesIdsExactlyAsWritten) {
    struct Case {
        const char* order;
        // An id's place in the list, counted from 0, replaces its catalogue order: with "b,a", b
        // drops from 9 to 0 and a from 7 to 1.
        int32_t a, b;  // the resolved unlock orders
    };
    const std::vector<Case> cases = {
        {"b,a", 1, 0},
        {"b, a", 7, 0},  // " a" is another id: a keeps its catalogue order
        {"", 7, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        // The order list is read once per process, so a new case needs a rebuilt fixture to see
        // its own list and an empty catalogue. TearDown comes first because the test framework has
        // already called SetUp; its own TearDown after the body matches the last SetUp here.
        TearDown();
        SetUp();
        catalogue.Add("Placeable", "def", Way::Money, 0, true);
        catalogue.Add("Placeable", "a", Way::Level, 7);
        catalogue.Add("Placeable", "b", Way::Buy, 9);
        settings.SetSkinUnlockOrder(c.order);
        Run();
        EXPECT_EQ(Skin("a")->skinUnlockOrder().Value, c.a);
        EXPECT_EQ(Skin("b")->skinUnlockOrder().Value, c.b);
        EXPECT_EQ(Skin("a")->skinData().Value->UnlockOrder, c.a) << "the record takes the resolved order";
    }
}

TEST_F(SkinTest, TheUnlockOrderListIsReadOncePerProcess) {
    settings.SetSkinUnlockOrder("x,y");
    EXPECT_EQ(SkinService::GetSkinUnlockOrder("y"), 1);
    settings.SetSkinUnlockOrder("y");
    EXPECT_EQ(SkinService::GetSkinUnlockOrder("y"), 1) << "a later remote value waits for the next start";
    // Drops the list that was read, so the next lookup reads the current setting "y" and finds y
    // at 0 instead of 1.
    SkinService::StaticReload();
    EXPECT_EQ(SkinService::GetSkinUnlockOrder("y"), 0);
}

TEST_F(SkinTest, LockedSkinsByIdsKeepOnlyLockedSkinsOfTheWayInUnlockOrder) {
    catalogue.Add("Placeable", "def", Way::Money, 0, true);
    catalogue.Add("Placeable", "m3", Way::Money, 3);
    catalogue.Add("Placeable", "m1", Way::Money, 1);
    catalogue.Add("Placeable", "owned", Way::Money, 2);
    catalogue.Add("Placeable", "level", Way::Level, 0);
    Run();
    // Unlocked by hand after the start, so that the id has the right way and is left out only for
    // being unlocked.
    Skin("owned")->isSkinUnlocked(true);
    // Only m3 and m1 pass: ghost is not in the catalogue, level has another way, and owned and def
    // are unlocked. The ids are asked for with m3 first, yet m1 leads because its unlock order 1
    // is below 3.
    EXPECT_EQ(Ids(SkinService::GetLockedSkins({"m3", "ghost", "level", "owned", "m1", "def"}, Way::Money)),
              (std::vector<std::string>{"m1", "m3"}));
    EXPECT_EQ(Ids(SkinService::GetLockedSkins(Way::Money)), (std::vector<std::string>{"m1", "m3"}));
}

TEST_F(SkinTest, StoredListsSplitAtCommasKeepingEmptyEntries) {
    EXPECT_EQ(SkinService::ReadList(""), (std::vector<std::string>{""}));
    // Entries are trimmed after the split, so " a" and "b " lose their spaces, while the text
    // before the first comma and after the last one still counts as an entry. Trimming is also
    // what lets the ", " written by WriteList read back unchanged.
    EXPECT_EQ(SkinService::ReadList(", a,b ,"), (std::vector<std::string>{"", "a", "b", ""}));
    EXPECT_EQ(SkinService::WriteList({"a", "b"}), "a, b");
}

TEST_F(SkinTest, AFreshInstallSelectsTheDefaultsAndStartsTheTimeSkinsClocks) {
    catalogue.Add("Placeable", "def", Way::Money, 0, true);
    catalogue.Add("Placeable", "m1", Way::Money, 1);
    catalogue.Add("Placeable", "t90", Way::Time, 90);
    catalogue.Add("Environment", "plain", Way::Money, 0, true);
    // Taken before Run, because the unlock moment of t90 is counted from the time of the start.
    const engine::DateTime start = clock->utc;
    Run();
    Frame();

    EXPECT_TRUE(Skin("def")->isSkinUnlocked());
    EXPECT_TRUE(Skin("def")->isSkinSeen());
    EXPECT_FALSE(Skin("m1")->isSkinUnlocked());
    EXPECT_EQ(Selected("Placeable").Id, "def");
    EXPECT_EQ(Selected("Placeable").Method, "Startup");
    EXPECT_EQ(Selected("Environment").Id, "plain");
    // A missing list reads as one empty entry, which stays in front (it matches no skin).
    EXPECT_EQ(Stored("Unlocked"), ", def, plain");
    EXPECT_EQ(Stored("Seen"), ", def, plain");
    EXPECT_EQ(Stored("Selected.Placeable"), "def");
    EXPECT_EQ(Stored("Selected.Environment"), "plain");
    // What is stored is the moment of the unlock in ticks, not the seconds left, so nothing has to
    // be updated while time passes.
    EXPECT_EQ(Stored("UnlockTime.t90"), std::to_string(start.AddSeconds(90).Ticks()));
    EXPECT_EQ(Game().skinProgress().Value, 0);
    EXPECT_TRUE(proxy->Named("skin_unlocked").empty()) << "the first frame's unlocks are not reported";

    // One second before and exactly at the moment: the skin is still locked at 89 s and unlocks at
    // 90 s, so the limit itself counts as reached.
    clock->utc = start.AddSeconds(89);
    Frame();
    EXPECT_FALSE(Skin("t90")->isSkinUnlocked());
    clock->utc = start.AddSeconds(90);
    Frame();
    EXPECT_TRUE(Skin("t90")->isSkinUnlocked());
    const auto unlocked = proxy->Named("skin_unlocked");
    ASSERT_EQ(unlocked.size(), 1u);
    const std::vector<std::string> names = unlocked[0].Names();
    // Compares the first eight names only, so further parameters may follow them. The At indexes
    // below rely on this order: 3 is purchase_type and 4 is unlock_value, here the skin's 90
    // seconds.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 8),
              (std::vector<std::string>{"id", "skin_type", "skinId", "purchase_type", "unlock_value", "method",
                                        "balance", "cost"}));
    EXPECT_EQ(unlocked[0].At(0).StringValue(), "Placeable_t90");
    EXPECT_EQ(unlocked[0].At(3).StringValue(), "Time");
    EXPECT_EQ(unlocked[0].At(4).LongValue(), 90);
    EXPECT_EQ(unlocked[0].At(5).StringValue(), "specific");
    // After one more frame the list must still hold t90 just once, at its end.
    Frame();
    EXPECT_EQ(Stored("Unlocked"), ", def, plain, t90");
}

TEST_F(SkinTest, ATimeSkinKeepsItsFirstStartMomentAcrossRestarts) {
    catalogue.Add("Placeable", "def", Way::Money, 0, true);
    catalogue.Add("Placeable", "t60", Way::Time, 60);
    const engine::DateTime start = clock->utc;
    Run();
    Frame();
    clock->utc = start.AddSeconds(40);
    // If the restart set the moment anew, the skin would unlock at 40 + 60 = 100 s and the check
    // at 60 s would fail.
    RestartSkins();
    Frame();
    EXPECT_FALSE(Skin("t60")->isSkinUnlocked());
    clock->utc = start.AddSeconds(60);
    Frame();
    EXPECT_TRUE(Skin("t60")->isSkinUnlocked()) << "60 s after the first start, not after the restart";
}

TEST_F(SkinTest, AnUnreadableUnlockTimeUnlocksAtOnce) {
    catalogue.Add("Placeable", "def", Way::Money, 0, true);
    catalogue.Add("Placeable", "t60", Way::Time, 60);
    // Text that is no tick count is treated as a moment already reached: the clock never moves in
    // this test, yet the skin is unlocked after the first frame.
    userData->SetString("Qor.Skin.UnlockTime.t60", "soon", true);
    Run();
    Frame();
    EXPECT_TRUE(Skin("t60")->isSkinUnlocked());
}

TEST_F(SkinTest, TheMigrationJoinsOldListsAndMovesOldKeys) {
    catalogue.Add("Placeable", "def", Way::Money, 0, true);
    for (const char* id : {"a", "b", "c"}) catalogue.Add("Placeable", id, Way::Money, 1);
    engine::PlayerPrefsStore& store = engine::PlayerPrefsStore::Instance();
    // Written straight to the preferences store before Run, under both the old "Game." and the
    // newer "Qor." names. The lists are joined with the old entries first and duplicates dropped:
    // "a, b" and "b, c" give "a, b, c", and the default skin is then appended.
    store.SetString("Game.Skin.Unlocked", "a, b");
    store.SetString("Qor.Skin.Unlocked", "b, c");
    store.SetInt("Game.Skin.Progress", 40);
    store.SetInt("Qor.Skin.Progress", 25);
    store.SetString("Game.Skin.Selected.Placeable", "b");
    Run();
    Frame();
    EXPECT_FALSE(store.HasKey("Game.Skin.Unlocked"));
    EXPECT_FALSE(store.HasKey("Game.Skin.Progress"));
    EXPECT_FALSE(store.HasKey("Game.Skin.Selected.Placeable"));
    EXPECT_EQ(Stored("Unlocked"), "a, b, c, def");
    for (const char* id : {"a", "b", "c"}) EXPECT_TRUE(Skin(id)->isSkinUnlocked()) << id;
    EXPECT_EQ(Game().skinProgress().Value, 40) << "the fuller bar wins";
    EXPECT_EQ(Selected("Placeable").Id, "b");
}

TEST_F(SkinTest, AStartUpSelectionFallsBackToAnUnlockedSkinOfItsType) {
    // Stands first in the catalogue so that the fallback cannot pass by simply taking the first
    // skin of the type.
    catalogue.Add("Placeable", "locked", Way::Money, 1);
    catalogue.Add("Placeable", "def", Way::Money, 0, true);
    catalogue.Add("Placeable", "off", Way::Disabled, 0, true);
    catalogue.Add("Environment", "first", Way::Money, 1);
    catalogue.Add("Environment", "second", Way::Buy, 100);
    userData->SetString("Qor.Skin.Selected.Placeable", "off", true);
    Run();
    EXPECT_EQ(Selected("Placeable").Id, "def") << "a disabled skin is never restored";
    // A type without any unlocked skin still gets a look: its first skin, with an error.
    EXPECT_EQ(Selected("Environment").Id, "first");
    const auto errors = engine::Console::Captured(engine::LogChannel::Error);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("Environment") != std::string::npos; }));
}

TEST_F(SkinTest, SwitchedOffProgressSkinsGetNoEntityAndTheirStoredIdsStay) {
    catalogue.Add("Placeable", "def", Way::Money, 0, true);
    catalogue.Add("Placeable", "p1", Way::Progress, 1);
    settings.SetProgressionSkinsEnabled(false);
    // The id of a skin without an entity must survive the rewriting of the list, or switching the
    // setting off would cost the player the skin. def is appended behind it.
    userData->SetString("Qor.Skin.Unlocked", "p1", true);
    Run();
    Frame();
    EXPECT_EQ(Skin("p1"), nullptr);
    EXPECT_EQ(Stored("Unlocked"), "p1, def");
}

TEST_F(SkinTest, AnOwnedCurrentProgressSkinIsForgottenAtStart) {
    catalogue.Add("Placeable", "def", Way::Money, 0, true);
    catalogue.Add("Placeable", "p1", Way::Progress, 1);
    userData->SetString("Qor.Skin.Unlocked", "def, p1", true);
    // A skin that is already unlocked has no progress left to make, so Run alone, without a frame,
    // must clear it as the current one.
    userData->SetString("Qor.Skin.Progress.CurrentSkin", "p1", true);
    Run();
    EXPECT_FALSE(Game().hasSkinProgressCurrentSkin());
}

TEST_F(SkinTest, UnlocksSelectionsAndProgressSurviveARestart) {
    catalogue.Add("Placeable", "def", Way::Money, 0, true);
    catalogue.Add("Placeable", "m1", Way::Money, 1);
    catalogue.Add("Placeable", "p1", Way::Progress, 1);
    Run();
    Frame();
    Skin("m1")->isSkinUnlocked(true);
    Skin("p1")->isSkinUnlockable(true);
    Game().GetEntityWithSkinSelected("Placeable")->ReplaceSkinSelected("Placeable", "m1", "Manual");
    Game().ReplaceSkinProgress(55);
    Game().ReplaceSkinProgressCurrentSkin("p1");
    // The changes above are made on entities; this frame lets the systems store them before the
    // restart reads the store.
    Frame();
    RestartSkins();
    EXPECT_TRUE(Skin("m1")->isSkinUnlocked());
    EXPECT_TRUE(Skin("p1")->isSkinUnlockable());
    EXPECT_EQ(Selected("Placeable").Id, "m1");
    // The skin id is restored but the method is not: the "Manual" choice comes back as a start-up
    // selection.
    EXPECT_EQ(Selected("Placeable").Method, "Startup");
    EXPECT_EQ(Game().skinProgress().Value, 55);
    EXPECT_EQ(Game().skinProgressCurrentSkin().Value, "p1");
}

}  // namespace
}  // namespace corvane::skintest
