/*
 * Drives LevelService directly, mostly without running frames, and checks the progress it keeps,
 * the start requests it creates, the play record and the star maps. Progress is held in two
 * numbers: the highest level, bound to the authored content, and the completed levels, which go on
 * counting through repeats. Records and stars live as JSON text in the user data; the service
 * keeps parsed star maps beside that text, and the tests change the text behind its back to see
 * that the two stay in step. Text that cannot be read is reported and set aside under a second
 * key.
 */
#include "LevelFixture.hpp"

namespace corvane::leveltest {
namespace {

class LevelServiceMoves : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Game().ReplaceLevelCount(50);
    }
    // Writes the components directly, past the clamping in the service, so that a test can begin
    // from any pair of values.
    void Progress(int highest, int completed) {
        Game().ReplaceHighestLevel(highest);
        Game().ReplaceCompletedLevels(completed);
    }
    // The values of every StartLevel request, in creation order.
    std::vector<int> Requests() {
        // Requests pile up over the cases of a test, as no frame runs in between; the newest is
        // therefore read with back().
        std::vector<int> values;
        for (GameEntity* e : Game().GetEntities())
            if (e->hasStartLevel()) values.push_back(e->startLevel().Value);
        return values;
    }
    // The board after a win (or loss) of logical level `logical`.
    void Ended(int logical, bool won, std::string type = "Normal") {
        // The record names the level that was played, which need not be the one the progress
        // stands at. The game's own level type stays Normal whatever type the record has.
        Game().ReplaceCurrentLevelMetaData(logical, type, std::make_shared<LevelMetaData>());
        Game().ReplaceLevelType("Normal");
        Game().isLevelComplete(won);
        Game().isLevelFailed(!won);
    }
};

TEST_F(LevelServiceMoves, StartLevelClampsAndMovesProgress) {
    struct Case {
        int level, highest, completed, request;
    };
    // From progress 20, level -2 becomes 0. Level 80 lifts the highest level to the level count of
    // 50, while completed levels and request keep the full 80. Level 12 shows that progress also
    // moves back.
    const Case cases[] = {{-2, 0, 0, 0}, {80, 50, 80, 80}, {12, 12, 12, 12}};
    for (const Case& c : cases) {
        Progress(20, 20);
        LevelService::StartLevel(c.level);
        EXPECT_EQ(LevelService::HighestLevel(), c.highest);
        EXPECT_EQ(LevelService::CompletedLevels(), c.completed);
        EXPECT_EQ(Requests().back(), c.request);
    }
}

TEST_F(LevelServiceMoves, StartCurrentLevelBelowAndAtTheCap) {
    Progress(12, 12);
    LevelService::StartCurrentLevel();
    // 49 is the last authored index. The request follows the completed levels, 63, and not the
    // highest level.
    Progress(49, 63);
    LevelService::StartCurrentLevel();
    EXPECT_EQ(Requests(), (std::vector<int>{12, 63}));
}

