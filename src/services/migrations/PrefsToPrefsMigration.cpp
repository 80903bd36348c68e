#include "services/migrations/PrefsToPrefsMigration.hpp"

#include "engine/PlayerPrefsStore.hpp"
#include "services/migrations/LegacyPrefs.hpp"

namespace corvane {

engine::PlayerPrefsStore& PrefsToPrefsMigration::Store() const {
    return store_ != nullptr ? *store_ : engine::PlayerPrefsStore::Instance();
}

void PrefsToPrefsMigration::Migrate() {
    engine::PlayerPrefsStore& store = Store();
    if (const KeyMap* ints = OldToNewInts()) MigrateInts(store, *ints);
    if (const KeyMap* floats = OldToNewFloats()) MigrateFloats(store, *floats);
    if (const KeyMap* strings = OldToNewStrings()) MigrateStrings(store, *strings);
    store.Save();
}

void PrefsToPrefsMigration::MigrateInts(const KeyMap& oldToNew) {
    MigrateInts(engine::PlayerPrefsStore::Instance(), oldToNew);
}
void PrefsToPrefsMigration::MigrateFloats(const KeyMap& oldToNew) {
    MigrateFloats(engine::PlayerPrefsStore::Instance(), oldToNew);
}
void PrefsToPrefsMigration::MigrateStrings(const KeyMap& oldToNew) {
    MigrateStrings(engine::PlayerPrefsStore::Instance(), oldToNew);
}
void PrefsToPrefsMigration::MigrateInt(std::string_view oldKey, std::string_view newKey) {
    MigrateInt(engine::PlayerPrefsStore::Instance(), oldKey, newKey);
}
void PrefsToPrefsMigration::MigrateFloat(std::string_view oldKey, std::string_view newKey) {
    MigrateFloat(engine::PlayerPrefsStore::Instance(), oldKey, newKey);
}
void PrefsToPrefsMigration::MigrateString(std::string_view oldKey, std::string_view newKey) {
    MigrateString(engine::PlayerPrefsStore::Instance(), oldKey, newKey);
}

void PrefsToPrefsMigration::MigrateInts(engine::PlayerPrefsStore& store, const KeyMap& oldToNew) {
    for (const auto& [oldKey, newKey] : oldToNew) MigrateInt(store, oldKey, newKey);
}
void PrefsToPrefsMigration::MigrateFloats(engine::PlayerPrefsStore& store, const KeyMap& oldToNew) {
    for (const auto& [oldKey, newKey] : oldToNew) MigrateFloat(store, oldKey, newKey);
}
void PrefsToPrefsMigration::MigrateStrings(engine::PlayerPrefsStore& store, const KeyMap& oldToNew) {
    for (const auto& [oldKey, newKey] : oldToNew) MigrateString(store, oldKey, newKey);
}

// A value that cannot be read as its kind stays under the old key (LegacyPrefs warns), and the new key
// keeps what it holds.
void PrefsToPrefsMigration::MigrateInt(engine::PlayerPrefsStore& store, std::string_view oldKey,
                                       std::string_view newKey) {
    const auto value = LegacyPrefs::ReadInt(store, oldKey);
    if (!value) return;
    store.DeleteKey(oldKey);
    store.SetInt(newKey, *value);
}

void PrefsToPrefsMigration::MigrateFloat(engine::PlayerPrefsStore& store, std::string_view oldKey,
                                         std::string_view newKey) {
    const auto value = LegacyPrefs::ReadFloat(store, oldKey);
    if (!value) return;
    store.DeleteKey(oldKey);
    store.SetFloat(newKey, *value);
}

void PrefsToPrefsMigration::MigrateString(engine::PlayerPrefsStore& store, std::string_view oldKey,
                                          std::string_view newKey) {
    const auto value = LegacyPrefs::ReadString(store, oldKey);
    if (!value) return;
    store.DeleteKey(oldKey);
    store.SetString(newKey, *value);
}

}  // namespace corvane
