/*
 * Runs the preference store against real SQLite files in a temporary folder of its own per test.
 * The usual path is to set values, Save, drop the store and Open the same file again, because a
 * live store also answers from writes it has not saved yet. Some tests go round the store with
 * plain SQLite calls to prepare a file, hold a lock or read what was written. Files the store
 * cannot use fall into two groups: unreadable ones are moved aside and replaced, while foreign or
 * locked ones stay in place and the store works in memory.
 */
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "EngineFixture.hpp"
#include "engine/PlayerPrefsStore.hpp"

using namespace engine;
namespace fs = std::filesystem;

class PlayerPrefsStoreTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps parallel runs apart and the test name keeps tests within one run
        // apart. Folders left by an aborted run are cleared before use.
        dir = fs::temp_directory_path() / ("prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.sqlite";
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Stores held in a test's local variables are destroyed when the test body returns, so
        // they have let go of their files before the folder is deleted.
        fs::remove_all(dir);
    }
    // Each call builds a separate store on the same path, so it sees what is on disk and nothing
    // that another instance still holds as pending.
    std::unique_ptr<PlayerPrefsStore> Open() { return std::make_unique<PlayerPrefsStore>(file); }

    // Writes a database with plain SQLite, as another program (or an earlier version of this store) would.
    void WriteDatabase(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
        // The text is copied before sqlite3_free releases it, and the check on rc comes after
        // sqlite3_close, because a failing ASSERT returns at once and would leave the database
        // open.
        const std::string error = message ? message : "";
        sqlite3_free(message);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << error;
    }
    static std::string Bytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Opens read-only, so looking at the mark can neither create nor change the file. The result
    // is -1 if the query fails, which differs from the 0 that SQLite gives for a file without an
    // application id.
    int ApplicationIdOnDisk() const {
        sqlite3* db = nullptr;
        int id = -1;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &stmt, nullptr) == SQLITE_OK &&
                sqlite3_step(stmt) == SQLITE_ROW)
                id = sqlite3_column_int(stmt, 0);
            // The statement has to be finalized before the close, since sqlite3_close refuses
            // while statements are outstanding. Finalizing a null statement does nothing.
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return id;
    }

    fs::path dir;
    fs::path file;
};

