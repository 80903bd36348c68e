#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "async/Task.hpp"
#include "events/Event.hpp"
#include "services/userdata/UserDataJson.hpp"

namespace corvane {

// The game's persisted progress: typed values and JSON objects under dotted paths. Reading a missing path
// stores its registered default (or 0, 0.0, "") and marks the data dirty; writes say whether they mark it.
// Dirty data is saved once, in the next frame, by the backend's per-frame update.
class IBackendUserData {
public:
    virtual ~IBackendUserData() = default;

    virtual async::Task<void> InitAsync() = 0;
    // Runs the configured save migrations, saves, then sets IsCloudSaveLoaded.
    virtual async::Task<void> MigrateAsync() = 0;
    // Per frame: saves when dirty.
    virtual void Update() = 0;
    virtual async::Task<void> SaveAsync() = 0;

    // Raised with the new value every time IsCloudSaveLoaded is set.
    virtual events::Event<bool>& CloudSaveLoadedChanged() = 0;
    virtual bool IsCloudSaveLoaded() const = 0;

    virtual bool HasKey(std::string_view path) = 0;
    // A number that changes whenever a stored value changes, also by a write straight into the underlying
    // store; 0 when the data cannot tell (every read may differ).
    virtual std::uint64_t Revision() { return 0; }
    // Removes the path; does not mark the data dirty.
    virtual void DeleteKey(std::string_view path) = 0;

    virtual void SetBool(std::string_view path, bool value, bool setDirty) = 0;
    virtual bool GetBool(std::string_view path) = 0;
    virtual void SetDefaultBool(std::string_view path, bool value) = 0;

    virtual void SetInt(std::string_view path, int32_t value, bool setDirty) = 0;
    virtual int32_t GetInt(std::string_view path) = 0;
    virtual void SetDefaultInt(std::string_view path, int32_t value) = 0;

    virtual void SetFloat(std::string_view path, float value, bool setDirty) = 0;
    virtual float GetFloat(std::string_view path) = 0;
    virtual void SetDefaultFloat(std::string_view path, float value) = 0;

    virtual void SetString(std::string_view path, std::string_view value, bool setDirty) = 0;
    virtual std::string GetString(std::string_view path) = 0;
    virtual void SetDefaultString(std::string_view path, std::string_view value) = 0;

    // Registers the JSON text that a missing object path reads as.
    virtual void SetDefaultObject(std::string_view path, std::string_view json) = 0;
    virtual void MarkImportant(std::string_view path) = 0;

    // The registered default text of an object path (none when no default is registered).
    virtual std::optional<std::string> DefaultObjectText(std::string_view path) const = 0;
    // Called when the text stored under an object path cannot be read as the requested type: logs the
    // error and keeps a copy of the text under path + ".unreadable", so a later write never loses it.
    virtual void ReportUnreadableObject(std::string_view path, std::string_view text, std::string_view error) = 0;

    // Stores the value as compact JSON (fields in declaration order); always marks the data dirty.
    template <typename T>
    void SetObject(std::string_view path, const T& value) {
        SetString(path, UserDataJson::Write(value), true);
    }

    // Reads the object under the path. A missing path yields its registered default text (and creates the
    // path); empty or "null" text yields the type's default (null for pointers and optionals). Text that is
    // not JSON of the requested shape is reported (see ReportUnreadableObject) and the registered default,
    // or the type's default, is returned; nothing is written under the path.
    template <typename T>
    T GetObject(std::string_view path) {
        T value{};
        TryGetObject(path, value);
        return value;
    }

    // As GetObject, but tells whether the stored text could be read; on failure `value` holds the fallback
    // and `error` (when given) the reason.
    template <typename T>
    bool TryGetObject(std::string_view path, T& value, std::string* error = nullptr) {
        const std::string text = GetString(path);
        std::string reason;
        if (UserDataJson::TryRead(text, value, reason)) return true;
        ReportUnreadableObject(path, text, reason);
        if (error != nullptr) *error = reason;
        value = T{};
        if (const auto fallback = DefaultObjectText(path)) {
            std::string ignored;
            if (!UserDataJson::TryRead(*fallback, value, ignored)) value = T{};
        }
        return false;
    }
};

}  // namespace corvane
