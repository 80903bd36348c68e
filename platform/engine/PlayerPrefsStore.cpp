#include "engine/PlayerPrefsStore.hpp"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"

namespace engine {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " int_value INTEGER,"
    " float_value REAL,"
    " string_value TEXT) WITHOUT ROWID";

struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &handle, nullptr) != SQLITE_OK)
            handle = nullptr;
    }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return handle != nullptr; }
};

bool exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        error = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        return false;
    }
    return true;
}

struct InstanceState {
    std::filesystem::path path;
    bool pathSet = false;
    std::unique_ptr<PlayerPrefsStore> store;
};

InstanceState& instanceState() {
    static InstanceState state;
    return state;
}

} // namespace

PlayerPrefsStore::PlayerPrefsStore(std::filesystem::path file) : path_(std::move(file)) { Open(); }

PlayerPrefsStore::~PlayerPrefsStore() { Close(); }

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
    if (name.empty() || name == "." || name == "..")
        name = "corvane";
    return base / name / "playerprefs.sqlite";
}

PlayerPrefsStore& PlayerPrefsStore::Instance() {
    auto& state = instanceState();
    if (!state.store) {
        StaticReset::Register("engine.PlayerPrefsStore", [] { PlayerPrefsStore::ResetInstance(); });
        std::filesystem::path path = state.pathSet ? state.path : DefaultPath(Application::identifier());
        state.store = std::make_unique<PlayerPrefsStore>(path);
    }
    return *state.store;
}

void PlayerPrefsStore::SetPath(std::filesystem::path file) {
    auto& state = instanceState();
    state.path = std::move(file);
    state.pathSet = true;
    state.store.reset();
}

void PlayerPrefsStore::ResetInstance() { instanceState().store.reset(); }

void PlayerPrefsStore::Close() {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

bool PlayerPrefsStore::TryOpen(std::string& error) {
    std::error_code ec;
    if (path_.has_parent_path())
        std::filesystem::create_directories(path_.parent_path(), ec);
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : "cannot open";
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    // Reading the journal mode is the first real read of the file: a file that is no database fails here.
    if (!exec(db_, "PRAGMA journal_mode=WAL", error) || !exec(db_, "PRAGMA synchronous=NORMAL", error) ||
        !exec(db_, kSchema, error))
        return false;
    {
        Statement check(db_, "PRAGMA quick_check");
        if (!check || sqlite3_step(check.handle) != SQLITE_ROW) {
            error = sqlite3_errmsg(db_);
            return false;
        }
        const unsigned char* text = sqlite3_column_text(check.handle, 0);
        std::string verdict = text ? reinterpret_cast<const char*>(text) : "";
        if (verdict != "ok") {
            error = "integrity check: " + verdict;
            return false;
        }
    }
    Statement select(db_, "SELECT key, kind, int_value, float_value, string_value FROM prefs");
    if (!select) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    std::map<std::string, Value, std::less<>> loaded;
    int rc;
    while ((rc = sqlite3_step(select.handle)) == SQLITE_ROW) {
        const unsigned char* keyText = sqlite3_column_text(select.handle, 0);
        std::string key(keyText ? reinterpret_cast<const char*>(keyText) : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(select.handle, 0)));
        switch (sqlite3_column_int(select.handle, 1)) {
        case static_cast<int>(PrefKind::Integer):
            loaded[key] = static_cast<std::int32_t>(sqlite3_column_int64(select.handle, 2));
            break;
        case static_cast<int>(PrefKind::Float):
            loaded[key] = static_cast<float>(sqlite3_column_double(select.handle, 3));
            break;
        case static_cast<int>(PrefKind::String): {
            const unsigned char* value = sqlite3_column_text(select.handle, 4);
            loaded[key] = std::string(value ? reinterpret_cast<const char*>(value) : "",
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
    return true;
}

void PlayerPrefsStore::Open() {
    if (path_.empty())
        return;
    std::string error;
    if (TryOpen(error))
        return;
    Close();
    values_.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) {
        // Nothing to keep aside: the file could not even be created.
        Console::LogError("PlayerPrefsStore: cannot create " + path_.string() + " (" + error +
                          "); preferences are kept in memory only for this run");
        return;
    }
    Quarantine(error);
    if (!quarantined_.empty() && TryOpen(error))
        return;
    Close();
    values_.clear();
    Console::LogError("PlayerPrefsStore: cannot open " + path_.string() + " (" + error +
                      "); preferences are kept in memory only for this run");
}

void PlayerPrefsStore::Quarantine(const std::string& reason) {
    auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    std::filesystem::path target = path_;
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
    if (it == values_.end())
        return defaultValue;
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : defaultValue;
}

float PlayerPrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return defaultValue;
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PlayerPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return std::string(defaultValue);
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

std::optional<PrefKind> PlayerPrefsStore::KindOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return std::nullopt;
    switch (it->second.index()) {
    case 0: return PrefKind::Integer;
    case 1: return PrefKind::Float;
    default: return PrefKind::String;
    }
}

void PlayerPrefsStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end())
        it = values_.emplace(std::string(key), value).first;
    else
        it->second = value;
    auto pending = pending_.find(key);
    if (pending == pending_.end())
        pending_.emplace(std::string(key), std::move(value));
    else
        pending->second = std::move(value);
}

