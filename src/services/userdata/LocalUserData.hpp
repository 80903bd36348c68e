#pragma once

#include "services/prefs/IPlayerPrefs.hpp"
#include "services/userdata/AbstractUserData.hpp"

namespace corvane {

// The user data kept in the device's preferences store: a path is the store's key, so user data and
// framework preferences share one key space.
class LocalUserData : public AbstractUserData {
public:
    // `prefs` (and `appConfig`, when given) must outlive the user data.
    explicit LocalUserData(IPlayerPrefs& prefs, const IAppConfig* appConfig = nullptr);

    // Saves the store when dirty and clears the flag.
    void Update() override;
    // Saves the store; leaves the dirty flag as it is.
    async::Task<void> SaveAsync() override;
    // Saves the store once more whether dirty or not and clears the flag: for the application's quit,
    // after the last systems have run, so nothing written during teardown is lost.
    void Flush();

    bool HasKey(std::string_view path) override;
    void DeleteKey(std::string_view path) override;
    std::uint64_t Revision() override { return prefs_.Revision(); }

    void SetBool(std::string_view path, bool value, bool setDirty) override;
    bool GetBool(std::string_view path) override;
    void SetInt(std::string_view path, int32_t value, bool setDirty) override;
    int32_t GetInt(std::string_view path) override;
    void SetFloat(std::string_view path, float value, bool setDirty) override;
    float GetFloat(std::string_view path) override;
    void SetString(std::string_view path, std::string_view value, bool setDirty) override;
    std::string GetString(std::string_view path) override;

    IPlayerPrefs& Prefs() { return prefs_; }

private:
    void MarkDirty(bool setDirty) {
        if (setDirty) isDirty_ = true;
    }

    IPlayerPrefs& prefs_;
};

}  // namespace corvane
