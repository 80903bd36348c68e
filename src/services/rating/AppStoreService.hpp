#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "sdk/bridge/RuntimeBridge.hpp"

namespace corvane {

// Opens a store page by app id through the maker's store plug-in ("com.tavrine.stavoplugins.PlayStore",
// static "openPlayStore" with the id), the class looked up on first use. Made by InitAppStoreSystem.
class AppStoreService {
public:
    static std::unique_ptr<AppStoreService>& Instance();

    void OpenPlayStore(std::string_view appId);

private:
    std::optional<sdk::RuntimeBridgeClass> _playStore;
};

}  // namespace corvane
