/*
 * Keeps typed preferences (integer, float, string) in an in-memory map and mirrors them to one
 * SQLite file. Opening first judges an existing file through a read-only connection, then uses it,
 * moves it aside, or leaves it alone and runs on memory. Reads are answered from the map alone;
 * writes and deletes change the map and note what is pending, and nothing reaches the file until
 * Save writes the pending changes in one transaction. A null `db_` means no file is in use, and a
 * new revision number is drawn whenever the contents may have changed.
 */
#include "engine/PlayerPrefsStore.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iterator>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"

namespace engine {
namespace {

// IF NOT EXISTS lets this run at every open, but it also leaves an existing table as it is: a
// column changed here does not reach files already created. The SELECT in LoadValues, the upsert
// in SaveChanges and kColumns name the same columns and must change together.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " int_value INTEGER,"
    " float_value REAL,"
    " string_value TEXT) WITHOUT ROWID";

// Marks the files this store creates (PRAGMA application_id), so that a file of another program is never
// taken for one of ours. "CRVQ".
constexpr int kApplicationId = 0x43525651;

// The columns of the prefs table, in order.
constexpr const char* kColumns[] = {"key", "kind", "int_value", "float_value", "string_value"};

// Owns one prepared statement for the length of a scope. Copying is disabled because two owners
// would finalize the same handle.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &handle, nullptr) != SQLITE_OK) handle = nullptr;
    }
    // Finalizing a null handle does nothing, so a statement that failed to prepare needs no
    // special case.
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return handle != nullptr; }
};

// Runs SQL whose rows, if any, are ignored. `error` is written only on failure, so a caller's
// earlier text survives a success.
bool exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // SQLite may fail without supplying a message, hence the fallback to the connection's own
        // text. The message is SQLite's allocation and has to go back through sqlite3_free, which
        // accepts null.
        error = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        return false;
    }
    return true;
}

// What outlives a single store: the chosen path stays here when the store is dropped, so the next
// one opens the same file.
struct InstanceState {
    std::filesystem::path path;
    bool pathSet = false;
    std::unique_ptr<PlayerPrefsStore> store;
};

InstanceState& instanceState() {
    static InstanceState state;
    return state;
}

}  // namespace

// The revision is drawn before opening, so a store that loads nothing still has one; a successful
// load draws another.
PlayerPrefsStore::PlayerPrefsStore(std::filesystem::path file) : path_(std::move(file)) {
    Changed();
    Open();
}

// The counter is shared by all stores, so a store that replaces another does not repeat its
// revision, and code comparing revisions notices the swap. Numbers start at 1. Only the counter is
// atomic; the maps and flags have no such protection.
void PlayerPrefsStore::Changed() {
    static std::atomic<std::uint64_t> counter{0};
    revision_ = ++counter;
}

// Closing does not save: changes still pending at this point are dropped.
PlayerPrefsStore::~PlayerPrefsStore() { Close(); }

// An environment variable that is set but empty counts as unset. With only HOME=/home/u and folder
// "game", the result is /home/u/.local/share/game/playerprefs.sqlite.
std::filesystem::path PlayerPrefsStore::DefaultPath(std::string_view folder) {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        base = std::filesystem::temp_directory_path();
    // Only the last name of `folder` is used, so the file stays inside the data folder.
    std::filesystem::path name = std::filesystem::path(std::string(folder)).filename();
    // A folder such as "a/" has an empty last name, and ".." would climb out of the data folder,
    // so these get a fixed name instead.
    if (name.empty() || name == "." || name == "..") name = "corvane";
    return base / name / "playerprefs.sqlite";
}

// Builds the store at first use and again after SetPath or ResetInstance. Both destroy the current
// store, so a reference obtained earlier must not be kept across them.
PlayerPrefsStore& PlayerPrefsStore::Instance() {
    auto& state = instanceState();
    if (!state.store) {
        StaticReset::Register("engine.PlayerPrefsStore", [] { PlayerPrefsStore::ResetInstance(); });
        // `pathSet` decides, not whether the path is empty: SetPath with an empty path asks for a
        // store without a file, not for the default location.
        std::filesystem::path path = state.pathSet ? state.path : DefaultPath(Application::identifier());
        state.store = std::make_unique<PlayerPrefsStore>(path);
    }
    return *state.store;
}

