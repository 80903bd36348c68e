#include <map>

#include "LevelFixture.hpp"
#include "level/LevelUserDataMigrationSystem.hpp"

namespace corvane::leveltest {
namespace {

// Device preferences apart from the user data's store, so that what moves between them shows.
class MemoryPrefs : public IPlayerPrefs {
public:
    float GetFloat(std::string_view key, float d) override { return Has(key) ? std::stof(values[std::string(key)]) : d; }
    float GetFloat(std::string_view key) override { return GetFloat(key, 0.0f); }
    void SetFloat(std::string_view key, float v) override { values[std::string(key)] = std::to_string(v); }
    bool HasKey(std::string_view key) override { return Has(key); }
    void Save() override { ++saves; }
    void DeleteKey(std::string_view key) override { values.erase(std::string(key)); }
    int32_t GetInt(std::string_view key, int32_t d) override { return Has(key) ? std::stoi(values[std::string(key)]) : d; }
    int32_t GetInt(std::string_view key) override { return GetInt(key, 0); }
    void SetInt(std::string_view key, int32_t v) override { values[std::string(key)] = std::to_string(v); }
    std::string GetString(std::string_view key, std::string_view d) override {
        return Has(key) ? values[std::string(key)] : std::string(d);
    }
    std::string GetString(std::string_view key) override { return GetString(key, ""); }
    void SetString(std::string_view key, std::string_view v) override { values[std::string(key)] = std::string(v); }
    bool GetBool(std::string_view key, bool d) override { return Has(key) ? values[std::string(key)] == "1" : d; }
    void SetBool(std::string_view key, bool v) override { values[std::string(key)] = v ? "1" : "0"; }

    bool Has(std::string_view key) const { return values.count(std::string(key)) != 0; }
    std::map<std::string, std::string> values;
    int saves = 0;
};

class LevelMigration : public LevelTest {};

TEST_F(LevelMigration, MovesLegacyValuesOnlyWhereTheUserDataHasNone) {
    MemoryPrefs device;
    device.SetInt("Game.CompletedLevels", 7);
    device.SetInt("Game.HighestLevel", 6);
    device.SetInt("Qor.TotalLevelCompletes", 5);
    device.SetInt("Qor.TotalLevelRetries", 4);
    device.SetInt("Qor.TotalLevelStart", 3);
    device.SetInt("Qor.Level.TotalLevels", 9);
    device.SetInt("Game.Level.Hint", 7);
    device.SetString("Qor.Level.Normal.MetaData", R"({"Level":7,"Type":"Normal","Data":{}})");
    device.SetInt("Qor.TotalLevelStartsFirstSession", 2);  // never migrated
    userData->SetInt("Qor.TotalLevelRetries", 11, true);     // already there: the preference stays

    LevelUserDataMigrationSystem migration(C(), &device);
    migration.Initialize();

    const std::pair<const char*, int> moved[] = {{"Qor.CompletedLevels", 7}, {"Qor.HighestLevel", 6},
                                                 {"Qor.TotalLevelCompletes", 5}, {"Qor.TotalLevelStart", 3},
                                                 {"Qor.Level.TotalLevels", 9}, {"Game.Level.Hint", 7}};
    for (const auto& [key, value] : moved) {
        EXPECT_EQ(userData->GetInt(key), value) << key;
        EXPECT_FALSE(device.Has(key)) << key;
    }
    EXPECT_EQ(userData->GetString("Qor.Level.Normal.MetaData"), R"({"Level":7,"Type":"Normal","Data":{}})");
    EXPECT_FALSE(device.Has("Game.CompletedLevels"));
    EXPECT_FALSE(device.Has("Game.HighestLevel"));
    EXPECT_EQ(userData->GetInt("Qor.TotalLevelRetries"), 11);
    EXPECT_EQ(device.GetInt("Qor.TotalLevelRetries"), 4);
    EXPECT_TRUE(device.Has("Qor.TotalLevelStartsFirstSession"));
    EXPECT_EQ(Game().currentLevel().Value, 7);
    EXPECT_EQ(device.saves, 1);
}

TEST_F(LevelMigration, NothingStoredStartsAtLevelZeroAndWritesNoKey) {
    MemoryPrefs device;
    LevelUserDataMigrationSystem migration(C(), &device);
    migration.Initialize();
    EXPECT_EQ(Game().currentLevel().Value, 0);
    EXPECT_FALSE(userData->HasKey("Qor.CompletedLevels"));
    EXPECT_EQ(device.saves, 0);
}

}  // namespace
}  // namespace corvane::leveltest
