#include <functional>
#include <memory>

#include "LevelFixture.hpp"
#include "level/LevelUserDataMigrationSystem.hpp"

namespace corvane::leveltest {
namespace {

// Device preferences in a file apart from the user data's store, so that what moves between them shows.
class LevelMigration : public LevelTest {
protected:
    std::filesystem::path DeviceFile() const { return dir / "device.sqlite"; }
    // The device file as the next run would find it.
    std::unique_ptr<engine::PlayerPrefsStore> DeviceOnDisk() const {
        return std::make_unique<engine::PlayerPrefsStore>(DeviceFile());
    }
};

TEST_F(LevelMigration, MovesLegacyValuesOnlyWhereTheUserDataHasNone) {
    engine::PlayerPrefsStore device(DeviceFile());
    device.SetInt("Game.CompletedLevels", 7);
    device.SetInt("Game.HighestLevel", 6);
    device.SetInt("Qor.TotalLevelCompletes", 5);
    device.SetInt("Qor.TotalLevelRetries", 4);
    device.SetInt("Qor.TotalLevelStart", 3);
    device.SetInt("Qor.Level.TotalLevels", 9);
    device.SetInt("Game.Level.Hint", 7);
    device.SetString("Qor.Level.Normal.MetaData", R"({"Level":7,"Type":"Normal","Data":{}})");
    device.SetInt("Qor.TotalLevelStartsFirstSession", 2);  // never migrated
    userData->SetInt("Qor.TotalLevelRetries", 11, true);   // already there: the preference stays

    LevelUserDataMigrationSystem migration(C(), &device);
    migration.Initialize();

    const std::pair<const char*, int> moved[] = {{"Qor.CompletedLevels", 7},     {"Qor.HighestLevel", 6},
                                                 {"Qor.TotalLevelCompletes", 5}, {"Qor.TotalLevelStart", 3},
                                                 {"Qor.Level.TotalLevels", 9},   {"Game.Level.Hint", 7}};
    for (const auto& [key, value] : moved) {
        EXPECT_EQ(userData->GetInt(key), value) << key;
        EXPECT_FALSE(device.HasKey(key)) << key;
    }
    EXPECT_EQ(userData->GetString("Qor.Level.Normal.MetaData"), R"({"Level":7,"Type":"Normal","Data":{}})");
    EXPECT_FALSE(device.HasKey("Game.CompletedLevels"));
    EXPECT_FALSE(device.HasKey("Game.HighestLevel"));
    EXPECT_EQ(userData->GetInt("Qor.TotalLevelRetries"), 11);
    EXPECT_EQ(device.GetInt("Qor.TotalLevelRetries"), 4);
    EXPECT_TRUE(device.HasKey("Qor.TotalLevelStartsFirstSession"));
    EXPECT_EQ(Game().currentLevel().Value, 7);
    EXPECT_FALSE(device.HasPendingChanges());
}

TEST_F(LevelMigration, NothingStoredStartsAtLevelZeroAndWritesNoKey) {
    engine::PlayerPrefsStore device(DeviceFile());
    LevelUserDataMigrationSystem migration(C(), &device);
    migration.Initialize();
    EXPECT_EQ(Game().currentLevel().Value, 0);
    EXPECT_FALSE(userData->HasKey("Qor.CompletedLevels"));
}

// The restore of the cloud-save cache leaves every value as text: numbers move as the numbers they spell,
// text that is no number stays where it is and nothing is written over it.
TEST_F(LevelMigration, NumbersStoredAsTextMoveAndUnreadableTextStays) {
    engine::PlayerPrefsStore device(DeviceFile());
    device.SetString("Game.CompletedLevels", "12");
    device.SetString("Game.HighestLevel", "twelve");
    device.SetString("Qor.TotalLevelStart", " 30 ");
    device.SetFloat("Qor.TotalLevelRetries", 2.5f);

    LevelUserDataMigrationSystem migration(C(), &device);
    migration.Initialize();

    EXPECT_EQ(userData->GetInt("Qor.CompletedLevels"), 12);
    EXPECT_EQ(Game().currentLevel().Value, 12);
    EXPECT_EQ(userData->GetInt("Qor.TotalLevelStart"), 30);
    EXPECT_EQ(device.GetString("Game.HighestLevel"), "twelve");
    EXPECT_FALSE(userData->HasKey("Qor.HighestLevel"));
    EXPECT_FALSE(device.HasKey("Qor.HighestLevel"));
    EXPECT_FLOAT_EQ(device.GetFloat("Qor.TotalLevelRetries"), 2.5f);
    EXPECT_FALSE(userData->HasKey("Qor.TotalLevelRetries"));
    bool warned = false;
    for (const std::string& line : Warnings()) warned = warned || line.find("Game.HighestLevel") != std::string::npos;
    EXPECT_TRUE(warned);
}

// User data that reports, when it saves, what the device file holds at that moment.
class ObservedUserData : public LocalUserData {
public:
    using LocalUserData::LocalUserData;
    async::Task<void> SaveAsync() override {
        if (onSave) onSave();
        return LocalUserData::SaveAsync();
    }
    std::function<void()> onSave;
};

// A run killed at any point of the migration finds every value in the user data's file, in the device file,
// or in both, never in neither: the user data is saved before the device file loses the originals.
TEST_F(LevelMigration, TheCopiesAreSavedBeforeTheOriginalsAreDeleted) {
    {
        engine::PlayerPrefsStore seed(DeviceFile());
        seed.SetInt("Game.CompletedLevels", 7);
        seed.SetInt("Qor.TotalLevelCompletes", 5);
        ASSERT_TRUE(seed.Save());
    }
    engine::PlayerPrefsStore userStore(dir / "user.sqlite");
    StavoPlayerPrefs userPrefs(userStore);
    ObservedUserData observed(userPrefs);
    TestBackend observedBackend(observed);
    BackendService::Instance().RegisterBackend(observedBackend);
    int saves = 0;
    observed.onSave = [&] {
        ++saves;
        auto onDisk = DeviceOnDisk();  // a kill now: the device file still holds the originals
        EXPECT_EQ(onDisk->GetInt("Game.CompletedLevels", -1), 7);
        EXPECT_EQ(onDisk->GetInt("Qor.TotalLevelCompletes", -1), 5);
    };

    engine::PlayerPrefsStore device(DeviceFile());
    LevelUserDataMigrationSystem migration(C(), &device);
    migration.Initialize();
    EXPECT_EQ(saves, 1);

    engine::PlayerPrefsStore userOnDisk(dir / "user.sqlite");
    EXPECT_EQ(userOnDisk.GetInt("Qor.CompletedLevels", -1), 7);
    EXPECT_EQ(userOnDisk.GetInt("Qor.TotalLevelCompletes", -1), 5);
    auto deviceAfter = DeviceOnDisk();
    EXPECT_FALSE(deviceAfter->HasKey("Game.CompletedLevels"));
    EXPECT_FALSE(deviceAfter->HasKey("Qor.TotalLevelCompletes"));
    BackendService::Instance().RegisterBackend(*backend);
}

}  // namespace
}  // namespace corvane::leveltest
