#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Kind of a stored value; the numbers are those of the store's listing.
enum class PrefKind {
    Integer = 0,
    String = 1,
    Float = 2,
};

struct PrefEntry {
    PrefKind kind = PrefKind::Integer;
    std::string key;
    std::int32_t intValue = 0;
    std::string stringValue;
    float floatValue = 0.0f;
};

// The device's key-value preferences store: one value of one kind per key, kept in memory and written to an
// SQLite file (WAL mode) by Save, which commits every pending change in one transaction. Writes that were not
// saved are lost when the process dies; a saved store is never left half written. Keys and values only ever
// reach SQLite as bound parameters.
class PlayerPrefsStore {
public:
    // Opens (or creates) the store at `file`, after a read-only look at what is there. A file that is not a
    // database, is corrupt or holds the store's table in another layout is logged as an error, renamed aside
    // byte for byte (see QuarantinedFile) and the store starts empty. The store marks its files with its
    // application id; an unmarked file holding only the store's table (every store written before the mark)
    // is adopted and marked. A database with another application id or with other tables is refused and
    // left as it is; so is a file that cannot be read or written now (busy or locked after retries,
    // read-only, no permission). A refused or unusable file is logged as an error, the store keeps values
    // in memory for the run (a read-only file's values are read) and every Save reports failure (see
    // UnavailableReason). An empty path gives a store kept in memory only, whose saves succeed.
    explicit PlayerPrefsStore(std::filesystem::path file);
    ~PlayerPrefsStore();
    PlayerPrefsStore(const PlayerPrefsStore&) = delete;
    PlayerPrefsStore& operator=(const PlayerPrefsStore&) = delete;

    // The per-user location: $XDG_DATA_HOME (or ~/.local/share) / folder / "playerprefs.sqlite".
    static std::filesystem::path DefaultPath(std::string_view folder);

    // The device store every part of the game shares. Opened on first use at the path set by SetPath (the
    // --prefs flag, tests) or else at DefaultPath(Application::identifier()).
    static PlayerPrefsStore& Instance();
    // Chooses the file of Instance; drops an already open instance (without saving).
    static void SetPath(std::filesystem::path file);
    static void ResetInstance();

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    std::optional<PrefKind> KindOf(std::string_view key) const;

    // Writing a key that holds another kind replaces the value and its kind.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits the pending changes in one transaction. Returns false (and logs the error, keeping the pending
    // changes for a later Save) when the file cannot be written, or is not in use at all.
    bool Save();
    // Whether the latest Save failed (false before the first one).
    bool LastSaveFailed() const { return lastSaveFailed_; }
    bool HasPendingChanges() const { return deleteAll_ || dirtyCount_ > 0 || !deleted_.empty(); }
    // A number that changes whenever a value of the store changes (a write, a deletion, a load). It is unique
    // over the process, so a store opened later never repeats the number of an earlier one.
    std::uint64_t Revision() const { return revision_; }

    // Every entry, ordered by key, with its kind.
    std::vector<PrefEntry> GetAll() const;

    const std::filesystem::path& Path() const { return path_; }
    // Where a bad file found at open was moved to (empty when none was).
    const std::filesystem::path& QuarantinedFile() const { return quarantined_; }
    // Why the file is not in use and values live in memory only (empty when it is in use, or when the store
    // was made without a file).
    const std::string& UnavailableReason() const { return unavailable_; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    // A value and whether it changed since the last Save. The flag lives on the entry, so rewriting a key
    // (a string in place, keeping its storage) marks it pending without making anything new.
    struct Entry {
        Value value;
        bool dirty = false;
    };

    void Open();
    bool TryOpen(std::string& error);
    bool LoadValues(std::string& error);
    void RunOnMemory(const std::string& reason);
    bool SaveChanges();
    void ClearPending();
    void Close();
    void Quarantine(const std::string& reason);
    // The entry of `key` (made when missing), marked changed.
    Entry& Write(std::string_view key);

    std::filesystem::path path_;
    std::filesystem::path quarantined_;
    std::string unavailable_;
    bool lastSaveFailed_ = false;
    sqlite3* db_ = nullptr;
    // The statements of Save, prepared once per open file.
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    std::map<std::string, Entry, std::less<>> values_;
    // How many entries of values_ are marked changed.
    std::size_t dirtyCount_ = 0;
    // Keys deleted since the last Save (never also in values_).
    std::set<std::string, std::less<>> deleted_;
    bool deleteAll_ = false;
    std::uint64_t revision_ = 0;
    void Changed();
};

}  // namespace engine
