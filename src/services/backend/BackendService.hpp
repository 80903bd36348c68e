#pragma once

#include <functional>
#include <memory>

#include "events/Connection.hpp"
#include "services/backend/IBackendService.hpp"
#include "services/helpers/Singleton.hpp"
#include "services/logging/LibraryLogger.hpp"

namespace corvane {

// Holds the one registered persistence backend. When the backend reports its user data, the service
// creates the adapter that re-announces the loaded save to the App context (through the factory the app
// layer sets).
class BackendService : public IBackendService, public Singleton<BackendService> {
public:
    // Makes the object that keeps the App context's loaded flag in step with a user data.
    using AdapterFactory = std::function<std::shared_ptr<void>(IBackendUserData&)>;

    BackendService();
    ~BackendService() override;
    BackendService(const BackendService&) = delete;
    BackendService& operator=(const BackendService&) = delete;

    IBackendWallet* GetWallet() const override;
    IBackendUserData* GetUserData() const override;
    void RegisterBackend(IBackendFeature& backend) override;
    void Update() override;

    // For the application's quit, after the app systems' teardown: saves the user data's store once more
    // (dirty or not) so nothing written during teardown is lost. Nothing happens without a backend.
    void FlushOnQuit();

    void SetAdapterFactory(AdapterFactory factory) { adapterFactory_ = std::move(factory); }
    // The adapter made for the current backend's user data (null before one reported it or without a
    // factory).
    const std::shared_ptr<void>& Adapter() const { return adapter_; }
    IBackendFeature* Backend() const { return backend_; }

private:
    void OnUserDataInitialized(IBackendUserData& userData);

    IBackendFeature* backend_ = nullptr;
    events::Connection connection_;
    AdapterFactory adapterFactory_;
    std::shared_ptr<void> adapter_;
    // What the backend's handler reaches the service through: a backend may outlive the service (a static
    // reset between tests), and its handler must then do nothing.
    std::shared_ptr<BackendService*> self_;
    LibraryLogger logger_;
};

}  // namespace corvane
