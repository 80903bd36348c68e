#pragma once

#include "services/prefs/IPlayerPrefs.hpp"

namespace engine {
class PlayerPrefsStore;
}

namespace corvane {

// IPlayerPrefs over the engine's preferences store. Caches nothing: every call goes to the store.
class StavoPlayerPrefs : public IPlayerPrefs {
public:
    // Over the device store (engine::PlayerPrefsStore::Instance(), looked up on every call, so it follows
    // a store reopened by tests or the command line).
    StavoPlayerPrefs();
    // Over a given store, which must outlive this wrapper.
    explicit StavoPlayerPrefs(engine::PlayerPrefsStore& store);

    float GetFloat(std::string_view key, float defaultValue) override;
    float GetFloat(std::string_view key) override;
    void SetFloat(std::string_view key, float value) override;

    bool HasKey(std::string_view key) override;
    void Save() override;
    void DeleteKey(std::string_view key) override;
    std::uint64_t Revision() override;

    int32_t GetInt(std::string_view key, int32_t defaultValue) override;
    int32_t GetInt(std::string_view key) override;
    void SetInt(std::string_view key, int32_t value) override;

    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    std::string GetString(std::string_view key) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool GetBool(std::string_view key, bool defaultValue) override;
    void SetBool(std::string_view key, bool value) override;

private:
    engine::PlayerPrefsStore& Store() const;

    engine::PlayerPrefsStore* store_ = nullptr;
};

}  // namespace corvane