TEST_F(PlayerPrefsStoreTest, EachKeyHoldsOneKindAndOtherKindsReadAsTheDefault) {
    auto store = Open();
    store->SetInt("i", 5);
    store->SetFloat("f", 2.5f);
    store->SetString("s", "text");

    // Each row expects the stored value only from the getter of its own kind and the caller's
    // default from the other two. Nothing is converted: "i" holds 5, yet GetFloat gives -1.5, not
    // 5.0.
    struct Case {
        const char* key;
        std::int32_t asInt;
        float asFloat;
        std::string asString;
    };
    // Defaults: -1, -1.5f, "dflt".
    const Case cases[] = {
        {"i", 5, -1.5f, "dflt"},
        {"f", -1, 2.5f, "dflt"},
        {"s", -1, -1.5f, "text"},
        {"missing", -1, -1.5f, "dflt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(store->GetFloat(c.key, -1.5f), c.asFloat);
        EXPECT_EQ(store->GetString(c.key, "dflt"), c.asString);
    }
    EXPECT_EQ(store->GetString("i"), "");  // the one-argument getters default to 0, 0.0 and ""
    EXPECT_EQ(store->GetInt("s"), 0);

    // Writing another kind replaces value and kind.
    store->SetString("i", "now text");
    EXPECT_EQ(store->GetInt("i", -1), -1);
    EXPECT_EQ(store->KindOf("i"), PrefKind::String);
}

TEST_F(PlayerPrefsStoreTest, SavedValuesSurviveAReopenAndUnsavedOnesAreGone) {
    {
        auto store = Open();
        store->SetInt("saved.int", -7);
        store->SetFloat("saved.float", 0.1f);
        // The explicit length of 3 keeps the zero byte and the "b" after it; a string built from
        // the bare literal would stop at "a". The value must come back from the file at full
        // length.
        store->SetString("saved.string", std::string("a\0b", 3));
        store->SetInt("deleted", 1);
        EXPECT_TRUE(store->Save());
        // From here on the changes exist only in this store. The file still holds -7 and the key
        // "deleted" until the second Save.
        store->DeleteKey("deleted");
        store->SetInt("saved.int", 100);  // reads see pending writes at once
        EXPECT_EQ(store->GetInt("saved.int"), 100);
        EXPECT_FALSE(store->HasKey("deleted"));
        EXPECT_TRUE(store->HasPendingChanges());

        // A second process opening the file after a crash sees only what was saved.
        auto afterCrash = Open();
        EXPECT_EQ(afterCrash->GetInt("saved.int"), -7);
        EXPECT_TRUE(afterCrash->HasKey("deleted"));
        afterCrash.reset();

        EXPECT_TRUE(store->Save());
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("saved.int"), 100);
    // 0.1f has no exact binary form, so plain equality shows that the trip through the file
    // changes no bit of the value.
    EXPECT_EQ(reopened->GetFloat("saved.float"), 0.1f);  // floats round-trip exactly
    EXPECT_EQ(reopened->GetString("saved.string"), std::string("a\0b", 3));
    EXPECT_FALSE(reopened->HasKey("deleted"));
    EXPECT_TRUE(Console::Captured(LogChannel::Error).empty());
}

TEST_F(PlayerPrefsStoreTest, DeleteAllIsSavedAndWritesAfterItSurvive) {
    {
        auto store = Open();
        store->SetInt("old", 1);
        store->Save();
        store->DeleteAll();
        // The order counts: the pending DeleteAll must take effect before this write when saved.
        // Applied the other way round, it would wipe "new" as well as "old".
        store->SetInt("new", 2);
        store->DeleteKey("never-there");  // nothing happens
        EXPECT_FALSE(store->HasKey("never-there"));
        store->Save();
    }
    auto reopened = Open();
    EXPECT_FALSE(reopened->HasKey("old"));
    EXPECT_EQ(reopened->GetInt("new"), 2);
}

TEST_F(PlayerPrefsStoreTest, RewritesAfterASaveAreSavedAgainAndOnlyChangedKeysAreWritten) {
    {
        auto store = Open();
        store->SetString("record", "a fairly long first value that needs its own storage");
        store->SetInt("kind", 3);
        store->SetInt("untouched", 1);
        ASSERT_TRUE(store->Save());
        EXPECT_FALSE(store->HasPendingChanges());

        // Another connection changes a key the store has saved and not written since.
        WriteDatabase("UPDATE prefs SET int_value = 9 WHERE key = 'untouched'");

        // The text shrinks here and changes length twice more below, and "kind" goes from number
        // to text and back. Anything left over from an earlier save would show as a wrong value or
        // kind after the reopen.
        store->SetString("record", "short");
        store->SetString("kind", "was a number");
        EXPECT_TRUE(store->HasPendingChanges());
        ASSERT_TRUE(store->Save());
        store->SetString("record", "second rewrite, longer than the one before");
        // Two writes to one key before a save leave just the last one, so "third" reaches the
        // file.
        store->SetString("record", "third");
        store->SetInt("kind", 4);
        ASSERT_TRUE(store->Save());
        EXPECT_FALSE(store->HasPendingChanges());
        store->SetInt("kind", 4);  // the same value again is still a write to save
        EXPECT_TRUE(store->HasPendingChanges());
        ASSERT_TRUE(store->Save());
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->GetString("record"), "third");
    EXPECT_EQ(reopened->KindOf("kind"), PrefKind::Integer);
    EXPECT_EQ(reopened->GetInt("kind"), 4);
    EXPECT_EQ(reopened->GetInt("untouched"), 9);  // the saves wrote only what the store changed
}

TEST_F(PlayerPrefsStoreTest, DeletesAndWritesOfOneKeyBeforeASaveCommitTheLastOfThem) {
    {
        auto store = Open();
        // All three keys are saved first, so that the deletes below meet rows that really exist in
        // the file.
        for (const char* key : {"written then deleted", "deleted then written", "saved then deleted twice"})
            store->SetInt(key, 1);
        ASSERT_TRUE(store->Save());

        store->SetInt("written then deleted", 2);
        store->DeleteKey("written then deleted");
        store->DeleteKey("deleted then written");
        store->SetString("deleted then written", "back");
        store->DeleteKey("saved then deleted twice");
        store->DeleteKey("saved then deleted twice");
        // This key is created and deleted between two saves, so the file has no row for it.
        // Deleting it must still leave the save successful.
        store->SetInt("new then deleted", 5);
        store->DeleteKey("new then deleted");
        EXPECT_TRUE(store->HasPendingChanges());
        ASSERT_TRUE(store->Save());
        EXPECT_FALSE(store->HasPendingChanges());
    }
    auto reopened = Open();
    EXPECT_FALSE(reopened->HasKey("written then deleted"));
    EXPECT_EQ(reopened->GetString("deleted then written"), "back");
    EXPECT_FALSE(reopened->HasKey("saved then deleted twice"));
    EXPECT_FALSE(reopened->HasKey("new then deleted"));
    // Four keys were used and only "deleted then written" is left. The count would also expose a
    // stray row under a name not checked above.
    EXPECT_EQ(reopened->GetAll().size(), 1u);
}

TEST_F(PlayerPrefsStoreTest, ListingGivesEveryEntryWithItsKind) {
    auto store = Open();
    store->SetInt("b.int", 3);
    store->SetFloat("c.float", 1.25f);
    store->SetString("a.string", "x");
    // The keys went in as b, c, a and are expected back as a, b, c: the listing is ordered by key,
    // not by time of writing.
    auto entries = store->GetAll();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "a.string");
    EXPECT_EQ(entries[0].kind, PrefKind::String);
    // The numbers behind the kinds are fixed as 0 for integer, 1 for string and 2 for float. They
    // are part of the file format: the hand-written store further down marks its integer row with
    // kind 0, so renumbering the enum would misread existing files.
    EXPECT_EQ(static_cast<int>(entries[0].kind), 1);
    EXPECT_EQ(entries[0].stringValue, "x");
    EXPECT_EQ(entries[1].kind, PrefKind::Integer);
    EXPECT_EQ(static_cast<int>(entries[1].kind), 0);
    EXPECT_EQ(entries[1].intValue, 3);
    // The value fields that do not belong to an entry's kind stay at zero.
    EXPECT_EQ(entries[1].floatValue, 0.0f);
    EXPECT_EQ(entries[2].kind, PrefKind::Float);
    EXPECT_EQ(static_cast<int>(entries[2].kind), 2);
    EXPECT_EQ(entries[2].floatValue, 1.25f);
    EXPECT_EQ(entries[2].intValue, 0);
}