// Nothing is opened here; the next Instance call does that. Unsaved changes of the current store
// go with it.
void PlayerPrefsStore::SetPath(std::filesystem::path file) {
    auto& state = instanceState();
    state.path = std::move(file);
    state.pathSet = true;
    state.store.reset();
}

void PlayerPrefsStore::ResetInstance() { instanceState().store.reset(); }

// May be called repeatedly, since each pointer is nulled once released: Open closes after a failed
// TryOpen, RunOnMemory closes again, and so does the destructor. The statements belong to the
// connection and are finalized before it is closed.
void PlayerPrefsStore::Close() {
    for (sqlite3_stmt** statement : {&upsert_, &remove_, &begin_, &commit_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

namespace {

// What a read-only look at an existing file found.
enum class Verdict {
    Missing,      // no file: a new one is made
    Usable,       // one of ours, or an unmarked store of ours (adopted and marked)
    Broken,       // not a database, corrupt, or our table with another layout: moved aside
    Refused,      // a database of something else: left as it is
    Unavailable,  // cannot be read now (busy, locked, no permission): left as it is
};

// Extended result codes carry the primary code in their low byte: 267 (a corrupt virtual table) &
// 0xff gives 11, SQLITE_CORRUPT.
bool IsBroken(int code) {
    code &= 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// Has to run straight after the failing call, because the next call on the connection may replace
// its error code and message. Anything that is not plain damage counts as Unavailable, so a locked
// file is not moved aside.
Verdict Failure(sqlite3* db, std::string& error) {
    const int code = sqlite3_extended_errcode(db);
    error = sqlite3_errmsg(db);
    return IsBroken(code) ? Verdict::Broken : Verdict::Unavailable;
}

// Opens the file read-only and judges it without changing a byte of it.
Verdict Inspect(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    // Symbolic links are followed: a link to a regular file passes, while a directory or device is
    // turned down below.
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return Verdict::Missing;
    if (!std::filesystem::is_regular_file(status)) {
        error = "it is not a regular file";
        return Verdict::Unavailable;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "cannot open";
        // A failed open can still hand back a connection, which must be closed; closing null does
        // nothing.
        sqlite3_close_v2(db);
        return Verdict::Unavailable;
    }
    // Covers every return below. The statements live in inner scopes, so they are finalized before
    // the connection closes.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> guard(db, sqlite3_close_v2);
    // Waits up to 2000 ms for another connection's lock before a query reports busy.
    sqlite3_busy_timeout(db, 2000);

    int applicationId = 0;
    {
        // SQLite reads the file only when a query needs it, so a file that is no database is
        // usually noticed here and not at the open above.
        Statement id(db, "PRAGMA application_id");
        if (!id || sqlite3_step(id.handle) != SQLITE_ROW) return Failure(db, error);
        applicationId = sqlite3_column_int(id.handle, 0);
    }
    {
        // The check yields the single row "ok" for a sound file and descriptions of problems
        // otherwise; the first row is enough to decide.
        Statement check(db, "PRAGMA quick_check");
        if (!check || sqlite3_step(check.handle) != SQLITE_ROW) return Failure(db, error);
        const unsigned char* text = sqlite3_column_text(check.handle, 0);
        const std::string verdict = text ? reinterpret_cast<const char*>(text) : "";
        if (verdict != "ok") {
            error = "integrity check: " + verdict;
            return Verdict::Broken;
        }
    }
    // The mark settles it: the tables and columns of a marked file are not compared here.
    if (applicationId == kApplicationId) return Verdict::Usable;
    // 0 is what SQLite reports for a database whose id was never set, so it says nothing about the
    // owner and the contents have to decide.
    if (applicationId != 0) {
        error = "it belongs to another program (application id " + std::to_string(applicationId) + ")";
        return Verdict::Refused;
    }
    // Unmarked: every store written before the mark holds the prefs table and nothing else.
    bool hasPrefs = false;
    {
        // In LIKE a bare underscore matches any character, so it is escaped to skip only SQLite's
        // own "sqlite_" names. Indexes, views and triggers are listed too, and one under another
        // name is enough to refuse the file.
        Statement objects(db, "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
        if (!objects) return Failure(db, error);
        int rc;
        while ((rc = sqlite3_step(objects.handle)) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(objects.handle, 0);
            const std::string name = text ? reinterpret_cast<const char*>(text) : "";
            if (name != "prefs") {
                error = "it holds other data (\"" + name + "\") besides the preferences";
                return Verdict::Refused;
            }
            hasPrefs = true;
        }
        // Tells the end of the list from a failed read; a partial list could hide another
        // program's table.
        if (rc != SQLITE_DONE) return Failure(db, error);
    }
    // A database without objects, an empty file included, has nothing to lose; TryOpen adds the
    // table.
    if (!hasPrefs) return Verdict::Usable;
    std::vector<std::string> columns;
    {
        Statement info(db, "PRAGMA table_info(prefs)");
        if (!info) return Failure(db, error);
        while (sqlite3_step(info.handle) == SQLITE_ROW) {
            // Column 1 of table_info is the column's name; the rows come in table order.
            const unsigned char* text = sqlite3_column_text(info.handle, 1);
            columns.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    // Comparing with both end iterators also checks the length, so a missing, extra or reordered
    // column fails.
    if (!std::equal(columns.begin(), columns.end(), std::begin(kColumns), std::end(kColumns))) {
        error = "its prefs table has another layout";
        return Verdict::Broken;
    }
    return Verdict::Usable;
}

}  // namespace

// On failure `db_` may still be open, and Open closes it.
bool PlayerPrefsStore::TryOpen(std::string& error) {
    std::error_code ec;
    // A failure to create the folder is not examined here, because the open that follows then
    // fails and supplies the error.
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : "cannot open";
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    // SQLite falls back to read-only access when the file is write-protected, so a successful open
    // does not prove that saving will work.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        // Readable but not writable: what it holds is still the player's, so it is read; nothing is saved.
        LoadValues(error);
        // Replaces any error from the load. Returning false makes Open close the connection, but
        // the loaded values stay readable in memory.
        error = "it is read-only";
        return false;
    }
    // The mark comes last, so a file carries it only once the table exists. If the run stops in
    // between, Inspect still accepts the file by its layout. WAL mode is remembered in the file,
    // whereas the synchronous setting belongs to the connection and is needed at each open.
    if (!exec(db_, "PRAGMA journal_mode=WAL", error) || !exec(db_, "PRAGMA synchronous=NORMAL", error) ||
        !exec(db_, kSchema, error) ||
        !exec(db_, ("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str(), error))
        return false;
    return LoadValues(error);
}

// Reads into a separate map that replaces `values_` only after the last row, so a read that fails
// halfway leaves the current values and revision alone.
bool PlayerPrefsStore::LoadValues(std::string& error) {
    Statement select(db_, "SELECT key, kind, int_value, float_value, string_value FROM prefs");
    if (!select) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    std::map<std::string, Entry, std::less<>> loaded;
    int rc;
    while ((rc = sqlite3_step(select.handle)) == SQLITE_ROW) {
        const unsigned char* keyText = sqlite3_column_text(select.handle, 0);
        // The byte count is asked for after the text, as SQLite requires, and keeps keys with
        // embedded zero bytes whole.
        std::string key(keyText ? reinterpret_cast<const char*>(keyText) : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(select.handle, 0)));
        switch (sqlite3_column_int(select.handle, 1)) {
        case static_cast<int>(PrefKind::Integer):
            // SaveChanges writes 32-bit values, so this narrowing loses nothing for rows it wrote.
            loaded[key].value = static_cast<std::int32_t>(sqlite3_column_int64(select.handle, 2));
            break;
        case static_cast<int>(PrefKind::Float):
            // A float widened to double by SaveChanges comes back as the same float.
            loaded[key].value = static_cast<float>(sqlite3_column_double(select.handle, 3));
            break;
        case static_cast<int>(PrefKind::String): {
            const unsigned char* value = sqlite3_column_text(select.handle, 4);
            loaded[key].value = std::string(value ? reinterpret_cast<const char*>(value) : "",
                                            static_cast<std::size_t>(sqlite3_column_bytes(select.handle, 4)));
            break;
        }
        default:
            // A kind this store never writes: skipped (and left in the file untouched).
            Console::LogWarning("PlayerPrefsStore: skipping entry of unknown kind: " + key);
            break;
        }
    }
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    values_ = std::move(loaded);
    dirtyCount_ = 0;
    Changed();
    return true;
}

// Decides between file and memory; later calls see the outcome through `db_`. An empty path is a
// deliberate memory-only store, whose saves succeed, while a path that could not be used makes
// saves fail.
void PlayerPrefsStore::Open() {
    if (path_.empty()) return;
    std::string error;
    switch (Inspect(path_, error)) {
    case Verdict::Missing:
    case Verdict::Usable: break;
    case Verdict::Broken:
        Quarantine(error);
        // An empty `quarantined_` is how Quarantine reports failure. The damaged file then still
        // occupies the path, so no new one can be made there.
        if (quarantined_.empty()) {  // already reported
            unavailable_ = "it is unreadable (" + error + ") and could not be moved aside";
            return;
        }
        break;
    case Verdict::Refused:
        Console::LogError("PlayerPrefsStore: refusing " + path_.string() + ": " + error +
                          "; it is left as it is and preferences are kept in memory only for this run");
        // No connection has been opened yet, so there is nothing to close; the reason is kept for
        // the message of a later save.
        unavailable_ = error;
        return;
    case Verdict::Unavailable: RunOnMemory("it cannot be read (" + error + ")"); return;
    }
    if (TryOpen(error)) return;
    Close();
    std::error_code ec;
    // Whether the file exists now picks the wording: an existing file that cannot be written, or
    // one that could not be made.
    RunOnMemory((std::filesystem::exists(path_, ec) ? "it cannot be opened for writing (" : "it cannot be created (") +
                error + ")");
}

// Leaves `values_` alone, so what was read from a read-only file remains available.
void PlayerPrefsStore::RunOnMemory(const std::string& reason) {
    Close();
    unavailable_ = reason;
    Console::LogError("PlayerPrefsStore: cannot use " + path_.string() + ": " + reason +
                      "; preferences are kept in memory only for this run");
}

void PlayerPrefsStore::Quarantine(const std::string& reason) {
    auto stamp =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::filesystem::path target = path_;
    // Appends to the file name and adds no folder, so the rename stays in the same directory. With
    // a stamp of 1500, playerprefs.sqlite becomes playerprefs.sqlite.corrupt-1500.
    target += ".corrupt-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(path_, target, ec);
    if (ec) {
        Console::LogError("PlayerPrefsStore: the preferences file " + path_.string() + " is unreadable (" + reason +
                          ") and could not be moved aside: " + ec.message());
        quarantined_.clear();
        return;
    }
    // Its journal files belong to it: move them along so they are not applied to the new store.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path side = path_;
        side += suffix;
        if (std::filesystem::exists(side, ec)) {
            std::filesystem::path sideTarget = target;
            // The suffix goes after the new name, as in playerprefs.sqlite.corrupt-1500-wal, which
            // is where SQLite looks when the moved file is opened.
            sideTarget += suffix;
            std::filesystem::rename(side, sideTarget, ec);
        }
    }
    quarantined_ = target;
    Console::LogError("PlayerPrefsStore: the preferences file " + path_.string() + " is unreadable (" + reason +
                      "); it was kept as " + target.string() + " and the store starts empty");
}

std::int32_t PlayerPrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Kinds are not converted: after SetFloat("a", 1), GetInt("a", 7) returns 7.
    const auto* value = std::get_if<std::int32_t>(&it->second.value);
    return value ? *value : defaultValue;
}

float PlayerPrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* value = std::get_if<float>(&it->second.value);
    return value ? *value : defaultValue;
}

// Returns a copy, which later writes and deletes do not affect.
std::string PlayerPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const auto* value = std::get_if<std::string>(&it->second.value);
    return value ? *value : std::string(defaultValue);
}

std::optional<PrefKind> PlayerPrefsStore::KindOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // Relies on the order of the alternatives in Value: integer, float, then string. Reordering
    // them would misreport kinds without a compile error.
    switch (it->second.value.index()) {
    case 0: return PrefKind::Integer;
    case 1: return PrefKind::Float;
    default: return PrefKind::String;
    }
}

// Common path of the setters: finds or creates the entry, marks it for saving and returns it for
// the caller to fill. Writing an equal value still marks it and moves the revision.
PlayerPrefsStore::Entry& PlayerPrefsStore::Write(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        // A key written again after a delete needs no DELETE, since the upsert replaces its old
        // row.
        if (auto deleted = deleted_.find(key); deleted != deleted_.end()) deleted_.erase(deleted);
        it = values_.emplace(std::string(key), Entry{}).first;
    }
    // Counts each key once: two writes to "a" between saves add 1 to `dirtyCount_`, not 2.
    if (!it->second.dirty) {
        it->second.dirty = true;
        ++dirtyCount_;
    }
    Changed();
    return it->second;
}

// Assigning may change the kind of an existing key; the save then overwrites the row's kind and
// all value columns.
void PlayerPrefsStore::SetInt(std::string_view key, std::int32_t value) { Write(key).value = value; }
void PlayerPrefsStore::SetFloat(std::string_view key, float value) { Write(key).value = value; }
void PlayerPrefsStore::SetString(std::string_view key, std::string_view value) {
    Value& stored = Write(key).value;
    if (auto* text = std::get_if<std::string>(&stored))
        text->assign(value);  // keeps the string's storage when it is large enough
    else
        stored.emplace<std::string>(value);
}

bool PlayerPrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PlayerPrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an absent key changes nothing, not even the revision.
    if (it == values_.end()) return;
    if (it->second.dirty) --dirtyCount_;
    values_.erase(it);
    // Recorded even if the key was never saved, as deleting a row that does not exist is no error
    // in SQL.
    deleted_.emplace(key);
    Changed();
}

// One flag replaces the individual deletes, and it also removes rows that loading skipped. Keys
// written afterwards are pending again and survive, because the save clears the table before
// inserting.
void PlayerPrefsStore::DeleteAll() {
    values_.clear();
    dirtyCount_ = 0;
    deleted_.clear();
    deleteAll_ = true;
    Changed();
}

bool PlayerPrefsStore::Save() {
    // While SaveChanges runs, `lastSaveFailed_` still holds the previous result, which it uses to
    // log only the first of several failures.
    lastSaveFailed_ = !SaveChanges();
    return !lastSaveFailed_;
}

// Writes all pending changes or none. Pending marks are cleared only after the commit, so a failed
// save can simply be repeated.
bool PlayerPrefsStore::SaveChanges() {
    if (!db_) {
        if (path_.empty()) {
            ClearPending();
            return true;
        }
        // Reported once per run of failures, not at every save.
        if (!lastSaveFailed_)
            Console::LogError("PlayerPrefsStore: cannot save, the file " + path_.string() + " is not in use (" +
                              unavailable_ + ")");
        return false;
    }
    if (!HasPendingChanges()) return true;
    std::string error;
    auto fail = [&](const std::string& what) {
        // The rollback gets its own error text: `what` may refer to `error`, and the rollback
        // itself fails when no transaction has begun. Neither may hide the original cause.
        std::string rollback;
        exec(db_, "ROLLBACK", rollback);
        Console::LogError("PlayerPrefsStore: saving " + path_.string() + " failed (" + what +
                          "); the changes stay pending");
        return false;
    };
    // Prepares only once; the statements stay in the members for later saves until Close finalizes
    // them.
    auto prepare = [&](sqlite3_stmt*& statement, const char* sql) {
        if (statement == nullptr && sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK)
            statement = nullptr;
        return statement != nullptr;
    };
    // Runs a prepared statement to its end (keeping the error, if any) and makes it ready for the next use.
    auto run = [&](sqlite3_stmt* statement) {
        const bool done = sqlite3_step(statement) == SQLITE_DONE;
        // The message is copied before the reset, which is a further call on the connection.
        if (!done) error = sqlite3_errmsg(db_);
        sqlite3_reset(statement);
        // Without this, saving integer 5 and then float 1.5 would leave 5 in the float row's
        // int_value, because each kind binds only its own column. Cleared parameters are stored as
        // NULL.
        sqlite3_clear_bindings(statement);
        return done;
    };
    if (!prepare(begin_, "BEGIN IMMEDIATE") || !prepare(commit_, "COMMIT") ||
        !prepare(upsert_,
                 "INSERT INTO prefs (key, kind, int_value, float_value, string_value) VALUES (?1, ?2, ?3, ?4, ?5)"
                 " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, int_value = excluded.int_value,"
                 " float_value = excluded.float_value, string_value = excluded.string_value") ||
        !prepare(remove_, "DELETE FROM prefs WHERE key = ?1"))
        return fail(sqlite3_errmsg(db_));
    // IMMEDIATE takes the write lock at the start, so a wait for another writer happens here and
    // not partway through the changes.
    if (!run(begin_)) return fail(error);
    // Deletes go before the inserts; the other way round, values set after DeleteAll would be
    // wiped.
    if (deleteAll_ && !exec(db_, "DELETE FROM prefs", error)) return fail(error);
    for (const std::string& key : deleted_) {
        // SQLITE_STATIC makes SQLite use the key's bytes without copying. They must stay put until
        // `run` has stepped the statement and cleared its bindings, and `deleted_` is not changed
        // in this loop.
        sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (!run(remove_)) return fail(error);
    }
    for (const auto& [key, entry] : values_) {
        if (!entry.dirty) continue;
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const auto* i = std::get_if<std::int32_t>(&entry.value)) {
            sqlite3_bind_int(upsert_, 2, static_cast<int>(PrefKind::Integer));
            sqlite3_bind_int64(upsert_, 3, *i);
        } else if (const auto* f = std::get_if<float>(&entry.value)) {
            sqlite3_bind_int(upsert_, 2, static_cast<int>(PrefKind::Float));
            sqlite3_bind_double(upsert_, 4, static_cast<double>(*f));
        } else {
            const auto& text = std::get<std::string>(entry.value);
            sqlite3_bind_int(upsert_, 2, static_cast<int>(PrefKind::String));
            sqlite3_bind_text(upsert_, 5, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        if (!run(upsert_)) return fail(error);
    }
    if (!run(commit_)) return fail(error);
    ClearPending();
    return true;
}

// Forgets what was waiting to be written but keeps the values; a store without a path uses it as
// its whole save.
void PlayerPrefsStore::ClearPending() {
    for (auto& [key, entry] : values_) entry.dirty = false;
    dirtyCount_ = 0;
    deleted_.clear();
    deleteAll_ = false;
}

// Returns a detached copy in the map's key order. Only the value field matching `kind` is filled;
// the others keep their defaults.
std::vector<PrefEntry> PlayerPrefsStore::GetAll() const {
    std::vector<PrefEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        PrefEntry entry;
        entry.key = key;
        if (const auto* i = std::get_if<std::int32_t>(&value.value)) {
            entry.kind = PrefKind::Integer;
            entry.intValue = *i;
        } else if (const auto* f = std::get_if<float>(&value.value)) {
            entry.kind = PrefKind::Float;
            entry.floatValue = *f;
        } else {
            entry.kind = PrefKind::String;
            entry.stringValue = std::get<std::string>(value.value);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace engine