void PlayerPrefsStore::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }
void PlayerPrefsStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void PlayerPrefsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool PlayerPrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PlayerPrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end())
        return;
    values_.erase(it);
    auto pending = pending_.find(key);
    if (pending == pending_.end())
        pending_.emplace(std::string(key), std::nullopt);
    else
        pending->second = std::nullopt;
}

void PlayerPrefsStore::DeleteAll() {
    values_.clear();
    pending_.clear();
    deleteAll_ = true;
}

bool PlayerPrefsStore::Save() {
    if (!HasPendingChanges())
        return true;
    if (!db_) {
        if (path_.empty()) {
            pending_.clear();
            deleteAll_ = false;
            return true;
        }
        Console::LogError("PlayerPrefsStore: cannot save, the file " + path_.string() + " is not open");
        return false;
    }
    std::string error;
    auto fail = [&](const std::string& what) {
        std::string rollback;
        exec(db_, "ROLLBACK", rollback);
        Console::LogError("PlayerPrefsStore: saving " + path_.string() + " failed (" + what +
                          "); the changes stay pending");
        return false;
    };
    if (!exec(db_, "BEGIN IMMEDIATE", error))
        return fail(error);
    if (deleteAll_ && !exec(db_, "DELETE FROM prefs", error))
        return fail(error);
    {
        Statement upsert(db_,
                         "INSERT INTO prefs (key, kind, int_value, float_value, string_value) VALUES (?1, ?2, ?3, ?4, ?5)"
                         " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, int_value = excluded.int_value,"
                         " float_value = excluded.float_value, string_value = excluded.string_value");
        Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
        if (!upsert || !remove)
            return fail(sqlite3_errmsg(db_));
        for (const auto& [key, change] : pending_) {
            sqlite3_stmt* stmt = change ? upsert.handle : remove.handle;
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            if (change) {
                if (const auto* i = std::get_if<std::int32_t>(&*change)) {
                    sqlite3_bind_int(stmt, 2, static_cast<int>(PrefKind::Integer));
                    sqlite3_bind_int64(stmt, 3, *i);
                } else if (const auto* f = std::get_if<float>(&*change)) {
                    sqlite3_bind_int(stmt, 2, static_cast<int>(PrefKind::Float));
                    sqlite3_bind_double(stmt, 4, static_cast<double>(*f));
                } else {
                    const auto& s = std::get<std::string>(*change);
                    sqlite3_bind_int(stmt, 2, static_cast<int>(PrefKind::String));
                    sqlite3_bind_text(stmt, 5, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
                }
            }
            if (sqlite3_step(stmt) != SQLITE_DONE)
                return fail(sqlite3_errmsg(db_));
        }
    }
    if (!exec(db_, "COMMIT", error))
        return fail(error);
    pending_.clear();
    deleteAll_ = false;
    return true;
}

std::vector<PrefEntry> PlayerPrefsStore::GetAll() const {
    std::vector<PrefEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        PrefEntry entry;
        entry.key = key;
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            entry.kind = PrefKind::Integer;
            entry.intValue = *i;
        } else if (const auto* f = std::get_if<float>(&value)) {
            entry.kind = PrefKind::Float;
            entry.floatValue = *f;
        } else {
            entry.kind = PrefKind::String;
            entry.stringValue = std::get<std::string>(value);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace engine