TEST_F(PlayerPrefsStoreTest, KeysAndValuesAreDataNotSql) {
    // Pasted into a quoted SQL literal, this text would end the literal and drop the table. It
    // serves as both key and value, and reading "plain" afterwards shows that the table is still
    // there.
    const std::string hostile = "k'); DROP TABLE prefs; --";
    {
        auto store = Open();
        store->SetString(hostile, hostile);
        store->SetInt("plain", 1);
        ASSERT_TRUE(store->Save());
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->GetString(hostile), hostile);
    EXPECT_EQ(reopened->GetInt("plain"), 1);
}

TEST_F(PlayerPrefsStoreTest, ACorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string garbage = "this is not a database, but somebody's data all the same\n";
    {
        std::ofstream out(file, std::ios::binary);
        // Writes 200 lines of 57 bytes, 11400 in all, none of which looks like the start of an
        // SQLite file. The enclosing block closes the stream, so everything is on disk before the
        // store opens it.
        for (int i = 0; i < 200; ++i) out << garbage;
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("anything"));
    EXPECT_TRUE(store->GetAll().empty());
    ASSERT_FALSE(store->QuarantinedFile().empty());
    ASSERT_TRUE(fs::exists(store->QuarantinedFile()));
    {
        std::ifstream in(store->QuarantinedFile(), std::ios::binary);
        // The extra parentheses round the first iterator are needed: without them the line would
        // declare a function named kept.
        std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept.substr(0, garbage.size()), garbage);  // the bad file is kept, byte for byte
    }
    auto errors = Console::Captured(LogChannel::Error);
    // Exactly one error is expected, and it must name the file that was set aside, so that the
    // data can be found again.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(store->QuarantinedFile().string()), std::string::npos);

    // The fresh store works and persists.
    store->SetInt("fresh", 1);
    EXPECT_TRUE(store->Save());
    // Closes the first store, so that the value below can come only from the file.
    store.reset();
    EXPECT_EQ(Open()->GetInt("fresh"), 1);
}

