/*
 * Checks how the user data reads, defaults, saves, converts and migrates values. Most tests write
 * through the user data and then look at the raw key in the store, so they pin the stored form as
 * well as the value returned. Reopening the store separates what was saved from what was only in
 * memory. Objects built on the store before a reopening have to be built again on the new one,
 * which also starts the save count at zero.
 */
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "PersistenceFixture.hpp"
#include "services/migrations/PrefsToCloudMigration.hpp"
#include "services/migrations/PrefsToPrefsMigration.hpp"
#include "services/userdata/LocalUserData.hpp"
#include "services/userdata/QorUserData.hpp"

namespace corvane {

struct LevelRecord {
    int Fails = 0;
    float Duration = 0.0f;
    bool Skipped = false;
};
// The round-trip test compares the stored text character by character, so renaming or reordering
// these fields changes what it must expect.
CORVANE_JSON_FIELDS(LevelRecord, Fails, Duration, Skipped)

namespace {

using engine::LogChannel;
using testing::CountingPrefs;
using testing::FakeAppConfig;

class UserData : public testing::UserDataFixture<CountingPrefs> {};

TEST_F(UserData, ReadOfAMissingPathStoresItsDefaultAndMarksDirty) {
    // No default is registered, so the read gives 0. The read itself writes that 0 to the store,
    // which is why the data turns dirty.
    EXPECT_EQ(data->GetInt("Game.A"), 0);
    EXPECT_TRUE(data->IsDirty());
    EXPECT_TRUE(Store().HasKey("Game.A"));

    data->SetDefaultInt("Game.B", 7);
    EXPECT_FALSE(Store().HasKey("Game.B"));  // registering writes nothing
    // This first read stores the 7, so the later default of 9 finds a value in place and has no
    // effect.
    EXPECT_EQ(data->GetInt("Game.B"), 7);
    data->SetDefaultInt("Game.B", 9);  // the path exists now
    EXPECT_EQ(data->GetInt("Game.B"), 7);

    data->SetDefaultBool("Game.Flag", true);
    EXPECT_TRUE(data->GetBool("Game.Flag"));
    // Booleans have no kind of their own in the store: true is kept as the integer 1.
    EXPECT_EQ(Store().KindOf("Game.Flag"), engine::PrefKind::Integer);
    EXPECT_EQ(Store().GetInt("Game.Flag"), 1);

    data->SetDefaultFloat("Game.F", 1.5f);
    EXPECT_FLOAT_EQ(data->GetFloat("Game.F"), 1.5f);
    data->SetDefaultString("Game.S", "abc");
    EXPECT_EQ(data->GetString("Game.S"), "abc");
    EXPECT_EQ(Store().GetString("Game.S"), "abc");

    // A stored value of another kind reads as the kind's default, as the store gives it.
    data->SetInt("Game.Number", 5, false);
    EXPECT_EQ(data->GetString("Game.Number"), "");
    // Only a stored 1 reads as true.
    data->SetInt("Game.Two", 2, false);
    EXPECT_FALSE(data->GetBool("Game.Two"));
}

TEST_F(UserData, DirtyDataIsSavedOncePerFrameAndCleanDataNever) {
    // The last argument decides whether the write marks the data dirty. With false the value
    // reaches the store's memory, but the next Update sees nothing to save.
    data->SetInt("Game.A", 1, false);
    data->Update();
    EXPECT_EQ(prefs->saves, 0);
    EXPECT_FALSE(Reopen().HasKey("Game.A"));  // stored in memory, never saved

    // Reopening replaced the store, so the preferences and the data are rebuilt over the new one,
    // with the count back at 0.
    prefs = std::make_unique<CountingPrefs>(Store());
    data = std::make_unique<QorUserData>(*prefs, &config, &Store());
    data->SetInt("Game.A", 1, true);
    data->SetInt("Game.B", 2, true);
    data->SetBool("Game.C", true, true);
    EXPECT_TRUE(data->IsDirty());
    data->Update();
    // Three dirty writes in one frame cost a single save, and that save clears the flag, so the
    // second Update adds none.
    EXPECT_EQ(prefs->saves, 1);
    EXPECT_FALSE(data->IsDirty());
    data->Update();
    EXPECT_EQ(prefs->saves, 1);
    EXPECT_EQ(Reopen().GetInt("Game.B"), 2);

    // SaveAsync saves but leaves the flag; the next frame saves again.
    prefs = std::make_unique<CountingPrefs>(Store());
    data = std::make_unique<QorUserData>(*prefs, &config, &Store());
    data->SetInt("Game.D", 4, true);
    EXPECT_TRUE(data->SaveAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(data->IsDirty());
    data->Update();
    // One save came from SaveAsync and one from Update, which still found the flag set.
    EXPECT_EQ(prefs->saves, 2);
}

TEST_F(UserData, FlushSavesWritesMadeDuringTeardownEvenWithoutTheDirtyFlag) {
    data->SetInt("Game.Late", 3, false);
    data->SetInt("Game.LateDirty", 4, true);
    data->Flush();
    EXPECT_FALSE(data->IsDirty());
    // One save covers both writes: Flush does not depend on the flag, so the value written with
    // false is kept too.
    EXPECT_EQ(prefs->saves, 1);
    auto& reopened = Reopen();
    EXPECT_EQ(reopened.GetInt("Game.Late"), 3);
    EXPECT_EQ(reopened.GetInt("Game.LateDirty"), 4);
}

TEST_F(UserData, ObjectsRoundTripWithFieldOrderAndIntegerKeyedMaps) {
    data->SetObject("Game.Record", LevelRecord{2, 1.5f, true});
    EXPECT_EQ(Store().GetString("Game.Record"), R"({"Fails":2,"Duration":1.5,"Skipped":true})");
    // SetObject was given no dirty argument and still marks the data dirty.
    EXPECT_TRUE(data->IsDirty());
    const auto record = data->GetObject<LevelRecord>("Game.Record");
    EXPECT_EQ(record.Fails, 2);
    EXPECT_TRUE(record.Skipped);

    data->SetObject("Qor.LevelStars", std::map<int, int>{{0, 3}, {1, 2}, {10, 1}});
    // JSON member names are strings, so the integer key 10 is written as "10" and turned back into
    // an integer when read.
    EXPECT_EQ(Store().GetString("Qor.LevelStars"), R"({"0":3,"1":2,"10":1})");
    EXPECT_EQ((data->GetObject<std::map<int, int>>("Qor.LevelStars")), (std::map<int, int>{{0, 3}, {1, 2}, {10, 1}}));

    // Missing path: the registered default text is stored and read; a null default gives null.
    data->SetDefaultObject("Game.Defaulted", R"({"Fails":5,"Duration":0,"Skipped":false})");
    EXPECT_EQ(data->GetObject<LevelRecord>("Game.Defaulted").Fails, 5);
    EXPECT_TRUE(Store().HasKey("Game.Defaulted"));
    data->SetDefaultObject("Game.Null", "null");
    EXPECT_EQ(data->GetObject<std::shared_ptr<LevelRecord>>("Game.Null"), nullptr);
    // Nothing was registered for this path, and an optional then reads as empty, not as a record
    // with default fields.
    EXPECT_EQ(data->GetObject<std::optional<LevelRecord>>("Game.Nothing"), std::nullopt);
}

TEST_F(UserData, UnreadableObjectTextFallsBackToTheDefaultAndIsKeptAside) {
    struct Case {
        const char* name;
        const char* stored;
    };
    // The limits behind the cases: 4294967296 is 2^32, while an int ends at 2147483647; 1e300 is
    // far above the largest float, about 3.4e38; -2147483649 is one below the smallest int. The
    // order matters as well: the text of the last record case is still expected in the copy after
    // the loop.
    const Case cases[] = {
        {"not JSON", R"({"Fails":)"},
        {"wrong shape", R"([1,2,3])"},
        {"wrong member type", R"({"Fails":"many","Duration":0,"Skipped":false})"},
        {"map with a non-integer member", R"({"zero":3})"},
        {"count beyond its type", R"({"Fails":4294967296,"Duration":0,"Skipped":false})"},
        {"fraction for a count", R"({"Fails":1.5,"Duration":0,"Skipped":false})"},
        {"duration beyond a float", R"({"Fails":1,"Duration":1e300,"Skipped":false})"},
        {"duration that is no number", R"({"Fails":1,"Duration":"long","Skipped":false})"},
        {"map with a value beyond its type", R"({"0":1e10})"},
        {"map with a negative value beyond its type", R"({"0":-2147483649})"},
        {"map with a fraction", R"({"0":2.5})"},
    };
    // The defaults differ from what a careless conversion of the stored texts could give: 1.5 cut
    // to an int is 1 and 4294967296 wrapped to 32 bits is 0, so a 9 can only come from the
    // default.
    data->SetDefaultObject("Game.Record", R"({"Fails":9,"Duration":0,"Skipped":false})");
    data->SetDefaultObject("Game.Stars", R"({"0":1})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name selects the path and the type, so a new map case needs "map" in its name
        // and a record case must not contain it.
        const bool isMap = std::string(c.name).find("map") != std::string::npos;
        const char* path = isMap ? "Game.Stars" : "Game.Record";
        Store().SetString(path, c.stored);
        // Removes the copy left by the previous case, so the one found below was made by this
        // read.
        Store().DeleteKey(std::string(path) + ".unreadable");
        const std::size_t errorsBefore = Lines(LogChannel::Error).size();
        std::string error;
        if (isMap) {
            std::map<int, int> stars;
            // False reports the unreadable text, yet the output argument is filled with the
            // registered default.
            EXPECT_FALSE(data->TryGetObject(path, stars, &error));
            EXPECT_EQ(stars, (std::map<int, int>{{0, 1}}));
        } else {
            LevelRecord record;
            EXPECT_FALSE(data->TryGetObject(path, record, &error));
            EXPECT_EQ(record.Fails, 9);
            EXPECT_EQ(data->GetObject<LevelRecord>(path).Fails, 9);
        }
        EXPECT_FALSE(error.empty());
        // Only growth is checked, since a record case reads the path twice and a map case once.
        EXPECT_GT(Lines(LogChannel::Error).size(), errorsBefore);
        // The path keeps its text; a copy waits under ".unreadable" for the write that replaces it.
        EXPECT_EQ(Store().GetString(path), c.stored);
        EXPECT_EQ(Store().GetString(std::string(path) + ".unreadable"), c.stored);
    }
    data->SetObject("Game.Record", LevelRecord{1, 0.0f, false});
    // The write replaces the text at the path but leaves the copy, which still holds the last
    // unreadable record.
    EXPECT_EQ(Store().GetString("Game.Record.unreadable"), R"({"Fails":1,"Duration":"long","Skipped":false})");

    // Numbers that fit are read whatever their spelling: a whole number written as a float, the extremes.
    Store().SetString("Game.Stars", R"({"0":3.0,"1":2147483647,"2":-2147483648})");
    // 3.0 has no fraction and reads as 3, whereas 2.5 was refused above. Both ends of the int
    // range are accepted.
    EXPECT_EQ((data->GetObject<std::map<int, int>>("Game.Stars")),
              (std::map<int, int>{{0, 3}, {1, std::numeric_limits<int>::max()}, {2, std::numeric_limits<int>::min()}}));
}

TEST_F(UserData, LegacyTextNumbersAreConvertedOnceOrLeftAlone) {
    struct Case {
        const char* text;
        char deviceSeparator;
        bool isFloat;
        std::optional<double> converted;  // none: unreadable, kept as text
    };
    // A point is accepted whatever the device separator, a comma only when it is the device
    // separator: "1,5" gives 1.5 with ',' and stays text with '.'. Grouped digits such as
    // "1.000,5" are refused, surrounding spaces are not. "99999999999" does not fit an int.
    const Case cases[] = {
        {"12", '.', false, 12},  {"-7", '.', false, -7},          {" 42 ", '.', false, 42},   {"1.5", '.', false, {}},
        {"abc", '.', false, {}}, {"99999999999", '.', false, {}}, {"1.5", '.', true, 1.5},    {"1.5", ',', true, 1.5},
        {"1,5", ',', true, 1.5}, {"1,5", '.', true, {}},          {"1.000,5", ',', true, {}}, {"1,2,3", ',', true, {}},
        {"nan", '.', true, {}},  {"12", ',', true, 12},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.isFloat ? " float" : " int") + " sep " + c.deviceSeparator);
        // A new path for each case, "Legacy.0" first, so no case meets a value converted or a
        // default registered by another.
        const std::string path = "Legacy." + std::to_string(index++);
        data->SetDeviceDecimalSeparator(c.deviceSeparator);
        Store().SetString(path, c.text);
        // 77 is the value of no case, so reading it back proves that the default was used.
        data->SetDefaultInt(path, 77);
        data->SetDefaultFloat(path, 77.0f);
        const std::size_t errorsBefore = Lines(LogChannel::Error).size();
        const double read = c.isFloat ? data->GetFloat(path) : data->GetInt(path);
        if (c.converted) {
            // The expected value goes through float because GetFloat returns one; the integers
            // used here are small enough to survive that unchanged.
            EXPECT_DOUBLE_EQ(read, static_cast<float>(*c.converted));
            EXPECT_EQ(Store().KindOf(path), c.isFloat ? engine::PrefKind::Float : engine::PrefKind::Integer);
            EXPECT_FALSE(Store().HasPendingChanges());  // saved at once
        } else {
            EXPECT_DOUBLE_EQ(read, 77.0);
            EXPECT_EQ(Store().KindOf(path), engine::PrefKind::String);
            // Unlike a missing path, an unreadable one does not get the default stored over it:
            // the text stays as it was.
            EXPECT_EQ(Store().GetString(path), c.text);
            EXPECT_EQ(Lines(LogChannel::Error).size(), errorsBefore + 1);
        }
    }
    // A path that holds a number is read without a write.
    Store().SetInt("Plain", 12);
    // Saving first leaves nothing pending, so a pending change after the read could only come from
    // the read itself.
    Store().Save();
    EXPECT_EQ(data->GetInt("Plain"), 12);
    EXPECT_FALSE(Store().HasPendingChanges());
}

TEST_F(UserData, MarkImportantLogsOncePerPathAndTheLoadedEventFiresOnEverySet) {
    data->MarkImportant("Qor.CompletedLevels");
    data->MarkImportant("Qor.CompletedLevels");
    // The second call for the same path adds neither a log line nor an entry.
    EXPECT_EQ(CountContaining(LogChannel::Log, "[Info] AbstractUserData: Qor.CompletedLevels marked as important"), 1u);
    EXPECT_EQ(data->ImportantValues().size(), 1u);

    std::vector<bool> raised;
    data->CloudSaveLoadedChanged().Subscribe([&](bool value) { raised.push_back(value); });
    data->SetIsCloudSaveLoaded(true);
    data->SetIsCloudSaveLoaded(true);
    // Setting the value it already has raises the event again, so subscribers must cope with
    // repeats.
    EXPECT_EQ(raised, (std::vector<bool>{true, true}));
}

// Moves no keys: its Migrate only notes that it ran, and the log shared with the cloud migrations
// shows the order between them.
class RecordingLocal : public PrefsToPrefsMigration {
public:
    explicit RecordingLocal(std::vector<std::string>& log) : log_(log) {}
    const KeyMap* OldToNewInts() const override { return nullptr; }
    const KeyMap* OldToNewFloats() const override { return nullptr; }
    const KeyMap* OldToNewStrings() const override { return nullptr; }
    void Migrate() override { log_.push_back("local"); }

private:
    // Borrowed from the test body, so the migration may run only while that vector lives.
    std::vector<std::string>& log_;
};

class RecordingCloud : public PrefsToCloudMigration {
public:
    RecordingCloud(std::vector<std::string>& log, bool fail) : log_(log), fail_(fail) {}
    const KeyList* IntKeys() const override { return nullptr; }
    const KeyList* FloatKeys() const override { return nullptr; }
    const KeyList* StringKeys() const override { return nullptr; }
    void Migrate(IBackendUserData&) override {
        // Logged before the throw, so a failing run leaves a "cloud" without an "important" after
        // it.
        log_.push_back("cloud");
        if (fail_) throw std::runtime_error("broken asset");
    }
    void MarkImportantValues(IBackendUserData&) override { log_.push_back("important"); }

private:
    std::vector<std::string>& log_;
    bool fail_;
};

TEST_F(UserData, MigrateRunsLocalThenCloudAssetsSavesAndAnnouncesTheLoadedSave) {
    std::vector<std::string> log;
    config.local.push_back(std::make_shared<RecordingLocal>(log));
    config.cloud.push_back(std::make_shared<RecordingCloud>(log, false));
    config.cloud.push_back(std::make_shared<RecordingCloud>(log, false));
    data->CloudSaveLoadedChanged().Subscribe([&](bool value) { log.push_back(value ? "loaded" : "cleared"); });
    // A dirty write before the run; the one save counted below happens during the migration, as no
    // Update is called.
    data->SetInt("Game.A", 1, true);
    EXPECT_FALSE(data->IsCloudSaveLoaded());
    auto task = data->MigrateAsync();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // Each cloud asset marks its important values right after its own migration, before the next
    // asset starts.
    EXPECT_EQ(log, (std::vector<std::string>{"local", "cloud", "important", "cloud", "important", "loaded"}));
    EXPECT_TRUE(data->IsCloudSaveLoaded());
    EXPECT_EQ(prefs->saves, 1);

    // A failing asset fails the run: earlier steps stay, the flag is not announced.
    log.clear();
    auto failing = std::make_unique<QorUserData>(*prefs, &config, &Store());
    // Placed between the two working assets: the first completes, the second throws, and the third
    // never runs, so the log ends at the second "cloud".
    config.cloud.insert(config.cloud.begin() + 1, std::make_shared<RecordingCloud>(log, true));
    auto failed = failing->MigrateAsync();
    // The exception does not leave MigrateAsync; it ends up in the returned task as a faulted
    // status.
    EXPECT_EQ(failed.Status(), async::TaskStatus::Faulted);
    EXPECT_FALSE(failing->IsCloudSaveLoaded());
    EXPECT_EQ(log, (std::vector<std::string>{"local", "cloud", "important", "cloud"}));
}

}  // namespace
}  // namespace corvane
