/*
 * Moves listed keys from the preferences store into the user data, one key at a time and by kind.
 * Migrate walks the integer, float and text lists, where a null list means there is nothing of
 * that kind, and saves the store once at the end. Each key goes through the same steps: check the
 * user data, read the old value, write it, delete it from the store. A moved key is therefore no
 * longer found in the store on a later run.
 */
#include "services/migrations/PrefsToCloudMigration.hpp"

#include "engine/PlayerPrefsStore.hpp"
#include "services/migrations/LegacyPrefs.hpp"
#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

// A store set on this object takes precedence over the shared instance. The overloads without a
// store argument do not ask here; they use the shared instance directly.
engine::PlayerPrefsStore& PrefsToCloudMigration::Store() const {
    return store_ != nullptr ? *store_ : engine::PlayerPrefsStore::Instance();
}

void PrefsToCloudMigration::Migrate(IBackendUserData& userData) {
    engine::PlayerPrefsStore& store = Store();
    if (const KeyList* ints = IntKeys()) MigrateInts(store, userData, *ints);
    if (const KeyList* floats = FloatKeys()) MigrateFloats(store, userData, *floats);
    if (const KeyList* strings = StringKeys()) MigrateStrings(store, userData, *strings);
    // One save covers all three passes. The list and single-key helpers do not save the store
    // themselves.
    store.Save();
}

void PrefsToCloudMigration::MarkImportantValues(IBackendUserData&) {}

void PrefsToCloudMigration::MigrateInts(IBackendUserData& userData, const KeyList& keys) {
    MigrateInts(engine::PlayerPrefsStore::Instance(), userData, keys);
}
void PrefsToCloudMigration::MigrateFloats(IBackendUserData& userData, const KeyList& keys) {
    MigrateFloats(engine::PlayerPrefsStore::Instance(), userData, keys);
}
void PrefsToCloudMigration::MigrateStrings(IBackendUserData& userData, const KeyList& keys) {
    MigrateStrings(engine::PlayerPrefsStore::Instance(), userData, keys);
}
void PrefsToCloudMigration::MigrateInt(IBackendUserData& userData, std::string_view key) {
    MigrateInt(engine::PlayerPrefsStore::Instance(), userData, key);
}
void PrefsToCloudMigration::MigrateFloat(IBackendUserData& userData, std::string_view key) {
    MigrateFloat(engine::PlayerPrefsStore::Instance(), userData, key);
}
void PrefsToCloudMigration::MigrateString(IBackendUserData& userData, std::string_view key) {
    MigrateString(engine::PlayerPrefsStore::Instance(), userData, key);
}

void PrefsToCloudMigration::MigrateInts(engine::PlayerPrefsStore& store, IBackendUserData& userData,
                                        const KeyList& keys) {
    for (const std::string& key : keys) MigrateInt(store, userData, key);
}
void PrefsToCloudMigration::MigrateFloats(engine::PlayerPrefsStore& store, IBackendUserData& userData,
                                          const KeyList& keys) {
    for (const std::string& key : keys) MigrateFloat(store, userData, key);
}
void PrefsToCloudMigration::MigrateStrings(engine::PlayerPrefsStore& store, IBackendUserData& userData,
                                           const KeyList& keys) {
    for (const std::string& key : keys) MigrateString(store, userData, key);
}

// A value that cannot be read as its kind stays in the store (LegacyPrefs warns); nothing is written to the
// user data for it.
void PrefsToCloudMigration::MigrateInt(engine::PlayerPrefsStore& store, IBackendUserData& userData,
                                       std::string_view key) {
    // A value already in the user data wins; the old one is then neither copied nor deleted.
    if (userData.HasKey(key)) return;
    const auto value = LegacyPrefs::ReadInt(store, key);
    if (!value) return;
    userData.SetInt(key, *value, true);
    // Deleted only after the write, so an exception from the write leaves the old value in place.
    store.DeleteKey(key);
}

void PrefsToCloudMigration::MigrateFloat(engine::PlayerPrefsStore& store, IBackendUserData& userData,
                                         std::string_view key) {
    if (userData.HasKey(key)) return;
    // A stored integer is accepted too and changes its kind on the way: 3 is written to the user
    // data as the float 3.0.
    const auto value = LegacyPrefs::ReadFloat(store, key);
    if (!value) return;
    userData.SetFloat(key, *value, true);
    store.DeleteKey(key);
}

void PrefsToCloudMigration::MigrateString(engine::PlayerPrefsStore& store, IBackendUserData& userData,
                                          std::string_view key) {
    if (userData.HasKey(key)) return;
    const auto value = LegacyPrefs::ReadString(store, key);
    // This tests for a missing or unreadable value, not for empty text: an empty string is moved
    // like any other.
    if (!value) return;
    userData.SetString(key, *value, true);
    store.DeleteKey(key);
}

}  // namespace corvane