// A table with our name but other columns is handled like a damaged file and set aside. A database
// that holds only tables of other names is refused and left in place instead, as a later test
// shows.
TEST_F(PlayerPrefsStoreTest, AForeignTableLayoutCountsAsUnreadable) {
    WriteDatabase("CREATE TABLE prefs (something_else TEXT); INSERT INTO prefs VALUES ('kept')");
    const std::string before = Bytes(file);
    auto store = Open();
    ASSERT_FALSE(store->QuarantinedFile().empty());
    EXPECT_EQ(Bytes(store->QuarantinedFile()), before);  // moved aside untouched
    store->SetInt("k", 1);
    EXPECT_TRUE(store->Save());
}

// Spelled out by hand and not produced by the store, so it stays the same when the store's own
// layout changes. It sets no application id, which therefore reads as 0. The final semicolon lets
// the refusal cases append further statements.
constexpr const char* kEarlierStore =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER,"
    " float_value REAL, string_value TEXT) WITHOUT ROWID;"
    "INSERT INTO prefs VALUES ('Game.Currency.GC', 0, 420, NULL, NULL);";

// A store written before the files were marked is the player's: adopted, marked, and saved to as before.
TEST_F(PlayerPrefsStoreTest, AnUnmarkedStoreOfOursIsAdoptedAndMarked) {
    WriteDatabase(kEarlierStore);
    ASSERT_EQ(ApplicationIdOnDisk(), 0);
    {
        auto store = Open();
        EXPECT_TRUE(store->UnavailableReason().empty());
        EXPECT_EQ(store->GetInt("Game.Currency.GC"), 420);
        store->SetInt("more", 1);
        EXPECT_TRUE(store->Save());
        EXPECT_FALSE(store->LastSaveFailed());
    }
    // Opening and saving must have put a mark on the file without losing the 420 that was there
    // before.
    EXPECT_NE(ApplicationIdOnDisk(), 0);
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("Game.Currency.GC"), 420);
    EXPECT_EQ(reopened->GetInt("more"), 1);
    EXPECT_TRUE(Console::Captured(LogChannel::Error).empty());
}

