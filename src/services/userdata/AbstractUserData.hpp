#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "services/logging/LibraryLogger.hpp"
#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

class IAppConfig;

// What every user data shares: registered defaults, important values, the dirty flag, the loaded flag with
// its event, and the migration run over the app configuration's migration lists.
class AbstractUserData : public IBackendUserData {
public:
    ~AbstractUserData() override = default;
    AbstractUserData(const AbstractUserData&) = delete;
    AbstractUserData& operator=(const AbstractUserData&) = delete;

    async::Task<void> InitAsync() override;
    async::Task<void> MigrateAsync() override;

    events::Event<bool>& CloudSaveLoadedChanged() override { return cloudSaveLoadedChanged_; }
    bool IsCloudSaveLoaded() const override { return isCloudSaveLoaded_; }
    // Raises CloudSaveLoadedChanged with the value every time, also when it does not change.
    void SetIsCloudSaveLoaded(bool value);

    void SetDefaultBool(std::string_view path, bool value) override;
    void SetDefaultInt(std::string_view path, int32_t value) override;
    void SetDefaultFloat(std::string_view path, float value) override;
    void SetDefaultString(std::string_view path, std::string_view value) override;
    void SetDefaultObject(std::string_view path, std::string_view json) override;
    void MarkImportant(std::string_view path) override;

    std::optional<std::string> DefaultObjectText(std::string_view path) const override;
    void ReportUnreadableObject(std::string_view path, std::string_view text, std::string_view error) override;

    bool IsDirty() const { return isDirty_; }
    void SetIsDirty(bool value) { isDirty_ = value; }

    const std::map<std::string, int32_t, std::less<>>& DefaultInts() const { return defaultInts_; }
    const std::map<std::string, float, std::less<>>& DefaultFloats() const { return defaultFloats_; }
    const std::map<std::string, std::string, std::less<>>& DefaultStrings() const { return defaultStrings_; }
    const std::set<std::string, std::less<>>& ImportantValues() const { return importantValues_; }

    // The app configuration whose migration lists MigrateAsync runs (none: no migrations).
    const IAppConfig* AppConfig() const { return appConfig_; }
    void SetAppConfig(const IAppConfig* appConfig) { appConfig_ = appConfig; }

protected:
    explicit AbstractUserData(const IAppConfig* appConfig);

    // The registered default of a path, registering 0 / 0.0 / "" first when there is none.
    int32_t DefaultIntFor(std::string_view path);
    float DefaultFloatFor(std::string_view path);
    std::string DefaultStringFor(std::string_view path);

    LibraryLogger& Log() { return logger_; }

    std::map<std::string, int32_t, std::less<>> defaultInts_;
    std::map<std::string, float, std::less<>> defaultFloats_;
    std::map<std::string, std::string, std::less<>> defaultStrings_;
    std::set<std::string, std::less<>> importantValues_;
    bool isDirty_ = false;

private:
    void RunMigrations();

    events::Event<bool> cloudSaveLoadedChanged_;
    bool isCloudSaveLoaded_ = false;
    const IAppConfig* appConfig_ = nullptr;
    LibraryLogger logger_;
};

}  // namespace corvane
