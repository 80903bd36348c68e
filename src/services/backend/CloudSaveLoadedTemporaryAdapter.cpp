/*
 * Turns one announcement from the user data into a clear and a later set of the App flag, spread
 * over two frames by a coroutine.
 */
#include "services/backend/CloudSaveLoadedTemporaryAdapter.hpp"

#include "async/FireAndForget.hpp"
#include "async/Waits.hpp"
#include "model/app/AppContext.hpp"
#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

CloudSaveLoadedTemporaryAdapter::CloudSaveLoadedTemporaryAdapter(AppContext& app, IBackendUserData& userData,
                                                                 std::function<void()> between)
    : app_(app), userData_(userData), between_(std::move(between)) {
    // The announced bool is ignored: true and false both start a toggle.
    connection_ = userData_.CloudSaveLoadedChanged().Subscribe([this](bool) { async::FireAndForget(Toggle()); });
}

CloudSaveLoadedTemporaryAdapter::~CloudSaveLoadedTemporaryAdapter() {
    // The handler captures this, so it must not stay subscribed after the adapter is gone.
    userData_.CloudSaveLoadedChanged().Unsubscribe(connection_);
}

async::Task<void> CloudSaveLoadedTemporaryAdapter::Toggle() {
    // Cleared first so that setting it below counts as a new addition, which is what
    // UserDataLoadSystem's trigger waits for.
    app_.isCloudSaveLoaded(false);
    co_await async::WaitForFrame(1);
    if (between_) between_();
    app_.isCloudSaveLoaded(true);
}

}  // namespace corvane