// A database of something else is never changed, moved or taken over: the run keeps its values in memory
// and every save says it failed.
TEST_F(PlayerPrefsStoreTest, ADatabaseOfAnotherProgramIsRefusedAndLeftAsItIs) {
    struct Case {
        const char* name;
        std::string sql;
    };
    // The first two cases take a store that would be adopted as it is and change one thing, a
    // different id or one extra table. The refusal must therefore come from that difference and
    // not from the preference table itself.
    const Case cases[] = {
        {"another application id", std::string(kEarlierStore) + "PRAGMA application_id = 1234;"},
        {"other tables besides ours", std::string(kEarlierStore) + "CREATE TABLE accounts (name TEXT);"},
        {"only other tables", "CREATE TABLE accounts (name TEXT); INSERT INTO accounts VALUES ('x');"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs a fresh file, because creating the tables again in the old one would
        // fail. The console is cleared as well, because the error counts below are exact.
        fs::remove(file);
        Console::ClearCaptured();
        WriteDatabase(c.sql);
        const std::string before = Bytes(file);

        auto store = Open();
        EXPECT_FALSE(store->UnavailableReason().empty());
        EXPECT_TRUE(store->QuarantinedFile().empty());
        // The first two files do contain this key. A refused file is not even read for its values.
        EXPECT_FALSE(store->HasKey("Game.Currency.GC"));
        const auto errors = Console::Captured(LogChannel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("refusing"), std::string::npos) << errors[0];

        store->SetInt("k", 1);
        EXPECT_EQ(store->GetInt("k"), 1);  // the run goes on in memory
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(store->LastSaveFailed());
        EXPECT_FALSE(store->Save());  // still failing, and said once
        // One error came from opening and one from the first failed save. The second failed save
        // returns false again but adds no message.
        EXPECT_EQ(Console::Captured(LogChannel::Error).size(), 2u);
        // The store is destroyed before the comparison, so that anything it wrote while closing
        // would show up too.
        store.reset();
        EXPECT_EQ(Bytes(file), before);
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++files;
        EXPECT_EQ(files, 1u);  // no journal or copy left beside it
    }
}

// A file another process keeps locked is waited for, then left alone: the run keeps its values in memory.
// A save that meets the lock fails visibly and keeps its changes; the next one, after the lock, succeeds.
TEST_F(PlayerPrefsStoreTest, ALockedFileIsReportedAndSavesSayTheyFailed) {
    WriteDatabase(kEarlierStore);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // An exclusive transaction in a rollback-journal database shuts out readers as well, so the
    // store cannot even look at the tables when it opens.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        // This store found the file locked at opening, so its value 1 for "k" lives in memory and
        // ends with the block. It never reaches the file.
        auto store = Open();
        EXPECT_FALSE(store->UnavailableReason().empty());
        EXPECT_TRUE(store->QuarantinedFile().empty());
        store->SetInt("k", 1);
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(store->LastSaveFailed());
    }
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);

    auto store = Open();
    EXPECT_TRUE(store->UnavailableReason().empty());
    EXPECT_EQ(store->GetInt("Game.Currency.GC"), 420);
    // An immediate transaction blocks other writers but still lets them read. It starts after the
    // store has opened normally, so here it is the save that meets the lock and not the opening.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->SetInt("k", 2);
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(store->LastSaveFailed());
    EXPECT_TRUE(store->HasPendingChanges());
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    // The value is not set again: the failed save kept it pending, so repeating Save is enough to
    // write the 2.
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->LastSaveFailed());
    sqlite3_close(other);
    store.reset();
    EXPECT_EQ(Open()->GetInt("k"), 2);
}

TEST_F(PlayerPrefsStoreTest, TheSharedInstanceUsesTheChosenPathOrTheUserDataFolder) {
    PlayerPrefsStore::SetPath(file);
    PlayerPrefsStore::Instance().SetInt("shared", 9);
    PlayerPrefsStore::Instance().Save();
    // Drops the shared store, so that the next Instance call has to load the 9 from the chosen
    // file.
    PlayerPrefsStore::ResetInstance();
    EXPECT_EQ(PlayerPrefsStore::Instance().GetInt("shared"), 9);

    const char* old = std::getenv("XDG_DATA_HOME");
    // The value is copied because setenv may invalidate the pointer that getenv returned. The
    // pointer itself is afterwards only tested for null, which tells an unset variable from an
    // empty one when restoring.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(PlayerPrefsStore::DefaultPath("com.corvane.qor"),
              fs::path("/data/home/com.corvane.qor/playerprefs.sqlite"));
    // A folder name cannot climb out of the data folder.
    EXPECT_EQ(PlayerPrefsStore::DefaultPath("../../etc"), fs::path("/data/home/etc/playerprefs.sqlite"));
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST_F(PlayerPrefsStoreTest, AStoreWithoutAFileKeepsValuesInMemory) {
    // An empty path asks for a store in memory, so Save counts as successful here, unlike in a
    // store whose file was refused. The braces matter: with parentheses this would declare a
    // function.
    PlayerPrefsStore store{fs::path()};
    store.SetInt("k", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.GetInt("k"), 1);
}

TEST_F(PlayerPrefsStoreTest, AnUncreatableFileIsReportedAndSavingFailsVisibly) {
    // A regular file where the folder should be: nothing can be created below it.
    { std::ofstream(dir / "blocker") << "x"; }
    // A path that runs through a regular file fails for every user, whereas a folder without write
    // permission would not stop root.
    PlayerPrefsStore store(dir / "blocker" / "prefs.sqlite");
    EXPECT_EQ(Console::Captured(LogChannel::Error).size(), 1u);
    EXPECT_TRUE(store.QuarantinedFile().empty());
    store.SetInt("k", 1);
    EXPECT_EQ(store.GetInt("k"), 1);
    EXPECT_FALSE(store.Save());  // not reported as saved
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_TRUE(fs::exists(dir / "blocker"));
}
