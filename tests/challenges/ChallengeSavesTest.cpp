/*
 * Checks how challenge data comes into being and how it lasts: the unlock, cost and reward series
 * computed from the config, the reading of that config from a file and from remote values, and the
 * save object kept for each challenge. The series and save tests set up config, old keys or stored
 * texts first and then call Start, because initialisation already computes the series, migrates
 * and loads. Later changes to the entities reach the stored save when a frame runs. The settings
 * tests use a lighter fixture that has no level provider or wallet and reads the captured error
 * log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "challenges/ChallengeWorld.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "level/LevelMetaData.hpp"
#include "model/app/AppMatcher.hpp"
#include "puzzle/challenges/ChallengeFeature.hpp"
#include "puzzle/challenges/ChallengeUserDataMigrationSystem.hpp"
#include "puzzle/challenges/ChallengeUserDataSystems.hpp"
#include "puzzle/challenges/InitializeChallengeSystem.hpp"
#include "puzzle/config/QorConfigAssets.hpp"
#include "services/challenges/ChallengeValueList.hpp"
#include "services/challenges/ChallengesService.hpp"
#include "services/config/RemoteConfigValueMap.hpp"

namespace corvane::challenge_test {
namespace {

// The challenge entities, the migration, loading and the writers: the feature's first members, without the
// lives, progression and play.
std::shared_ptr<Feature> SaveSystems() {
    // Entities come first, then the migration, then the loading, so that old keys have become save
    // objects by the time these are read. The writers follow and store later changes.
    Contexts& contexts = Contexts::sharedInstance();
    auto feature = std::make_shared<Feature>();
    feature->Add(std::make_shared<InitializeChallengeSystem>(contexts));
    feature->Add(std::make_shared<ChallengeUserDataMigrationSystem>(contexts));
    feature->Add(std::make_shared<ChallengeUserDataLoadedSystem>(contexts));
    feature->Add(std::make_shared<CurrentChallengeLevelMetaDataUserDataSystem>(contexts));
    feature->Add(std::make_shared<ChallengeRewardClaimedUserDataSystem>(contexts));
    feature->Add(std::make_shared<ChallengeStateUserDataSystem>(contexts));
    feature->Add(std::make_shared<HardChallengeStateUserDataSystem>(contexts));
    feature->Add(std::make_shared<ChallengeScoreUserDataSystem>(contexts));
    return feature;
}

using ChallengeSeries = ChallengeWorld;

// One row of the series table. The same steps and the same remote list are given to the unlock
// levels, the costs and the rewards, so one expected list serves for all three.
struct SeriesCase {
    const char* name;
    int count;
    int increment;
    int endIncrement;
    std::string remote;
    std::vector<int> expected;
};

TEST_F(ChallengeSeries, UnlockLevelsCostsAndRewardsEaseFromTheirStepsAfterTheRemoteList) {
    // Without a list the first value is twice the step: 5 gives 10 and 50 gives 100. In the first
    // row the gaps then run 5, 5, 10, 10, 10, 15, 15, 20, 20, each a multiple of the step, until
    // they reach the end step. An end step that is not larger keeps the gap constant. After the
    // list 3,5,8 the series goes on from 8 with gaps of 4, 4, 4, 4, 6, 8, 8, 10, 10, multiples of
    // the step 2.
    const std::vector<SeriesCase> cases = {
        {"eased", 10, 5, 20, "", {10, 15, 20, 30, 40, 50, 65, 80, 100, 120}},
        {"constant when the end step equals the step", 10, 5, 5, "", {10, 15, 20, 25, 30, 35, 40, 45, 50, 55}},
        {"constant when the end step is smaller", 4, 50, 20, "", {100, 150, 200, 250}},
        {"after a list", 12, 2, 10, "3,5,8", {3, 5, 8, 12, 16, 20, 24, 30, 38, 46, 56, 66}},
        {"a list longer than the challenges", 3, 5, 20, " 7, 9 ,11,13,15", {7, 9, 11}},
        {"a list of one entry eases from the step", 3, 5, 5, "40", {40, 45, 50}},
        {"an unreadable list is ignored whole", 3, 5, 5, "3,x,8", {10, 15, 20}},
        {"an empty piece makes the list unreadable", 3, 5, 5, "3,,8", {10, 15, 20}},
    };
    for (const SeriesCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs entities made anew from its own config, so the world is torn down and set
        // up again inside the test, before the config is changed.
        TearDown();
        SetUp();
        provider.calls.clear();
        // The three series follow one rule; each case runs through another of them.
        config.levelIncrement = config.costIncrement = config.rewardIncrement = c.increment;
        config.endLevelIncrement = config.endCostIncrement = config.endRewardIncrement = c.endIncrement;
        config.remoteUnlockLevels = config.remoteCosts = config.remoteRewards = c.remote;
        // Counted after SetUp and right before Start, so the difference below holds only the
        // errors of this row.
        const std::size_t errorsBefore = engine::Console::Captured(engine::LogChannel::Error).size();
        Start(std::make_shared<InitializeChallengeSystem>(Contexts::sharedInstance()), c.count);
        std::vector<int> unlock, costs, rewards;
        for (int n = 0; n < c.count; ++n) {
            ASSERT_NE(Challenge(n), nullptr);
            unlock.push_back(Challenge(n)->challengeUnlockLevel().Value);
            costs.push_back(Challenge(n)->challengeCosts().Value);
            rewards.push_back(Challenge(n)->challengeReward().Value);
        }
        EXPECT_EQ(unlock, c.expected);
        EXPECT_EQ(costs, c.expected);
        EXPECT_EQ(rewards, c.expected);
        // The provider is asked exactly once for each challenge.
        EXPECT_EQ(provider.calls.size(), static_cast<std::size_t>(c.count));
        const bool unreadable = !ChallengeValueList::Parse(c.remote);
        // An unreadable list is logged once for each series that was given it, hence three errors.
        // An empty text parses as an empty list and logs nothing.
        EXPECT_EQ(engine::Console::Captured(engine::LogChannel::Error).size() - errorsBefore, unreadable ? 3u : 0u);
    }
}

TEST_F(ChallengeSeries, TheProviderDescribesEachChallengeRightAfterItIsMadeAndNoCountMakesNone) {
    Start(std::make_shared<InitializeChallengeSystem>(Contexts::sharedInstance()), 3);
    EXPECT_EQ(provider.calls,
              (std::vector<std::string>{"InitializeChallenge 0", "InitializeChallenge 1", "InitializeChallenge 2"}));
    EXPECT_EQ(Challenge(2)->challengeType().Value, "Moves");
    // Initialising alone gives no state. It arrives later, from the save, once the loading system
    // is part of the feature.
    EXPECT_FALSE(Challenge(2)->hasChallengeState());
    // The same number and difficulty twice is refused by the primary index.
    EXPECT_ANY_THROW(Game().CreateEntity()->AddChallengeLevel(2, ChallengeDifficulty::Normal));
    // The difficulty is part of the key, so a hard challenge may share its number with a normal
    // one.
    EXPECT_NO_THROW(Game().CreateEntity()->AddChallengeLevel(2, ChallengeDifficulty::Hard));

    TearDown();
    SetUp();
    provider.calls.clear();
    // A count of 0 is valid: the start succeeds and the provider is never asked.
    Start(std::make_shared<InitializeChallengeSystem>(Contexts::sharedInstance()), 0);
    EXPECT_TRUE(provider.calls.empty());
}

TEST_F(ChallengeSeries, AProviderWithoutChallengesIsACastError) {
    // Implements only the plain level interface. Casting a reference to it to the challenge
    // interface has to fail with std::bad_cast instead of going on without challenges.
    struct PlainProvider : ILevelProvider {
        void Initialize() override {}
        void CreateLevel(int) override {}
        void CleanUp() override {}
        void OnLevelStart(int) override {}
        void OnLevelComplete(int) override {}
        void OnLevelFailed(int) override {}
    } plain;
    Game().ReplaceLevelProvider(&plain);
    EXPECT_THROW(Start(std::make_shared<InitializeChallengeSystem>(Contexts::sharedInstance()), 3), std::bad_cast);
    // Lets go of the systems whose start was broken off by the exception while the local provider
    // still exists.
    systems.reset();
}

TEST(ChallengeEasing, TheCurveOnItsOwnRunsFromTheStartToStartPlusDelta) {
    // The arguments are the position, the start, the delta and the length. The third is a distance
    // and not the end value: from 5 with a delta of 15 over 10 steps, the middle gives 5 + 7.5 =
    // 12.5 and the end 5 + 15 = 20.
    EXPECT_FLOAT_EQ(InitializeChallengeSystem::EaseLevelIncrement(0.0f, 5.0f, 15.0f, 10.0f), 5.0f);
    EXPECT_FLOAT_EQ(InitializeChallengeSystem::EaseLevelIncrement(5.0f, 5.0f, 15.0f, 10.0f), 12.5f);
    EXPECT_FLOAT_EQ(InitializeChallengeSystem::EaseLevelIncrement(10.0f, 5.0f, 15.0f, 10.0f), 20.0f);
    // The first gap is the difference of the last two list entries, 8 - 5 = 3. With fewer than two
    // entries there is no difference to take, so the configured step is used.
    EXPECT_EQ(InitializeChallengeSystem::GetStartIncrement(4, {}), 4);
    EXPECT_EQ(InitializeChallengeSystem::GetStartIncrement(4, {9}), 4);
    EXPECT_EQ(InitializeChallengeSystem::GetStartIncrement(4, {3, 5, 8}), 3);
}

// ---- settings -------------------------------------------------------------------------------------------

class ChallengeSettings : public ::testing::Test {
protected:
    // Static state and contexts are reset before the capture starts, so Errors holds only what the
    // test itself causes. The echo is off to keep expected errors out of the output.
    void SetUp() override {
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        engine::Console::SetEcho(false);
        engine::Console::StartCapture();
    }
    void TearDown() override {
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        engine::Console::Reset();
        // Turned back on for the tests that follow, since the console is shared by the whole
        // process.
        engine::Console::SetEcho(true);
    }
    // Remote values from JSON (numbers, booleans and texts as the SDK hands them).
    static void Remote(const nlohmann::json& values) {
        // Builds a whole new map on each call, so keys from an earlier call are gone and count as
        // missing.
        auto map = std::make_shared<RemoteConfigValueMap>();
        // Texts go in as they are, because dump would put JSON quotes around them. Numbers and
        // booleans are dumped, so 7 becomes "7" and true becomes "true".
        for (const auto& [key, value] : values.items())
            map->emplace(key, sdk::ConfigValue(value.is_string() ? value.get<std::string>() : value.dump(),
                                               sdk::ValueSource::RemoteValue));
        Contexts::sharedInstance().config->ReplaceRemoteConfigValues(map);
    }
    static std::vector<std::string> Errors() { return engine::Console::Captured(engine::LogChannel::Error); }
};

TEST_F(ChallengeSettings, UpdateReadsTheSixteenKeysInOrderAndKeepsWhatDoesNotRead) {
    PrefabChallengeConfig config;
    // Only one key is supplied, so each of the other fifteen settings has to report an error and
    // keep its value.
    Remote({{"Challenge_MaxLifeAmount", 7}});
    config.Update();
    EXPECT_EQ(config.MaxLifeAmount(), 7);
    // Listed in the order in which Update reads them, as the errors are compared one by one by
    // position.
    const std::vector<std::string> fields = {"hardChallengesEnabled", "hardChallengeUnlockLevel",
                                             "previewLevels",         "challengeDivisionSize",
                                             "livesEnabled",          "rechargeSeconds",
                                             "levelIncrement",        "costIncrement",
                                             "rewardIncrement",       "endLevelIncrement",
                                             "endCostIncrement",      "endRewardIncrement",
                                             "remoteUnlockLevels",    "remoteCosts",
                                             "remoteRewards"};
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(errors[i], fields[i] +
                                 " could not be loaded from Firebase. Did you update RemoteConfig in the Firebase "
                                 "dashboard?");
    // A missing key leaves the built-in value in place.
    EXPECT_EQ(config.RechargeSeconds(), 1200);

    // The capture keeps the earlier errors, so the second update is judged by the count not
    // growing.
    const std::size_t before = Errors().size();
    Remote({{"Challenge_HardChallengesEnabled", true},
            {"Challenge_HardChallengeUnlockLevel", 4},
            {"Challenge_PreviewLevels", 2},
            {"Challenge_ChallengeDivisionSize", 6},
            {"Challenge_LivesEnabled", false},
            {"Challenge_RechargeSeconds", 90},
            {"Challenge_MaxLifeAmount", 3},
            {"Challenge_LevelIncrement", 2},
            {"Challenge_CostIncrement", 30},
            {"Challenge_RewardIncrement", 10},
            {"Challenge_EndLevelIncrement", 8},
            {"Challenge_EndCostIncrement", 90},
            {"Challenge_EndRewardIncrement", 40},
            {"Challenge_RemoteUnlockLevels", "3,5,8"},
            {"Challenge_RemoteCosts", "100"},
            {"Challenge_RemoteRewards", ""}});
    config.Update();
    EXPECT_EQ(Errors().size(), before) << Errors().back();
    EXPECT_TRUE(config.HardChallengesEnabled());
    EXPECT_EQ(config.HardChallengeUnlockLevel(), 4);
    EXPECT_EQ(config.PreviewLevels(), 2);
    EXPECT_EQ(config.ChallengeDivisionSize(), 6);
    EXPECT_FALSE(config.LivesEnabled());
    EXPECT_EQ(config.RechargeSeconds(), 90);
    EXPECT_EQ(config.MaxLifeAmount(), 3);
    EXPECT_EQ(config.LevelIncrement(), 2);
    EXPECT_EQ(config.CostIncrement(), 30);
    EXPECT_EQ(config.RewardIncrement(), 10);
    EXPECT_EQ(config.EndLevelIncrement(), 8);
    EXPECT_EQ(config.EndCostIncrement(), 90);
    EXPECT_EQ(config.EndRewardIncrement(), 40);
    EXPECT_EQ(config.RemoteUnlockLevels(), "3,5,8");
    EXPECT_EQ(config.RemoteCosts(), "100");
    // An empty remote list is a readable value meaning no list, so it is accepted without an
    // error.
    EXPECT_EQ(config.RemoteRewards(), "");
}

TEST_F(ChallengeSettings, RemoteStepsBelowOneAndUnreadableListsKeepThePreviousValue) {
    PrefabChallengeConfig config;
    // Four steps or sizes out of range and one unreadable list stand next to one good list. Each
    // key is judged on its own: the bad ones keep 5, 3, 5, 100 and the empty text, while "4, 9" is
    // taken over.
    nlohmann::json values = {{"Challenge_ChallengeDivisionSize", 0}, {"Challenge_PreviewLevels", -1},
                             {"Challenge_LevelIncrement", 0},        {"Challenge_EndRewardIncrement", 0},
                             {"Challenge_RemoteCosts", "10,ten"},    {"Challenge_RemoteUnlockLevels", "4, 9"}};
    Remote(values);
    config.Update();
    EXPECT_EQ(config.ChallengeDivisionSize(), 5);
    EXPECT_EQ(config.PreviewLevels(), 3);
    EXPECT_EQ(config.LevelIncrement(), 5);
    EXPECT_EQ(config.EndRewardIncrement(), 100);
    EXPECT_EQ(config.RemoteCosts(), "");
    // The accepted text is kept as written, with its blank; it is not put together again from the
    // parsed numbers.
    EXPECT_EQ(config.RemoteUnlockLevels(), "4, 9");
    // Refusals name the remote key with its prefix, while errors for missing keys name the field.
    // Searching for the prefixed key therefore counts only the refusals, one for each of the two
    // keys looked for.
    int named = 0;
    for (const std::string& error : Errors())
        if (error.find("Challenge_ChallengeDivisionSize") != std::string::npos ||
            error.find("Challenge_RemoteCosts") != std::string::npos)
            ++named;
    EXPECT_EQ(named, 2);
}

TEST_F(ChallengeSettings, TheFileRefusesStepsBelowOneAndListsThatAreNoIntegers) {
    PrefabChallengeConfig config;
    // The file uses the member names without the remote prefix. nlohmann turns a braced list into
    // an object when all its entries are pairs that start with a string, so the outer braces make
    // an object while {1, 2} stays an array.
    PrefabChallengeConfig::Read(config, {{"PreviewLevels", 4}, {"Costs", {1, 2}}, {"RemoteRewards", "5, 10"}});
    EXPECT_EQ(config.PreviewLevels(), 4);
    EXPECT_EQ(config.Costs(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(config.RemoteRewards(), "5, 10");
    // Unlike a remote value, which is skipped so that the previous one stays, a bad value in the
    // file throws.
    const std::vector<std::pair<std::string, nlohmann::json>> bad = {
        {"HardChallengeUnlockLevel", 0}, {"PreviewLevels", 0},    {"ChallengeDivisionSize", 0},
        {"LevelIncrement", 0},           {"CostIncrement", -5},   {"RewardIncrement", 0},
        {"EndLevelIncrement", 0},        {"EndCostIncrement", 0}, {"EndRewardIncrement", 0},
        {"RemoteUnlockLevels", "1;2"},   {"RemoteCosts", "1,,2"}, {"RemoteRewards", "x"},
    };
    for (const auto& [member, value] : bad) {
        // A fresh config and a single member per round make sure that the exception comes from the
        // member under test.
        PrefabChallengeConfig refused;
        try {
            PrefabChallengeConfig::Read(refused, {{member, value}});
            ADD_FAILURE() << member;
        } catch (const std::runtime_error& error) {
            // The message has to name the member, so that whoever edits the file can find the
            // entry.
            EXPECT_NE(std::string(error.what()).find(member), std::string::npos) << error.what();
        }
    }
}

TEST(ChallengeValueLists, ReadIntegersWithBlanksAndRefuseAnythingElseWhole) {
    // An empty text is a valid list without entries, which differs from the missing result that
    // stands for an unreadable text.
    EXPECT_EQ(ChallengeValueList::Parse(""), std::vector<int32_t>{});
    EXPECT_EQ(ChallengeValueList::Parse(" 3 , 5,8 "), (std::vector<int32_t>{3, 5, 8}));
    EXPECT_EQ(ChallengeValueList::Parse("-2"), std::vector<int32_t>{-2});
    // One bad piece refuses the whole text. Blanks are allowed around a number but not inside a
    // piece, as in "3 5", and 9999999999 is above the 32-bit limit of 2147483647.
    for (const char* text : {"3,", ",3", "3 5", "3.5", "9999999999", "a"})
        EXPECT_FALSE(ChallengeValueList::Parse(text).has_value()) << text;
}

// ---- saves ----------------------------------------------------------------------------------------------

using ChallengeSaves = ChallengeWorld;

TEST_F(ChallengeSaves, EveryChallengeGetsAStoredSaveWithItsFieldsInOrderUnderTheGamesKey) {
    // Starting is enough to store the saves; no frame has run yet when the keys are checked.
    Start(SaveSystems(), 4);
    EXPECT_EQ(ChallengesService::GetDataPath(Contexts::sharedInstance(), 3), "Qor.C.3");
    for (int n = 0; n < 4; ++n) EXPECT_TRUE(userData->HasKey("Qor.C." + std::to_string(n))) << n;
    EXPECT_FALSE(userData->HasKey("Qor.C.4"));
    // Compared as text, so this also fixes the field names and their order. Renaming or moving a
    // field of the save changes what installs have stored.
    EXPECT_EQ(
        userData->GetString("Qor.C.3"),
        R"({"rewardClaimed":0,"score":0,"state":0,"metaData":"","hardMoveScore":0,"hardTimeScore":0,"hardState":0})");
    // Loaded at initialisation already: every challenge has its state from the first frame.
    EXPECT_EQ(StateOf(3), ChallengeState::Unavailable);
    EXPECT_EQ(Challenge(3)->challengeScore().Value, 0);
}

TEST_F(ChallengeSaves, OldPerFieldKeysBecomeTheSaveObjectAndAreLeftInPlace) {
    // The old values are put into the player prefs before the start, because the migration runs
    // during initialisation. The migrated saves are then looked up under the new keys.
    engine::PlayerPrefsStore& store = engine::PlayerPrefsStore::Instance();
    // States are stored as numbers: 0 Unavailable, 1 Available, 2 Unlocked, 3 Failed, 4 Completed.
    // Reordering the enum would change the meaning of existing saves.
    store.SetInt("Qor.Challenge.0.State", 4);
    store.SetInt("Qor.Challenge.0.Score", 3);
    store.SetInt("Qor.Challenge.0.RewardClaimed", 1);
    store.SetString("Qor.Level.Challenge.0.MetaData", R"({"Level":0})");
    store.SetInt("Qor.HardChallenge.0.State", 2);
    store.SetInt("Qor.Challenge.Hard.Move.0.Score", 6);
    store.SetInt("Qor.Challenge.Hard.Time.0.Score", 7);
    // Conflicts on purpose with the new save below, which holds state 3. The result has to be
    // Failed, which shows that the old key does not overwrite an existing save.
    store.SetInt("Qor.Challenge.1.State", 2);
    // An install that already has the new key keeps it.
    userData->SetString(
        "Qor.C.1",
        R"({"rewardClaimed":0,"score":0,"state":3,"metaData":"","hardMoveScore":0,"hardTimeScore":0,"hardState":0})",
        true);
    Start(SaveSystems(), 2);
    EXPECT_EQ(StateOf(0), ChallengeState::Completed);
    EXPECT_EQ(Challenge(0)->challengeScore().Value, 3);
    EXPECT_TRUE(Challenge(0)->isChallengeRewardClaimed());
    EXPECT_EQ(StateOf(1), ChallengeState::Failed);
    const PlayerChallengeSave save = ChallengesService::GetChallengeSave(Contexts::sharedInstance(), 0);
    EXPECT_EQ(save.metaData, R"({"Level":0})");
    EXPECT_EQ(save.hardState, 2);
    EXPECT_EQ(save.hardMoveScore, 6);
    EXPECT_EQ(save.hardTimeScore, 7);
    // The old key is copied and not removed.
    EXPECT_TRUE(store.HasKey("Qor.Challenge.0.State"));
}

TEST_F(ChallengeSaves, WithoutChallengesOnlyTheLifeValuesMove) {
    engine::PlayerPrefsStore& store = engine::PlayerPrefsStore::Instance();
    store.SetInt("Game.Life", 3);
    store.SetFloat("Game.Life.LastKnownSeconds", 12.5f);
    store.SetString("Game.Life.LastPlayDate", "03/01/2026 12:00:00");
    // An old challenge key is present although the count is 0. No save may be made from it, while
    // the three life values are still carried over.
    store.SetInt("Qor.Challenge.0.State", 4);
    Start(SaveSystems(), 0);
    EXPECT_EQ(userData->GetInt("Game.Life"), 3);
    EXPECT_FLOAT_EQ(userData->GetFloat("Game.Life.LastKnownSeconds"), 12.5f);
    EXPECT_EQ(userData->GetString("Game.Life.LastPlayDate"), "03/01/2026 12:00:00");
    EXPECT_FALSE(userData->HasKey("Qor.C.0"));
}

TEST_F(ChallengeSaves, ChangesAreWrittenBackAndAnotherCloudLoadReappliesTheStoredValues) {
    Start(SaveSystems(), 3);
    Challenge(1)->ReplaceChallengeState(ChallengeState::Unlocked);
    Challenge(1)->ReplaceChallengeScore(4);
    Challenge(1)->isChallengeRewardClaimed(true);
    // The writers react within a frame; before it the stored save still has the old values.
    Frame();
    PlayerChallengeSave save = ChallengesService::GetChallengeSave(Contexts::sharedInstance(), 1);
    EXPECT_EQ(save.state, 2);
    EXPECT_EQ(save.score, 4);
    EXPECT_EQ(save.rewardClaimed, 1);

    // A cloud save arrives with other values; only a reward flag of exactly 1 sets the flag.
    userData->SetString(
        "Qor.C.1",
        R"({"rewardClaimed":2,"score":9,"state":4,"metaData":"","hardMoveScore":0,"hardTimeScore":0,"hardState":0})",
        true);
    AppContext& app = *Contexts::sharedInstance().app;
    // Lowering the flag first makes raising it a real change, which is what sets off the second
    // load.
    app.isCloudSaveLoaded(false);
    app.isCloudSaveLoaded(true);
    Frame();
    EXPECT_EQ(StateOf(1), ChallengeState::Completed);
    EXPECT_EQ(Challenge(1)->challengeScore().Value, 9);
    // The stored 2 is not 1, so the flag that was set earlier in the test is cleared rather than
    // kept.
    EXPECT_FALSE(Challenge(1)->isChallengeRewardClaimed());
    // One more frame lets the writers store the values just applied. The cleared flag turns the
    // stored 2 into 0, and the state stays 4.
    Frame();
    save = ChallengesService::GetChallengeSave(Contexts::sharedInstance(), 1);
    EXPECT_EQ(save.rewardClaimed, 0);
    EXPECT_EQ(save.state, 4);
}

TEST_F(ChallengeSaves, AnUnreadableSaveKeepsItsTextAsideBeforeAnyWrite) {
    // The broken text is stored before the start, as the saves are read during initialisation.
    userData->SetString("Qor.C.0", "{broken", true);
    Start(SaveSystems(), 1);
    EXPECT_EQ(userData->GetString("Qor.C.0.unreadable"), "{broken");
    EXPECT_EQ(StateOf(0), ChallengeState::Unavailable);
    // This change writes a proper save over the broken text. The copy under the second key must
    // come through that write, since it is then the only place that still holds the old content.
    Challenge(0)->ReplaceChallengeState(ChallengeState::Available);
    Frame();
    EXPECT_EQ(ChallengesService::GetChallengeSave(Contexts::sharedInstance(), 0).state, 1);
    EXPECT_EQ(userData->GetString("Qor.C.0.unreadable"), "{broken");
}

TEST_F(ChallengeSaves, TheRunningChallengesPlayRecordIsStoredInItsSave) {
    Start(SaveSystems(), 3);
    // The type and the number pick the save that receives the record: type Challenge with level 2
    // leads to the save of challenge 2.
    Game().ReplaceLevelType("Challenge");
    Game().ReplaceCurrentLevel(2);
    auto data = std::make_shared<LevelMetaData>();
    data->Retries = 2;
    Game().ReplaceCurrentLevelMetaData(2, "Challenge", data);
    Frame();
    // The record is kept as JSON text inside the save's own JSON. It wraps the play data with its
    // level and type, and the comparison fixes the field order here as well.
    EXPECT_EQ(
        ChallengesService::GetChallengeSave(Contexts::sharedInstance(), 2).metaData,
        R"({"Level":2,"Type":"Challenge","Data":{"Fails":0,"Duration":0.0,"Retries":2,"Skipped":false,"Hint":false}})");
    // A normal level's record is not a challenge's.
    Game().ReplaceLevelType("Normal");
    Game().ReplaceCurrentLevelMetaData(5, "Normal", std::make_shared<LevelMetaData>());
    Frame();
    // The normal record has reached no challenge save under number 0, so the text there is still
    // empty.
    EXPECT_EQ(ChallengesService::GetChallengeSave(Contexts::sharedInstance(), 0).metaData, "");
}

TEST_F(ChallengeSaves, OnlyAnAvailableChallengeThatTheBalanceCoversIsAffordable) {
    Start(SaveSystems(), 3);
    Contexts& contexts = Contexts::sharedInstance();
    // The balance equals the cost of challenge 1 and stays so for the whole test, which means that
    // only the states change between the checks. At first no challenge is Available, so money
    // alone is not enough.
    wallet->AddCurrency("GC", Challenge(1)->challengeCosts().Value);
    EXPECT_FALSE(ChallengesService::AnyChallengeAffordable(contexts));
    // Unlocked, Failed and Completed challenges have been paid for already, so they must not count
    // as something to buy.
    for (ChallengeState state : {ChallengeState::Unlocked, ChallengeState::Failed, ChallengeState::Completed}) {
        Challenge(0)->ReplaceChallengeState(state);
        EXPECT_FALSE(ChallengesService::AnyChallengeAffordable(contexts));
    }
    Challenge(1)->ReplaceChallengeState(ChallengeState::Available);
    EXPECT_TRUE(ChallengesService::AnyChallengeAffordable(contexts));
    EXPECT_TRUE(ChallengesService::IsChallengeAffordable(Challenge(1)->challengeCosts().Value));
    // A balance equal to the cost is enough, and a cost one higher is refused.
    EXPECT_FALSE(ChallengesService::IsChallengeAffordable(Challenge(1)->challengeCosts().Value + 1));
    // Asking whether something is affordable must not spend anything, so the balance is unchanged
    // after all the checks.
    EXPECT_EQ(wallet->GetBalance("GC"), Challenge(1)->challengeCosts().Value);
}

}  // namespace
}  // namespace corvane::challenge_test
