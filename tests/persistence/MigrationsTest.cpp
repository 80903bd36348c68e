/*
 * Checks how saved values get from old keys and old stores into the ones the game now reads.
 * Renames within one store replace the target, moves into the user data never overwrite it, and
 * the Qor migration builds its star records from per-level keys on top of such moves. A further
 * step unpacks cached cloud saves into the device store as text, which is why renames and moves
 * must also cope with numbers stored as strings. The tests seed the store, run one step and then
 * inspect keys, value kinds, log lines and whether changes are still pending.
 */
#include <functional>
#include <map>
#include <memory>

#include "PersistenceFixture.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "common/FakeQorConfig.hpp"
#include "services/config/IQorConfig.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/migrations/CloudSaveCache.hpp"
#include "services/migrations/PrefsToCloudMigration.hpp"
#include "services/migrations/PrefsToPrefsMigration.hpp"
#include "services/migrations/QorCloudMigration.hpp"
#include "services/profiling/PerformanceService.hpp"
#include "services/userdata/QorUserData.hpp"
#include "services/wallet/LocalWallet.hpp"
#include "startup/loaders/SaveMigrationLoader.hpp"

namespace corvane {
namespace {

using engine::LogChannel;
using engine::PrefKind;
using testing::FakeAppConfig;

using testsupport::FakeQorConfig;

class Migrations : public testing::UserDataFixture<StavoPlayerPrefs> {};

TEST_F(Migrations, RenameReplacesTheTargetOnlyWhenTheSourceExists) {
    struct Case {
        const char* name;
        std::optional<int> oldValue;
        std::optional<int> newValue;
        std::optional<int> expected;
    };
    // The old key decides: if it exists its value wins, even a 0 over a 5, and if it is missing
    // the new key is left as found. A missing source must not create the target either, hence the
    // empty expectation in the first case.
    const Case cases[] = {
        {"both missing", {}, {}, {}},
        {"old missing, new kept", {}, 5, 5},
        {"old only", 3, {}, 3},
        {"both present: new takes the old value", 3, 5, 3},
        {"old holds zero over a non-zero new", 0, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store().DeleteAll();
        if (c.oldValue) Store().SetInt("Old", *c.oldValue);
        if (c.newValue) Store().SetInt("New", *c.newValue);
        PrefsToPrefsMigration::MigrateInt("Old", "New");
        // Holds in each case, since the source is either absent from the start or removed by the
        // rename.
        EXPECT_FALSE(Store().HasKey("Old"));
        EXPECT_EQ(Store().HasKey("New"), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(Store().GetInt("New"), *c.expected);
        }
    }
    // The other kinds, by map, in order; a kind mismatch reads as the kind's default.
    Store().DeleteAll();
    Store().SetFloat("F.Old", 2.5f);
    Store().SetString("S.Old", "text");
    Store().SetString("S.Chain", "first");
    PrefsToPrefsMigration::MigrateFloats({{"F.Old", "F.New"}});
    // The pairs run in the order listed. "text" first replaces "first" under S.Chain, then travels
    // on to S.End. If the pairs were sorted by key, S.Chain would go first and S.End would receive
    // "first".
    PrefsToPrefsMigration::MigrateStrings({{"S.Old", "S.Chain"}, {"S.Chain", "S.End"}});
    EXPECT_FLOAT_EQ(Store().GetFloat("F.New"), 2.5f);
    EXPECT_EQ(Store().GetString("S.End"), "text");
    EXPECT_FALSE(Store().HasKey("S.Chain"));
}

TEST_F(Migrations, CurrencyRenameReplacesTheZeroOfTheFirstWalletLoad) {
    Store().SetInt("Game.Currency", 420);  // an earlier version's key
    Store().Save();
    LocalWallet wallet(*data, config);
    wallet.LoadWallet();  // before the migrations: creates "Game.Currency.GC" with 0
    EXPECT_EQ(Store().GetInt("Game.Currency.GC"), 0);
    PrefsToPrefsMigration::MigrateInt("Game.Currency", "Game.Currency.GC");
    // The rename changed the store behind the wallet's back, so only a second load brings the 420
    // into its balance. This also shows why a rename must replace an existing target: keeping the
    // 0 written by the first load would lose the player's currency.
    wallet.LoadWallet();
    EXPECT_EQ(wallet.GetBalance("GC"), 420);
    EXPECT_FALSE(Store().HasKey("Game.Currency"));
}

TEST_F(Migrations, MoveNeverOverwritesWhatTheUserDataHolds) {
    // A user data kept in another store, so the move has somewhere to go.
    engine::PlayerPrefsStore cloudStore(dir / "cloud.sqlite");
    StavoPlayerPrefs cloudPrefs(cloudStore);
    QorUserData cloud(cloudPrefs, &config, &cloudStore);

    Store().SetInt("Game.A", 4);
    Store().SetInt("Game.B", 6);
    Store().SetFloat("Game.F", 1.25f);
    Store().SetString("Game.S", "moved");
    cloudStore.SetInt("Game.B", 60);
    // Game.A is free in the target and moves. Game.B exists on both sides, so 60 stays in the
    // target and 6 in the source. Game.Missing has no source and must not appear in the target as
    // a default value.
    PrefsToCloudMigration::MigrateInts(Store(), cloud, {"Game.A", "Game.B", "Game.Missing"});
    PrefsToCloudMigration::MigrateFloat(Store(), cloud, "Game.F");
    PrefsToCloudMigration::MigrateString(Store(), cloud, "Game.S");
    EXPECT_EQ(cloudStore.GetInt("Game.A"), 4);
    EXPECT_FALSE(Store().HasKey("Game.A"));
    EXPECT_EQ(cloudStore.GetInt("Game.B"), 60);  // kept
    EXPECT_EQ(Store().GetInt("Game.B"), 6);      // left where it was
    EXPECT_FALSE(cloudStore.HasKey("Game.Missing"));
    EXPECT_FLOAT_EQ(cloudStore.GetFloat("Game.F"), 1.25f);
    EXPECT_EQ(cloudStore.GetString("Game.S"), "moved");
    // The moves wrote through the user data and left it marked dirty, so a later save is still
    // due.
    EXPECT_TRUE(cloud.IsDirty());

    // With the local backend the user data asks the same store: a key is never moved onto itself.
    Store().SetInt("Game.Local", 9);
    // This overload takes no source store and reads the device store, which is also where this
    // user data lives. The key therefore already exists in the target and is left alone; copying
    // and then removing it would delete the only copy. The clear dirty flag confirms that nothing
    // was written.
    PrefsToCloudMigration::MigrateInt(*data, "Game.Local");
    EXPECT_EQ(Store().GetInt("Game.Local"), 9);
    EXPECT_FALSE(data->IsDirty());
}

// The cloud-save cache restore stores every member as text: a rename or move carries the number the text
// spells; a value that cannot be read as the kind stays where it is, with a warning, and nothing is written
// in its place.
TEST_F(Migrations, TextValuesMoveAsTheirNumbersOrStayWhenUnreadable) {
    // One text-conversion scenario: seed fills the device store, migrate runs a rename in it or a
    // move to the second store, and check is called only when moves is true, so refused cases can
    // leave it null.
    struct Case {
        const char* name;
        std::function<void(engine::PlayerPrefsStore&)> seed;
        std::function<void(engine::PlayerPrefsStore&, IBackendUserData&)> migrate;
        bool moves;
        std::function<void(engine::PlayerPrefsStore&)> check;  // on the target store, when it moved
    };
    // The whole text has to be a number: "-7" moves as -7, while "7 coins" is refused rather than
    // cut to 7. Between kinds, an int may widen to a float, but a float such as 1.5 is no int and
    // an int does not become a string.
    const Case cases[] = {
        {"int rename of a number as text", [](auto& s) { s.SetString("Old", "250"); },
         [](auto& s, auto&) { PrefsToPrefsMigration::MigrateInt(s, "Old", "New"); }, true,
         [](auto& s) {
             EXPECT_EQ(s.KindOf("New"), PrefKind::Integer);
             EXPECT_EQ(s.GetInt("New"), 250);
         }},
        {"int rename of other text", [](auto& s) { s.SetString("Old", "lots"); },
         [](auto& s, auto&) { PrefsToPrefsMigration::MigrateInt(s, "Old", "New"); }, false, nullptr},
        {"int rename of an empty text", [](auto& s) { s.SetString("Old", ""); },
         [](auto& s, auto&) { PrefsToPrefsMigration::MigrateInt(s, "Old", "New"); }, false, nullptr},
        {"int rename of a float", [](auto& s) { s.SetFloat("Old", 1.5f); },
         [](auto& s, auto&) { PrefsToPrefsMigration::MigrateInt(s, "Old", "New"); }, false, nullptr},
        {"float rename of a number as text", [](auto& s) { s.SetString("Old", "2.5"); },
         [](auto& s, auto&) { PrefsToPrefsMigration::MigrateFloat(s, "Old", "New"); }, true,
         [](auto& s) { EXPECT_FLOAT_EQ(s.GetFloat("New"), 2.5f); }},
        {"float rename of an int", [](auto& s) { s.SetInt("Old", 3); },
         [](auto& s, auto&) { PrefsToPrefsMigration::MigrateFloat(s, "Old", "New"); }, true,
         [](auto& s) { EXPECT_FLOAT_EQ(s.GetFloat("New"), 3.0f); }},
        {"string rename of an int", [](auto& s) { s.SetInt("Old", 3); },
         [](auto& s, auto&) { PrefsToPrefsMigration::MigrateString(s, "Old", "New"); }, false, nullptr},
        {"int move of a number as text", [](auto& s) { s.SetString("Old", "-7"); },
         [](auto& s, auto& u) { PrefsToCloudMigration::MigrateInt(s, u, "Old"); }, true,
         [](auto& s) { EXPECT_EQ(s.GetInt("Old"), -7); }},
        {"int move of other text", [](auto& s) { s.SetString("Old", "7 coins"); },
         [](auto& s, auto& u) { PrefsToCloudMigration::MigrateInt(s, u, "Old"); }, false, nullptr},
        {"float move of other text", [](auto& s) { s.SetString("Old", "half"); },
         [](auto& s, auto& u) { PrefsToCloudMigration::MigrateFloat(s, u, "Old"); }, false, nullptr},
    };
    engine::PlayerPrefsStore cloudStore(dir / "cloud.sqlite");
    StavoPlayerPrefs cloudPrefs(cloudStore);
    QorUserData cloud(cloudPrefs, &config, &cloudStore);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store().DeleteAll();
        cloudStore.DeleteAll();
        Store().SetInt("New", 99);  // a rename that cannot read its source leaves this alone
        // Log capture restarts for each case, so the single warning expected below can only come
        // from this migration.
        engine::Console::Reset();
        testsupport::CaptureLogging();
        c.seed(Store());
        const auto before = Store().GetAll();
        c.migrate(Store(), cloud);
        // Renames never touch the second store, so any content there means a move succeeded and
        // the check must look there. A refused move leaves it empty as well, but that branch does
        // not use the flag.
        const bool isMove = !cloudStore.GetAll().empty();
        if (c.moves) {
            EXPECT_FALSE(Store().HasKey("Old"));
            c.check(isMove ? cloudStore : Store());
        } else {
            // Size alone would miss a changed value, so the checks below also confirm that Old is
            // still present and New still holds 99.
            EXPECT_EQ(Store().GetAll().size(), before.size());
            EXPECT_TRUE(Store().HasKey("Old"));
            EXPECT_EQ(Store().GetInt("New"), 99);
            EXPECT_TRUE(cloudStore.GetAll().empty());
            const auto warnings = engine::Console::Captured(LogChannel::Warning);
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find("Old"), std::string::npos) << warnings[0];
        }
    }
}

class QorMigration : public Migrations {
protected:
    // Builds a migration whose game and configuration are looked up through lambdas when needed. A
    // null game stands for no active game, a null qor for a missing configuration. The lambdas
    // keep the raw pointers, so both objects must outlive the returned migration.
    QorCloudMigration Make(const std::string* game, const IQorConfig* qor, PrefsToCloudMigration::KeyList ints = {}) {
        QorCloudMigration::GameLookup lookup{
            [game]() -> std::optional<std::string> { return game ? std::optional<std::string>(*game) : std::nullopt; },
            [qor] { return qor; }};
        return QorCloudMigration(std::move(ints), {}, {}, lookup);
    }
    std::string game = "Qor";
};

TEST_F(QorMigration, LevelStarsFromLegacyKeysOnceAndOnlyOnce) {
    FakeQorConfig qor(4);
    Store().SetInt("Qor.CompletedLevels", 3);
    Store().SetInt("Level0Stars", 1);
    Store().SetString("Level2Stars", "2");  // restored from the cloud cache as text
    Store().SetInt("Level3Stars", 1);       // beyond the completed levels: untouched
    auto migration = Make(&game, &qor);
    migration.Migrate(*data);
    // Three completed levels cover indexes 0 to 2. Level 0 brings its 1, level 1 has no old key
    // and gets 3, and level 2 brings the text "2" as the number 2. Level 3 is outside the count,
    // so its key survives.
    EXPECT_EQ(Store().GetString("Qor.LevelStars"), R"({"0":1,"1":3,"2":2})");
    for (const char* key : {"Level0Stars", "Level1Stars", "Level2Stars"}) EXPECT_FALSE(Store().HasKey(key)) << key;
    EXPECT_TRUE(Store().HasKey("Level3Stars"));
    EXPECT_EQ(Store().GetInt("Qor.CompletedBonusLevels"), 0);
    EXPECT_EQ(Store().GetString("Qor.LevelBonusStars"), "{}");

    // Old keys that reappear after the first run must be neither merged nor removed, because the
    // results already exist. Otherwise a second run would replace the recorded 1 for level 0 with
    // 2.
    Store().SetInt("Level0Stars", 2);
    Store().SetInt("bonusLevel0", 1);
    migration.Migrate(*data);
    EXPECT_EQ(Store().GetString("Qor.LevelStars"), R"({"0":1,"1":3,"2":2})");
    EXPECT_EQ(Store().GetInt("Level0Stars"), 2);
    EXPECT_EQ(Store().GetInt("bonusLevel0"), 1);
}

TEST_F(QorMigration, BonusFlagsCountOnlyOnesAndStarsFollowTheCount) {
    FakeQorConfig qor(4);
    Store().SetInt("bonusLevel0", 1);
    Store().SetInt("bonusLevel1", 0);
    Store().SetInt("bonusLevel2", 1);
    Store().SetInt("bonusLevel9", 1);  // beyond the configured bonus levels
    Store().SetInt("LevelBonus0Stars", 2);
    Store().SetInt("LevelBonus2Stars", 1);
    Store().SetInt("Qor.CompletedLevels", 0);
    auto migration = Make(&game, &qor);
    migration.Migrate(*data);
    // Flags 0 and 2 hold 1 and are counted and removed; flag 1 holds 0, and flag 9 is out of range
    // despite its 1.
    EXPECT_EQ(Store().GetInt("Qor.CompletedBonusLevels"), 2);
    EXPECT_FALSE(Store().HasKey("bonusLevel0"));
    EXPECT_TRUE(Store().HasKey("bonusLevel1"));  // flags other than 1 stay
    EXPECT_FALSE(Store().HasKey("bonusLevel2"));
    EXPECT_TRUE(Store().HasKey("bonusLevel9"));
    // Stars are read for indexes below the count of 2, not for the flagged indexes. Index 0 brings
    // its 2, index 1 has no old key and gets 3, and the stars of bonus level 2 are left behind.
    EXPECT_EQ(Store().GetString("Qor.LevelBonusStars"), R"({"0":2,"1":3})");
    EXPECT_TRUE(Store().HasKey("LevelBonus2Stars"));
    EXPECT_EQ(Store().GetString("Qor.LevelStars"), "{}");
}

TEST_F(QorMigration, GameStepsWaitForAnActiveGameWithItsConfiguration) {
    FakeQorConfig qor(2);
    Store().SetInt("bonusLevel0", 1);
    Store().SetInt("Legacy.Int", 8);
    using Case = std::tuple<const char*, const std::string*, const IQorConfig*>;
    // Either gap is enough to skip the game steps: one log line is written, nothing is thrown, and
    // the bonus flag stays in place for a later run to convert.
    for (const auto& [name, g, q] : {Case{"no game", nullptr, &qor}, Case{"no configuration", &game, nullptr}}) {
        SCOPED_TRACE(name);
        auto migration = Make(g, q, {"Legacy.Int"});
        const std::size_t before = CountContaining(LogChannel::Log, "QorCloudMigration");
        EXPECT_NO_THROW(migration.Migrate(*data));
        EXPECT_EQ(CountContaining(LogChannel::Log, "QorCloudMigration"), before + 1);
        EXPECT_FALSE(Store().HasKey("Qor.CompletedBonusLevels"));
        EXPECT_TRUE(Store().HasKey("bonusLevel0"));
        EXPECT_FALSE(Store().HasPendingChanges());  // the base step still saved
    }
}

class CloudCache : public Migrations {
protected:
    void Put(const std::string& key, const CloudSaveCache::Members& members) {
        Store().SetString("PlayFab.PlayerDataCache." + key, CloudSaveCache::Encode(members));
    }
    // Runs the cache migration on the device store and passes on its result, which is 0 once the
    // installation has been migrated.
    std::size_t Run() {
        LibraryLogger logger("Test");
        return CloudSaveCache::Migrate(Store(), logger);
    }
};

TEST_F(CloudCache, TheLatestSaveWinsAndEveryCacheKeyGoes) {
    Put("a", {{"PlayFab.LastSaveTimeUTC", "2021-05-01T10:00:00Z"}, {"Game.Currency", "10"}});
    // This entry has the latest time although its format differs from the others, so times must be
    // compared as parsed dates and not as text: as strings, "03/04/2022" would sort before
    // "2021-05-01".
    Put("b", {{"PlayFab.LastSaveTimeUTC", "03/04/2022 05:06:07"}, {"Game.Currency", "20"}, {"Level0Stars", "2"}});
    Put("c", {{"PlayFab.LastSaveTimeUTC", "2020-01-01T00:00:00Z"}, {"Game.Currency", "30"}});
    EXPECT_EQ(Run(), 3u);
    EXPECT_EQ(Store().GetString("Game.Currency"), "20");
    EXPECT_EQ(Store().KindOf("Level0Stars"), PrefKind::String);
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(Store().HasKey(std::string("PlayFab.PlayerDataCache.") + key));
    // The marker is what limits the migration to one run, and it has to be saved together with the
    // copied values, so no change may be left pending.
    EXPECT_EQ(Store().GetInt("MigrateFromPlayfabToLocal"), 1);
    EXPECT_FALSE(Store().HasPendingChanges());

    // Copied numbers are text until the game's user data first reads them.
    EXPECT_EQ(data->GetInt("Game.Currency"), 20);
    // The read did more than convert: it stored the number back as an integer, so the text form is
    // gone from the store afterwards.
    EXPECT_EQ(Store().KindOf("Game.Currency"), PrefKind::Integer);

    // Once per installation.
    Put("d", {{"Game.Currency", "99"}});
    // The marker from the first run stops this one before it touches the new entry, so "d" is
    // neither copied nor removed.
    EXPECT_EQ(Run(), 0u);
    EXPECT_TRUE(Store().HasKey("PlayFab.PlayerDataCache.d"));
}

TEST_F(CloudCache, ChoiceWithoutTimesAndWithUnusableEntries) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> raw;  // key suffix → stored text (already encoded)
        std::optional<std::string> expected;                   // "Game.Value" after the run; none: nothing copied
        bool cacheKeysRemain;
    };
    const auto enc = [](CloudSaveCache::Members m) { return CloudSaveCache::Encode(m); };
    // A readable time beats none regardless of order, and among entries without a time the first
    // is kept. An unreadable time counts as no time, so that entry can still be used, whereas a
    // save dated exactly at the epoch is not chosen even when it is alone. If nothing is chosen,
    // the cache keys stay.
    const Case cases[] = {
        {"no time then a time: the timed one",
         {{"1", enc({{"Game.Value", "first"}})},
          {"2", enc({{"PlayFab.LastSaveTimeUTC", "2022-01-01T00:00:00"}, {"Game.Value", "second"}})}},
         "second",
         false},
        {"two without times: the first",
         {{"1", enc({{"Game.Value", "first"}})}, {"2", enc({{"Game.Value", "second"}})}},
         "first",
         false},
        {"only one, at the epoch: nothing",
         {{"1", enc({{"PlayFab.LastSaveTimeUTC", "1970-01-01T00:00:00Z"}, {"Game.Value", "x"}})}},
         std::nullopt,
         true},
        {"unreadable time is a fallback",
         {{"1", enc({{"PlayFab.LastSaveTimeUTC", "yesterday"}, {"Game.Value", "fallback"}})}},
         "fallback",
         false},
        {"undecodable entries are skipped",
         {{"1", "%%% not base64"},
          {"2", "aGVsbG8="},
          {"3", enc({{"Game.Value", "good"}})},
          {"4", CloudSaveCache::Encode({}) + ""}},
         "good",
         false},
        {"nothing usable", {{"1", "@@@"}}, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the marker left by the previous case, without which this run would do
        // nothing.
        Store().DeleteAll();
        for (const auto& [key, text] : c.raw) Store().SetString("PlayFab.PlayerDataCache." + key, text);
        // Present in each case, so at least one warning is due even where the other entries are
        // fine.
        Store().SetInt("PlayFab.PlayerDataCache.int", 5);  // not a cached save: skipped, logged
        const std::size_t warnings = Lines(LogChannel::Warning).size();
        EXPECT_NO_THROW(Run());
        EXPECT_GT(Lines(LogChannel::Warning).size(), warnings);
        EXPECT_EQ(Store().HasKey("Game.Value"), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(Store().GetString("Game.Value"), *c.expected);
        }
        EXPECT_EQ(Store().HasKey("PlayFab.PlayerDataCache.1"), c.cacheKeysRemain);
        // Set even when nothing was copied, so unusable entries are not tried again on the next
        // start.
        EXPECT_EQ(Store().GetInt("MigrateFromPlayfabToLocal"), 1);
    }
}

