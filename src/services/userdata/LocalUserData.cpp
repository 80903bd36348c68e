/*
 * Maps user data directly onto the preferences store. A read of a missing path takes the default
 * from the base class, writes it to the store and marks the data dirty, and the next Update saves
 * it.
 */
#include "services/userdata/LocalUserData.hpp"

#include "services/prefs/IPlayerPrefs.hpp"

namespace corvane {

LocalUserData::LocalUserData(IPlayerPrefs& prefs, const IAppConfig* appConfig)
    : AbstractUserData(appConfig), prefs_(prefs) {}

void LocalUserData::Update() {
    if (!isDirty_) return;
    // SaveAsync does its work before it returns, so the task needs no awaiting. The flag is
    // cleared afterwards, and if Save throws it stays set for the next Update.
    SaveAsync();
    isDirty_ = false;
}

async::Task<void> LocalUserData::SaveAsync() {
    prefs_.Save();
    return async::Task<void>::CompletedTask();
}

void LocalUserData::Flush() {
    prefs_.Save();
    isDirty_ = false;
}

bool LocalUserData::HasKey(std::string_view path) { return prefs_.HasKey(path); }
void LocalUserData::DeleteKey(std::string_view path) { prefs_.DeleteKey(path); }

void LocalUserData::SetBool(std::string_view path, bool value, bool setDirty) {
    // Passing false does not clear a mark left by an earlier write.
    MarkDirty(setDirty);
    prefs_.SetInt(path, value ? 1 : 0);
}

bool LocalUserData::GetBool(std::string_view path) {
    // Only a stored 1 is true; an int of 2 under the same path reads as false.
    if (prefs_.HasKey(path)) return prefs_.GetInt(path) == 1;
    const int32_t value = DefaultIntFor(path);
    SetInt(path, value, true);
    return value == 1;
}

void LocalUserData::SetInt(std::string_view path, int32_t value, bool setDirty) {
    MarkDirty(setDirty);
    prefs_.SetInt(path, value);
}

int32_t LocalUserData::GetInt(std::string_view path) {
    // HasKey separates a stored 0 from a missing path.
    if (prefs_.HasKey(path)) return prefs_.GetInt(path);
    const int32_t value = DefaultIntFor(path);
    // From now on the key exists, so a default registered later has no effect on this path until
    // DeleteKey removes it: after a first read stored 0, SetDefaultInt with 3 still leaves GetInt
    // at 0.
    SetInt(path, value, true);
    return value;
}

void LocalUserData::SetFloat(std::string_view path, float value, bool setDirty) {
    MarkDirty(setDirty);
    prefs_.SetFloat(path, value);
}

float LocalUserData::GetFloat(std::string_view path) {
    if (prefs_.HasKey(path)) return prefs_.GetFloat(path);
    const float value = DefaultFloatFor(path);
    SetFloat(path, value, true);
    return value;
}

void LocalUserData::SetString(std::string_view path, std::string_view value, bool setDirty) {
    MarkDirty(setDirty);
    prefs_.SetString(path, value);
}

std::string LocalUserData::GetString(std::string_view path) {
    if (prefs_.HasKey(path)) return prefs_.GetString(path);
    std::string value = DefaultStringFor(path);
    SetString(path, value, true);
    return value;
}

}  // namespace corvane
