#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class PlayerPrefsStore;
}

namespace corvane {

// A migration asset that renames keys of the device's preferences store. Works on the platform store
// directly (the device store unless another one is set).
class PrefsToPrefsMigration {
public:
    // Old key → new key, applied in this order.
    using KeyMap = std::vector<std::pair<std::string, std::string>>;

    virtual ~PrefsToPrefsMigration() = default;

    // The renames of each kind; null maps are skipped.
    virtual const KeyMap* OldToNewInts() const = 0;
    virtual const KeyMap* OldToNewFloats() const = 0;
    virtual const KeyMap* OldToNewStrings() const = 0;
    // Renames the keys of the three maps (ints, floats, strings), then saves the store.
    virtual void Migrate();

    // Where this asset reads and writes (the device store when null).
    void SetStore(engine::PlayerPrefsStore* store) { store_ = store; }

    // Renames: when the store holds the old key, its value (read as the given kind) moves to the new key,
    // replacing whatever that held, and the old key is deleted. A number stored as text moves as the number
    // it spells (see LegacyPrefs); a value that cannot be read as the kind stays under the old key with a
    // warning and the new key is left alone. A missing old key changes nothing. The single-key forms do not
    // save.
    static void MigrateInts(const KeyMap& oldToNew);
    static void MigrateFloats(const KeyMap& oldToNew);
    static void MigrateStrings(const KeyMap& oldToNew);
    static void MigrateInt(std::string_view oldKey, std::string_view newKey);
    static void MigrateFloat(std::string_view oldKey, std::string_view newKey);
    static void MigrateString(std::string_view oldKey, std::string_view newKey);

    static void MigrateInts(engine::PlayerPrefsStore& store, const KeyMap& oldToNew);
    static void MigrateFloats(engine::PlayerPrefsStore& store, const KeyMap& oldToNew);
    static void MigrateStrings(engine::PlayerPrefsStore& store, const KeyMap& oldToNew);
    static void MigrateInt(engine::PlayerPrefsStore& store, std::string_view oldKey, std::string_view newKey);
    static void MigrateFloat(engine::PlayerPrefsStore& store, std::string_view oldKey, std::string_view newKey);
    static void MigrateString(engine::PlayerPrefsStore& store, std::string_view oldKey, std::string_view newKey);

protected:
    PrefsToPrefsMigration() = default;
    engine::PlayerPrefsStore& Store() const;

private:
    engine::PlayerPrefsStore* store_ = nullptr;
};

}  // namespace corvane