TEST_F(CloudCache, InvariantDateTimes) {
    struct Case {
        const char* text;
        std::optional<std::tuple<int, int, int, int, int, int>> expected;
    };
    // Slashed dates are month first, so 03/04 is the 4th of March. An offset is converted to UTC:
    // 07:06:07+02:00 becomes 05:06:07. PM adds twelve hours, turning 5 into 17, and a date without
    // a time means midnight. Impossible dates such as 02/30 and text after the time are refused,
    // not adjusted.
    const Case cases[] = {
        {"2022-03-04T05:06:07Z", std::tuple{2022, 3, 4, 5, 6, 7}},
        {"2022-03-04T05:06:07.1234567", std::tuple{2022, 3, 4, 5, 6, 7}},
        {"2022-03-04T07:06:07+02:00", std::tuple{2022, 3, 4, 5, 6, 7}},
        {"2022-03-04", std::tuple{2022, 3, 4, 0, 0, 0}},
        {"03/04/2022 05:06:07", std::tuple{2022, 3, 4, 5, 6, 7}},
        {"3/4/2022 5:06:07 PM", std::tuple{2022, 3, 4, 17, 6, 7}},
        {"02/30/2022 00:00:00", std::nullopt},
        {"2022-13-01", std::nullopt},
        {"2022-03-04T05:06:07 trailing", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = CloudSaveCache::ParseInvariantDateTime(c.text);
        // An assertion rather than an expectation, because a mismatch would leave c.expected
        // without a value when it is unpacked below.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (!parsed) continue;
        const auto [y, mo, d, h, mi, s] = *c.expected;
        // Dividing by ten million ticks compares whole seconds, so the case with the fraction
        // .1234567 matches its expected time.
        EXPECT_EQ(parsed->Ticks() / 10'000'000, engine::DateTime(y, mo, d, h, mi, s).Ticks() / 10'000'000);
    }
}

TEST_F(CloudCache, LoaderRunsOverTheDeviceStore) {
    Put("a", {{"Game.Value", "from cache"}});
    SaveMigrationLoader loader;
    EXPECT_EQ(loader.Info().HasAfter, false);
    PerformanceService profiler;
    LoaderCollection loaders(profiler);
    auto task = loader.Load(loaders);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // Reading through a reopened store shows that the loader saved its result, not just changed
    // the values in memory.
    EXPECT_EQ(Reopen().GetString("Game.Value"), "from cache");
}

}  // namespace
}  // namespace corvane
