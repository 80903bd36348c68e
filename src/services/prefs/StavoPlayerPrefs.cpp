/*
 * Forwards each typed preference call to an engine store that is resolved anew per call. Floats,
 * integers and text pass straight through, while bools travel as integers, so a bool and an
 * integer under the same key are one value.
 */
#include "services/prefs/StavoPlayerPrefs.hpp"

#include "engine/PlayerPrefsStore.hpp"

namespace corvane {

StavoPlayerPrefs::StavoPlayerPrefs() = default;

StavoPlayerPrefs::StavoPlayerPrefs(engine::PlayerPrefsStore& store) : store_(&store) {}

// A null store_ stands for the device store; a given store is borrowed, not owned.
engine::PlayerPrefsStore& StavoPlayerPrefs::Store() const {
    return store_ != nullptr ? *store_ : engine::PlayerPrefsStore::Instance();
}

// The store yields the default for a missing key and for a key of another kind.
float StavoPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
float StavoPlayerPrefs::GetFloat(std::string_view key) { return Store().GetFloat(key, 0.0f); }
void StavoPlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }

bool StavoPlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
std::uint64_t StavoPlayerPrefs::Revision() { return Store().Revision(); }
// A failed write is logged by the store, which keeps the changes for the next Save.
void StavoPlayerPrefs::Save() { Store().Save(); }
void StavoPlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

int32_t StavoPlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}
int32_t StavoPlayerPrefs::GetInt(std::string_view key) { return Store().GetInt(key, 0); }
void StavoPlayerPrefs::SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }

std::string StavoPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
// A missing key and a stored empty text both read as empty here; HasKey tells them apart.
std::string StavoPlayerPrefs::GetString(std::string_view key) { return Store().GetString(key, {}); }
void StavoPlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

// The default is turned into 1 or 0 so that it passes the same test as a stored value. A missing
// key therefore yields defaultValue, but a stored 2 reads as false even when the default is true.
bool StavoPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}
void StavoPlayerPrefs::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

}  // namespace corvane
