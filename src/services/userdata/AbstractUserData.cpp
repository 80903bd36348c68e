/*
 * Keeps the part of the user data that needs no storage backend: registered defaults, important
 * paths, the loaded flag and the migration run. Reading and writing stored values is left to the
 * derived class, which asks the Default...For methods for a value when a path is missing.
 * MigrateAsync ties the steps together: migrations first, then the derived class's save, then the
 * loaded event.
 */
#include "services/userdata/AbstractUserData.hpp"

#include "services/config/IAppConfig.hpp"
#include "services/migrations/PrefsToCloudMigration.hpp"
#include "services/migrations/PrefsToPrefsMigration.hpp"

namespace corvane {

namespace {

// The last value registered for a path wins. The maps compare with std::less<>, so the lookup
// works on the view and a key string is built only for a new path.
template <typename Map, typename Value>
void Put(Map& map, std::string_view path, Value value) {
    auto it = map.find(path);
    if (it == map.end())
        map.emplace(std::string(path), std::move(value));
    else
        it->second = std::move(value);
}

}  // namespace

AbstractUserData::AbstractUserData(const IAppConfig* appConfig) : appConfig_(appConfig), logger_("AbstractUserData") {}

async::Task<void> AbstractUserData::InitAsync() { return async::Task<void>::CompletedTask(); }

void AbstractUserData::RunMigrations() {
    if (appConfig_ == nullptr) return;
    // All local migrations finish before the first cloud one starts, so a cloud migration sees
    // their results. Within each list the order is that of the configuration, and null entries are
    // skipped.
    for (const auto& migration : appConfig_->LocalMigrations())
        if (migration) migration->Migrate();
    for (const auto& migration : appConfig_->CloudMigrations()) {
        if (!migration) continue;
        migration->Migrate(*this);
        migration->MarkImportantValues(*this);
    }
}

async::Task<void> AbstractUserData::MigrateAsync() {
    // An error in a migration fails this run: the steps before it keep their effects and the loaded flag
    // is not set.
    RunMigrations();
    // The save is awaited before the flag is set, so handlers of the loaded event run after it has
    // completed.
    co_await SaveAsync();
    SetIsCloudSaveLoaded(true);
}

void AbstractUserData::SetIsCloudSaveLoaded(bool value) {
    // Set before the event is raised, so a handler that asks IsCloudSaveLoaded gets the new value.
    isCloudSaveLoaded_ = value;
    cloudSaveLoadedChanged_.Raise(value);
}

// Bools share the int map as 1 and 0: a default of true is read back by DefaultIntFor as 1, and a
// later SetDefaultInt on the same path replaces it.
void AbstractUserData::SetDefaultBool(std::string_view path, bool value) { Put(defaultInts_, path, value ? 1 : 0); }
void AbstractUserData::SetDefaultInt(std::string_view path, int32_t value) { Put(defaultInts_, path, value); }
void AbstractUserData::SetDefaultFloat(std::string_view path, float value) { Put(defaultFloats_, path, value); }
void AbstractUserData::SetDefaultString(std::string_view path, std::string_view value) {
    Put(defaultStrings_, path, std::string(value));
}
// Objects share the string map, which is how GetString on a missing object path comes to return
// the registered JSON.
void AbstractUserData::SetDefaultObject(std::string_view path, std::string_view json) {
    Put(defaultStrings_, path, std::string(json));
}

void AbstractUserData::MarkImportant(std::string_view path) {
    // A repeated mark returns here, so each path is logged once.
    if (importantValues_.find(path) != importantValues_.end()) return;
    logger_.Info(std::string(path) + " marked as important");
    importantValues_.emplace(path);
}

std::optional<std::string> AbstractUserData::DefaultObjectText(std::string_view path) const {
    // Registers nothing itself. After DefaultStringFor has run for a path without a default,
    // though, this returns an empty text and no longer nullopt.
    const auto it = defaultStrings_.find(path);
    if (it == defaultStrings_.end()) return std::nullopt;
    return it->second;
}

void AbstractUserData::ReportUnreadableObject(std::string_view path, std::string_view text, std::string_view error) {
    // For the path "player.items" the copy goes to "player.items.unreadable". HasKey is asked
    // before GetString below because reading a missing path would itself store a default there.
    const std::string keep = std::string(path) + ".unreadable";
    logger_.Error("The saved object under " + std::string(path) + " cannot be read (" + std::string(error) +
                  "); the default is used and the saved text is kept under " + keep);
    // Keep the text aside before any later write of the path replaces it (a repeated read of the same text
    // writes nothing more).
    if (!HasKey(keep) || GetString(keep) != text) SetString(keep, text, true);
}

// A path without a default gets 0 registered, so it appears in DefaultInts() from its first
// missing read on. The float and string versions work the same way.
int32_t AbstractUserData::DefaultIntFor(std::string_view path) {
    const auto it = defaultInts_.find(path);
    if (it != defaultInts_.end()) return it->second;
    defaultInts_.emplace(std::string(path), 0);
    return 0;
}

float AbstractUserData::DefaultFloatFor(std::string_view path) {
    const auto it = defaultFloats_.find(path);
    if (it != defaultFloats_.end()) return it->second;
    defaultFloats_.emplace(std::string(path), 0.0f);
    return 0.0f;
}

std::string AbstractUserData::DefaultStringFor(std::string_view path) {
    const auto it = defaultStrings_.find(path);
    if (it != defaultStrings_.end()) return it->second;
    defaultStrings_.emplace(std::string(path), std::string());
    return {};
}

}  // namespace corvane
