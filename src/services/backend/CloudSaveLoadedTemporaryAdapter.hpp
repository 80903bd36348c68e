#pragma once

#include <functional>

#include "async/Task.hpp"
#include "events/Connection.hpp"

namespace corvane {

class AppContext;
class IBackendUserData;

// Keeps the App flag CloudSaveLoaded in step with a user data: whenever the user data announces its save as
// (re)loaded, the flag is cleared, set again one frame later, so every system reacting to it being set runs
// once more and re-reads its keys.
class CloudSaveLoadedTemporaryAdapter {
public:
    // Both must outlive the adapter. `between` runs after the wait, before the flag is set again.
    CloudSaveLoadedTemporaryAdapter(AppContext& app, IBackendUserData& userData,
                                    std::function<void()> between = nullptr);
    ~CloudSaveLoadedTemporaryAdapter();
    CloudSaveLoadedTemporaryAdapter(const CloudSaveLoadedTemporaryAdapter&) = delete;
    CloudSaveLoadedTemporaryAdapter& operator=(const CloudSaveLoadedTemporaryAdapter&) = delete;

private:
    async::Task<void> Toggle();

    AppContext& app_;
    IBackendUserData& userData_;
    std::function<void()> between_;
    events::Connection connection_;
};

}  // namespace corvane
