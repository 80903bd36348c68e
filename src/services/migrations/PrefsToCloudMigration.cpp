#include "services/migrations/PrefsToCloudMigration.hpp"

#include "engine/PlayerPrefsStore.hpp"
#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

engine::PlayerPrefsStore& PrefsToCloudMigration::Store() const {
    return store_ != nullptr ? *store_ : engine::PlayerPrefsStore::Instance();
}

void PrefsToCloudMigration::Migrate(IBackendUserData& userData) {
    engine::PlayerPrefsStore& store = Store();
    if (const KeyList* ints = IntKeys())
        MigrateInts(store, userData, *ints);
    if (const KeyList* floats = FloatKeys())
        MigrateFloats(store, userData, *floats);
    if (const KeyList* strings = StringKeys())
        MigrateStrings(store, userData, *strings);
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
    for (const std::string& key : keys)
        MigrateInt(store, userData, key);
}
void PrefsToCloudMigration::MigrateFloats(engine::PlayerPrefsStore& store, IBackendUserData& userData,
                                          const KeyList& keys) {
    for (const std::string& key : keys)
        MigrateFloat(store, userData, key);
}
void PrefsToCloudMigration::MigrateStrings(engine::PlayerPrefsStore& store, IBackendUserData& userData,
                                           const KeyList& keys) {
    for (const std::string& key : keys)
        MigrateString(store, userData, key);
}

void PrefsToCloudMigration::MigrateInt(engine::PlayerPrefsStore& store, IBackendUserData& userData,
                                       std::string_view key) {
    if (!store.HasKey(key) || userData.HasKey(key))
        return;
    const int32_t value = store.GetInt(key);
    userData.SetInt(key, value, true);
    store.DeleteKey(key);
}

void PrefsToCloudMigration::MigrateFloat(engine::PlayerPrefsStore& store, IBackendUserData& userData,
                                         std::string_view key) {
    if (!store.HasKey(key) || userData.HasKey(key))
        return;
    const float value = store.GetFloat(key);
    userData.SetFloat(key, value, true);
    store.DeleteKey(key);
}

void PrefsToCloudMigration::MigrateString(engine::PlayerPrefsStore& store, IBackendUserData& userData,
                                          std::string_view key) {
    if (!store.HasKey(key) || userData.HasKey(key))
        return;
    const std::string value = store.GetString(key);
    userData.SetString(key, value, true);
    store.DeleteKey(key);
}

}  // namespace corvane
