/*
 * Checks the typed preference wrapper over two kinds of store. The fixture's tests use a store
 * with an empty path and stay in memory; the last test writes a real file, drops the store object
 * and reads the values back. The device store is process-wide, so that test sets its path before
 * first use and resets it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/PlayerPrefsStore.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/prefs/StavoPlayerPrefsUtils.hpp"

namespace corvane {
namespace {

class PlayerPrefs : public ::testing::Test {
protected:
    // Declared before prefs because members are built in declaration order and prefs is
    // constructed from it.
    engine::PlayerPrefsStore store{std::filesystem::path()};  // kept in memory
    StavoPlayerPrefs prefs{store};
};

TEST_F(PlayerPrefs, BoolIsAnIntAndOnlyOneReadsTrue) {
    EXPECT_TRUE(prefs.GetBool("missing", true));
    EXPECT_FALSE(prefs.GetBool("missing", false));
    EXPECT_FALSE(prefs.HasKey("missing"));  // reading writes nothing

    prefs.SetBool("flag", true);
    EXPECT_EQ(prefs.GetInt("flag"), 1);
    EXPECT_TRUE(prefs.GetBool("flag", false));
    prefs.SetBool("flag", false);
    // The default of 7 shows that the 0 was really stored; a missing key would have given 7.
    EXPECT_EQ(prefs.GetInt("flag", 7), 0);
    EXPECT_FALSE(prefs.GetBool("flag", true));

    prefs.SetInt("two", 2);
    // The key exists, so the default of true is not used: 2 is simply not 1 and reads as false.
    // The same holds for -1 below.
    EXPECT_FALSE(prefs.GetBool("two", true));
    prefs.SetInt("minus", -1);
    EXPECT_FALSE(prefs.GetBool("minus", true));
}

TEST_F(PlayerPrefs, DefaultsForMissingKeysAndForAnotherKind) {
    EXPECT_EQ(prefs.GetInt("none"), 0);
    EXPECT_EQ(prefs.GetFloat("none"), 0.0f);
    EXPECT_EQ(prefs.GetString("none"), "");
    EXPECT_EQ(prefs.GetInt("none", 3), 3);
    EXPECT_EQ(prefs.GetFloat("none", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("none", "d"), "d");

    prefs.SetInt("five", 5);
    // A value of another kind counts as missing and is not converted: the int 5 does not become
    // "5", nor the string "12" the number 12.
    EXPECT_EQ(prefs.GetString("five"), "");
    EXPECT_EQ(prefs.GetString("five", "d"), "d");
    EXPECT_EQ(prefs.GetFloat("five", 2.0f), 2.0f);
    prefs.SetString("text", "12");
    EXPECT_EQ(prefs.GetInt("text", 9), 9);
    prefs.SetFloat("ratio", 0.75f);
    EXPECT_EQ(prefs.GetFloat("ratio"), 0.75f);
    EXPECT_EQ(prefs.GetInt("ratio"), 0);
}

TEST_F(PlayerPrefs, DeleteKeySaveAndTheFullListing) {
    // Deleting an absent key is allowed and does not create it.
    prefs.DeleteKey("never-there");
    EXPECT_FALSE(prefs.HasKey("never-there"));

    prefs.SetInt("a.int", 4);
    prefs.SetFloat("b.float", 2.5f);
    prefs.SetString("c.string", "hello");
    prefs.Save();
    EXPECT_FALSE(store.HasPendingChanges());

    const std::vector<PlayerPrefEntry> entries = StavoPlayerPrefsUtils::GetAll(store);
    // An assertion that stops the test, because the entries are indexed right after it.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Key, "a.int");
    // The numbers fix the codes of the kinds: 0 for an int, 1 for a string and 2 for a float.
    // Fields of the other kinds stay at 0 or without a value.
    EXPECT_EQ(static_cast<int>(entries[0].DataType), 0);
    EXPECT_EQ(entries[0].IntValue, 4);
    EXPECT_FALSE(entries[0].StringValue.has_value());
    EXPECT_EQ(static_cast<int>(entries[1].DataType), 2);
    EXPECT_EQ(entries[1].FloatValue, 2.5f);
    EXPECT_EQ(entries[1].IntValue, 0);
    EXPECT_EQ(static_cast<int>(entries[2].DataType), 1);
    EXPECT_EQ(entries[2].StringValue, "hello");
    EXPECT_EQ(entries[2].FloatValue, 0.0f);

    prefs.DeleteKey("a.int");
    EXPECT_FALSE(prefs.HasKey("a.int"));
    EXPECT_EQ(StavoPlayerPrefsUtils::GetAll(store).size(), 2u);
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

// The default wrapper goes to the device store on every call: it sees writes made below it, and Save makes
// the values outlive the store object.
TEST(PlayerPrefsDeviceStore, ForwardsEveryCallAndSavePersists) {
    // The process id keeps test processes that run at the same time from sharing one file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("corvane-services-prefs-" + std::to_string(::getpid()) + ".sqlite");
    std::filesystem::remove(file);
    engine::PlayerPrefsStore::SetPath(file);
    {
        StavoPlayerPrefs prefs;
        engine::PlayerPrefsStore::Instance().SetInt("Corvane.Notification.Permission", 1);
        EXPECT_TRUE(prefs.GetBool("Corvane.Notification.Permission", false));
        prefs.SetString("Corvane.App.Install", "639000000000000000");
        prefs.SetBool("Corvane.Vibration", false);
        prefs.Save();
    }
    // Drops the store object, so the reads below have to come from the file and not from values
    // still held in memory.
    engine::PlayerPrefsStore::ResetInstance();
    engine::PlayerPrefsStore::SetPath(file);
    StavoPlayerPrefs reopened;
    EXPECT_EQ(reopened.GetString("Corvane.App.Install"), "639000000000000000");
    EXPECT_TRUE(reopened.HasKey("Corvane.Vibration"));
    EXPECT_FALSE(reopened.GetBool("Corvane.Vibration", true));
    // The three are the permission written directly to the store, and the install and vibration
    // keys written through the wrapper.
    EXPECT_EQ(StavoPlayerPrefsUtils::GetAll().size(), 3u);

    // The store is let go before its files are removed. The suffixes are those of SQLite's side
    // files, which may not exist, hence the overload that reports errors instead of throwing.
    engine::PlayerPrefsStore::ResetInstance();
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(file.string() + suffix, ignored);
    }
}

}  // namespace
}  // namespace corvane
