#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/PlayerPrefsStore.hpp"
#include "events/Event.hpp"
#include "services/backend/BackendService.hpp"
#include "services/backend/IBackendFeature.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/userdata/LocalUserData.hpp"

// User data over a preferences store of the test's own (a temporary file named after the test and the process,
// so tests running side by side never share one), registered as the backend, for tests that run the level
// framework inside the game's features.
class StoreBackend : public corvane::IBackendFeature {
public:
    explicit StoreBackend(const std::string& name)
        : file_(std::filesystem::temp_directory_path() /
                ("corvane-" + name + "-" + std::to_string(::getpid()) + ".db")) {
        std::filesystem::remove(file_);
        engine::PlayerPrefsStore::SetPath(file_.string());
        prefs_ = std::make_unique<corvane::StavoPlayerPrefs>(engine::PlayerPrefsStore::Instance());
        userData_ = std::make_unique<corvane::LocalUserData>(*prefs_);
        corvane::BackendService::Instance().RegisterBackend(*this);
    }
    ~StoreBackend() override {
        engine::PlayerPrefsStore::ResetInstance();
        std::filesystem::remove(file_);
    }

    events::Event<corvane::IBackendUserData&>& UserDataInitialized() override { return initialized_; }
    corvane::IBackendUserData* UserData() const override { return userData_.get(); }
    corvane::IBackendWallet* Wallet() const override { return nullptr; }

private:
    std::filesystem::path file_;
    std::unique_ptr<corvane::StavoPlayerPrefs> prefs_;
    std::unique_ptr<corvane::LocalUserData> userData_;
    events::Event<corvane::IBackendUserData&> initialized_;
};