TEST_F(LevelServiceMoves, ContinueAdvancesOnlyAfterWinningTheFrontier) {
    struct Case {
        const char* what;
        int highest, completed, recordLevel;
        bool won, bonusJustCompleted;
        int stars;  // stars stored for the frontier level
        int expectedCompleted, expectedRequest;
    };
    // Progress grows by one only when the record shows a win at the level the completed count
    // stands at, and that win was no bonus level: 63 won at 63 gives 64, but 5 won at 12 leaves
    // 12. Stars alone do not count as a win, as the two lost cases show.
    const Case cases[] = {
        {"won level 12", 12, 12, 12, true, false, 3, 13, 13},
        {"won the last authored level", 49, 49, 49, true, false, 1, 50, 50},
        {"won a repeat at the cap", 49, 63, 63, true, false, 0, 64, 64},
        {"won a bonus level", 12, 12, 12, true, true, 3, 12, 12},
        {"lost the frontier with stars", 12, 12, 12, false, false, 2, 12, 12},
        {"won an older level from the selector", 12, 12, 5, true, false, 3, 12, 12},
        {"lost a repeat at the cap", 49, 63, 63, false, false, 2, 63, 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Progress(c.highest, c.completed);
        Ended(c.recordLevel, c.won);
        Game().isQorFlagJustCompletedBonusLevel(c.bonusJustCompleted);
        Game().ReplaceQorLevelType(c.bonusJustCompleted ? "Bonus" : "Normal");
        if (c.stars > 0) LevelService::SetStarsForLevel(c.highest, c.stars);
        LevelService::StartNextLevel();
        EXPECT_EQ(LevelService::CompletedLevels(), c.expectedCompleted);
        EXPECT_EQ(Requests().back(), c.expectedRequest);
        // Holds after a bonus level too: the next start puts the type back to Normal.
        EXPECT_EQ(Game().qorLevelType().Value, "Normal");
    }
}

TEST_F(LevelServiceMoves, ProgressSaturatesAtTheIntMaximum) {
    // One more than this would overflow a signed int, which is undefined behaviour, so the count
    // has to stop here.
    const int max = std::numeric_limits<int>::max();
    Progress(49, max);
    Ended(max, true);
    LevelService::StartNextLevel();
    EXPECT_EQ(LevelService::CompletedLevels(), max);
    EXPECT_EQ(Requests().back(), max);
}

TEST_F(LevelServiceMoves, PlayRecordIsKeptForTheSameLevelOnly) {
    userData->SetString(
        "Qor.Level.Normal.MetaData",
        R"({"Level":7,"Type":"Normal","Data":{"Fails":2,"Duration":12.5,"Retries":1,"Skipped":false,"Hint":true}})",
        true);
    LevelService::InitializeMetaData(7);
    // A reference into the context, used only until the next InitializeMetaData; the checks after
    // that fetch the component anew.
    const auto& kept = Game().currentLevelMetaData();
    EXPECT_EQ(kept.Level, 7);
    EXPECT_EQ(kept.Data->Fails, 2);
    EXPECT_FLOAT_EQ(kept.Data->Duration, 12.5f);
    EXPECT_TRUE(kept.Data->Hint);
    EXPECT_EQ(
        LevelService::MetaDataJson(),
        R"({"Level":7,"Type":"Normal","Data":{"Fails":2,"Duration":12.5,"Retries":1,"Skipped":false,"Hint":true}})");

    // The stored record is for level 7, so level 8 starts with an empty one.
    LevelService::InitializeMetaData(8);
    EXPECT_EQ(Game().currentLevelMetaData().Level, 8);
    EXPECT_EQ(Game().currentLevelMetaData().Data->Fails, 0);

    // Unreadable stored text is ignored, reported and kept aside: the record in memory decides.
    for (
        const char* unreadable :
        {"{not json",
         R"({"Level":8,"Type":"Normal","Data":{"Fails":4294967297,"Duration":0,"Retries":0,"Skipped":false,"Hint":false}})",
         R"({"Level":1e20,"Type":"Normal","Data":{"Fails":0,"Duration":0,"Retries":0,"Skipped":false,"Hint":false}})"}) {
        // The first text is no JSON. In the second, 4294967297 is 2^32 + 1 and would turn into 1
        // fail if cut to 32 bits. In the third, 1e20 fits no int. A number out of range thus makes
        // the whole record unreadable instead of being bent to fit.
        SCOPED_TRACE(unreadable);
        userData->SetString("Qor.Level.Normal.MetaData", unreadable, true);
        LevelService::InitializeMetaData(8);
        EXPECT_EQ(Game().currentLevelMetaData().Level, 8);
        EXPECT_EQ(Game().currentLevelMetaData().Type, "Normal");
        EXPECT_EQ(Game().currentLevelMetaData().Data->Fails, 0);
        EXPECT_EQ(userData->GetString("Qor.Level.Normal.MetaData.unreadable"), unreadable);
    }
}

TEST_F(LevelServiceMoves, RecordTextAndStringForm) {
    LevelMetaData data;
    data.Fails = 1;
    data.Retries = 2;
    data.Duration = 1234.567f;
    data.Hint = true;
    // The time has a thousands separator and is rounded to two decimals, so 1234.567 reads
    // 1,234.57; flags are written with a capital letter.
    EXPECT_EQ(data.ToString(), "Fails: 1, Retries: 2, Time: 1,234.57s, Hint: True");
    data.Duration = 0.0f;
    data.Hint = false;
    EXPECT_EQ(data.ToString(), "Fails: 1, Retries: 2, Time: 0.00s, Hint: False");
}

class LevelStars : public LevelServiceMoves {};

TEST_F(LevelStars, StoredMapAndLookups) {
    EXPECT_EQ(LevelService::GetStarsForLevel(3), 0);
    EXPECT_FALSE(userData->HasKey("Qor.LevelStars"));  // a lookup writes nothing
    Progress(5, 5);
    LevelService::SetStarsForLevel(3, 2);
    EXPECT_EQ(userData->GetString("Qor.LevelStars"), R"({"3":2})");
    LevelService::SetStarsForLevel(3, 1);  // whatever was there
    EXPECT_EQ(LevelService::GetStarsForLevel(3), 1);
    LevelService::SetStarsForBonusLevel(0, 3);
    EXPECT_EQ(userData->GetString("Qor.LevelBonusStars"), R"({"0":3})");
    EXPECT_EQ(LevelService::GetStarsForBonusLevel(0), 3);
    // Having stars stored for a bonus level does not unlock it.
    EXPECT_FALSE(LevelService::HasUnlockedBonusLevel(0));
}

TEST_F(LevelStars, TotalUnlocksSeveralBonusLevelsInOnePass) {
    std::string map = "{";
    // Twenty levels with 3 stars make 60. The comma goes before an entry, so level 0 gets none.
    for (int level = 0; level < 20; ++level) map += (level ? "," : "") + ("\"" + std::to_string(level) + "\":3");
    map += ",\"25\":3}";  // above the completed levels: not counted
    userData->SetString("Qor.LevelStars", map, true);
    Progress(20, 20);
    LevelService::UpdateAllStars();
    EXPECT_EQ(Game().qorCurrentStars().Value, 60);
    EXPECT_EQ(LevelService::GetCompletedBonusLevels(), 2);
    EXPECT_TRUE(LevelService::HasUnlockedBonusLevel(1));
    EXPECT_FALSE(LevelService::HasUnlockedBonusLevel(2));
    // Events count bonus levels from one, HasUnlockedBonusLevel from zero: events 1 and 2 stand
    // for indices 0 and 1.
    const auto unlocks = proxy->Named("bonus_level_unlock");
    ASSERT_EQ(unlocks.size(), 2u);
    EXPECT_EQ(unlocks[0].At(0).LongValue(), 1);
    EXPECT_EQ(unlocks[1].At(0).LongValue(), 2);

    // A huge progress number adds only what is stored.
    Progress(49, 2'000'000'000);
    LevelService::UpdateAllStars();
    // Level 25 now lies below the progress, so its 3 stars join the 60.
    EXPECT_EQ(Game().qorCurrentStars().Value, 63);
}

TEST_F(LevelStars, UnreadableMapIsReportedKeptAndCountsAsEmpty) {
    userData->SetString("Qor.LevelStars", "[broken", true);
    Progress(5, 5);
    EXPECT_EQ(LevelService::GetStarsForLevel(1), 0);
    const auto warnings = Warnings();
    ASSERT_FALSE(warnings.empty());
    // rfind with position 0 tests for a prefix; what follows it in the message is left open.
    EXPECT_EQ(warnings.back().rfind("Stars for Qor.LevelStars not found in UserData, returning empty. ", 0), 0u)
        << warnings.back();
    // Writing starts from the empty map, so the broken text has to be copied aside or it would be
    // lost here.
    LevelService::SetStarsForLevel(1, 2);
    EXPECT_EQ(userData->GetString("Qor.LevelStars"), R"({"1":2})");
    EXPECT_EQ(userData->GetString("Qor.LevelStars.unreadable"), "[broken");
}

TEST_F(LevelStars, LookupsFollowTheStoredTextAlsoWhenItIsWrittenStraightIntoTheStore) {
    Progress(5, 5);
    LevelService::SetStarsForLevel(3, 2);
    LevelService::SetStarsForBonusLevel(0, 1);
    // Makes sure a parsed map is in use before the stored text changes underneath it.
    EXPECT_EQ(LevelService::GetStarsForLevel(3), 2);
    // A migration writes the maps into the preferences store itself, past the user data and the service.
    engine::PlayerPrefsStore::Instance().SetString("Qor.LevelStars", R"({"3":1,"4":3})");
    engine::PlayerPrefsStore::Instance().SetString("Qor.LevelBonusStars", R"({"0":3})");
    EXPECT_EQ(LevelService::GetStarsForLevel(3), 1);
    EXPECT_EQ(LevelService::GetStarsForLevel(4), 3);
    EXPECT_EQ(LevelService::GetStarsForBonusLevel(0), 3);
    engine::PlayerPrefsStore::Instance().DeleteKey("Qor.LevelStars");
    // A deleted key is a change like any other and counts as an empty map.
    EXPECT_EQ(LevelService::GetStarsForLevel(4), 0);
    // The next change builds on what is stored now.
    LevelService::SetStarsForLevel(1, 2);
    // Levels 3 and 4 are gone with the deleted text; writing from an old parsed map would bring
    // them back.
    EXPECT_EQ(userData->GetString("Qor.LevelStars"), R"({"1":2})");
    EXPECT_EQ(Game().qorCurrentStars().Value, 2);
}

TEST_F(LevelStars, AnUnchangedTextIsParsedOnceHoweverOftenItIsAskedFor) {
    // Parsing cannot be seen from outside, but an unreadable text is reported whenever it is
    // parsed, so the number of reports stands for the number of parses.
    const auto reports = [this] {
        std::size_t count = 0;
        for (const std::string& warning : Warnings()) count += warning.rfind("Stars for Qor.LevelStars", 0) == 0;
        return count;
    };
    // An unreadable map is reported when it is parsed: once for its text, again only after it changed.
    userData->SetString("Qor.LevelStars", "[broken", true);
    Progress(5, 5);
    for (int level = 0; level < 10; ++level) EXPECT_EQ(LevelService::GetStarsForLevel(level), 0);
    userData->SetInt("Qor.Unrelated", 1, true);  // another key changes: the text is compared, not parsed
    EXPECT_EQ(LevelService::GetStarsForLevel(2), 0);
    EXPECT_EQ(reports(), 1u);
    userData->SetString("Qor.LevelStars", "[broken again", true);
    EXPECT_EQ(LevelService::GetStarsForLevel(2), 0);
    EXPECT_EQ(reports(), 2u);
}

TEST_F(LevelStars, CloudReloadReadsBothCachesAgain) {
    Progress(5, 5);
    LevelService::SetStarsForLevel(1, 2);
    LevelService::SetStarsForBonusLevel(0, 1);
    // The reloaded save holds other maps.
    userData->SetString("Qor.LevelStars", R"({"1":3,"2":3})", true);
    userData->SetString("Qor.LevelBonusStars", R"({"0":2})", true);
    LevelService::ReloadStarCaches();
    LevelService::SetStarsForLevel(4, 1);
    // Level 1 has the 3 stars of the reloaded save. A map kept from before would have written its
    // 2 and dropped level 2.
    EXPECT_EQ(userData->GetString("Qor.LevelStars"), R"({"1":3,"2":3,"4":1})");
    EXPECT_EQ(LevelService::GetStarsForBonusLevel(0), 2);
}

}  // namespace
}  // namespace corvane::leveltest
