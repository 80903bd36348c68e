#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PlayerPrefsStore;
}

namespace corvane {

class IBackendUserData;

// A migration asset that moves values of the device's preferences store into the user data. Works on the
// platform store directly (the device store unless another one is set).
class PrefsToCloudMigration {
public:
    using KeyList = std::vector<std::string>;

    virtual ~PrefsToCloudMigration() = default;

    // The keys of each kind; null lists are skipped.
    virtual const KeyList* IntKeys() const = 0;
    virtual const KeyList* FloatKeys() const = 0;
    virtual const KeyList* StringKeys() const = 0;
    // Moves the keys of the three lists (ints, floats, strings) into the user data, then saves the store.
    virtual void Migrate(IBackendUserData& userData);
    // Marks the values this asset owns as important; nothing in the base.
    virtual void MarkImportantValues(IBackendUserData& userData);

    void SetStore(engine::PlayerPrefsStore* store) { store_ = store; }

    // Moves: when the store holds the key and the user data does not, the value (read as the given kind)
    // is written to the user data under the same key, marked dirty, and the store's key is deleted. In
    // every other case nothing happens, so a value the user data holds is never overwritten. A number
    // stored as text moves as the number it spells; a value that cannot be read as the kind stays in the
    // store with a warning (see LegacyPrefs).
    static void MigrateInts(IBackendUserData& userData, const KeyList& keys);
    static void MigrateFloats(IBackendUserData& userData, const KeyList& keys);
    static void MigrateStrings(IBackendUserData& userData, const KeyList& keys);
    static void MigrateInt(IBackendUserData& userData, std::string_view key);
    static void MigrateFloat(IBackendUserData& userData, std::string_view key);
    static void MigrateString(IBackendUserData& userData, std::string_view key);

    static void MigrateInts(engine::PlayerPrefsStore& store, IBackendUserData& userData, const KeyList& keys);
    static void MigrateFloats(engine::PlayerPrefsStore& store, IBackendUserData& userData, const KeyList& keys);
    static void MigrateStrings(engine::PlayerPrefsStore& store, IBackendUserData& userData, const KeyList& keys);
    static void MigrateInt(engine::PlayerPrefsStore& store, IBackendUserData& userData, std::string_view key);
    static void MigrateFloat(engine::PlayerPrefsStore& store, IBackendUserData& userData, std::string_view key);
    static void MigrateString(engine::PlayerPrefsStore& store, IBackendUserData& userData, std::string_view key);

protected:
    PrefsToCloudMigration() = default;
    engine::PlayerPrefsStore& Store() const;

private:
    engine::PlayerPrefsStore* store_ = nullptr;
};

}  // namespace corvane
