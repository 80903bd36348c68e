/*
 * Moves numbers stored as text over to typed entries as they are read. Both getters check the kind
 * of the raw entry, parse it if it is text, write the typed value back and then let the
 * LocalUserData getter produce the result. Text that fails to parse ends the read early and stays
 * in place, so it is parsed and logged again at the next read.
 */
#include "services/userdata/QorUserData.hpp"

#include "engine/PlayerPrefsStore.hpp"
#include "services/userdata/LegacyNumberText.hpp"

namespace corvane {

QorUserData::QorUserData(IPlayerPrefs& prefs, const IAppConfig* appConfig, engine::PlayerPrefsStore* rawStore)
    : LocalUserData(prefs, appConfig),
      rawStore_(rawStore),
      deviceDecimalSeparator_(LegacyNumberText::CurrentDecimalSeparator()) {}

// Resolved at each use, so the device store is not touched until a read needs it.
engine::PlayerPrefsStore& QorUserData::RawStore() const {
    return rawStore_ != nullptr ? *rawStore_ : engine::PlayerPrefsStore::Instance();
}

int32_t QorUserData::GetInt(std::string_view path) {
    engine::PlayerPrefsStore& raw = RawStore();
    if (raw.KindOf(path) == engine::PrefKind::String) {
        const std::string text = raw.GetString(path);
        // Empty text counts as no value: nothing is logged or written, and the base getter
        // answers.
        if (!text.empty()) {
            const auto value = LegacyNumberText::ParseInt(text);
            if (!value) {
                Log().Error("The saved text \"" + text + "\" under " + std::string(path) +
                            " is not an integer; it is kept and the default is used");
                // The base getter is not reached on this path, so the default is looked up here;
                // an unregistered path gives 0.
                const auto it = defaultInts_.find(path);
                return it != defaultInts_.end() ? it->second : 0;
            }
            raw.SetInt(path, *value);
            raw.Save();
        }
    }
    return LocalUserData::GetInt(path);
}

float QorUserData::GetFloat(std::string_view path) {
    engine::PlayerPrefsStore& raw = RawStore();
    if (raw.KindOf(path) == engine::PrefKind::String) {
        const std::string text = raw.GetString(path);
        if (!text.empty()) {
            const auto value = LegacyNumberText::ParseFloat(text, deviceDecimalSeparator_);
            if (!value) {
                Log().Error("The saved text \"" + text + "\" under " + std::string(path) +
                            " is not a number; it is kept and the default is used");
                const auto it = defaultFloats_.find(path);
                return it != defaultFloats_.end() ? it->second : 0.0f;
            }
            raw.SetFloat(path, *value);
            raw.Save();
        }
    }
    return LocalUserData::GetFloat(path);
}

}  // namespace corvane
