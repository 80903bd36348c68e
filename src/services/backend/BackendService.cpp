/*
 * Routes calls to the registered backend and listens for the moment it announces its user data.
 * Registration subscribes a handler, the handler runs the adapter factory, and the resulting
 * adapter is kept in the service. Wallet and user data are asked from the backend on each call and
 * not cached, so they may be null until the backend has loaded them.
 */
#include "services/backend/BackendService.hpp"

#include "services/backend/IBackendFeature.hpp"
#include "services/userdata/AbstractUserData.hpp"
#include "services/wallet/IBackendWallet.hpp"

namespace corvane {

BackendService::BackendService() : self_(std::make_shared<BackendService*>(this)), logger_("BackendService") {}

BackendService::~BackendService() = default;

IBackendWallet* BackendService::GetWallet() const { return backend_ != nullptr ? backend_->Wallet() : nullptr; }

IBackendUserData* BackendService::GetUserData() const { return backend_ != nullptr ? backend_->UserData() : nullptr; }

void BackendService::RegisterBackend(IBackendFeature& backend) {
    if (backend_ != nullptr) {
        logger_.Warn("Re-registering an existing instance of IBackendFeature in BackendService. Was this on purpose?");
        // The connection belongs to the old backend's event, so it is released before backend_ is
        // overwritten below.
        backend_->UserDataInitialized().Unsubscribe(connection_);
        connection_ = {};
    }
    backend_ = &backend;
    connection_ = backend.UserDataInitialized().Subscribe(
        [weak = std::weak_ptr<BackendService*>(self_)](IBackendUserData& userData) {
            // The weak pointer expires with the service, so a later announcement from a
            // longer-lived backend does nothing.
            if (const auto self = weak.lock()) (*self)->OnUserDataInitialized(userData);
        });
}

void BackendService::OnUserDataInitialized(IBackendUserData& userData) {
    // The new adapter is built before the assignment releases the previous one.
    if (adapterFactory_) adapter_ = adapterFactory_(userData);
}

void BackendService::Update() {
    if (backend_ == nullptr) return;
    if (IBackendUserData* userData = backend_->UserData()) userData->Update();
    if (IBackendWallet* wallet = backend_->Wallet()) wallet->Update();
}

void BackendService::FlushOnQuit() {
    IBackendUserData* userData = GetUserData();
    if (userData == nullptr) return;
    userData->SaveAsync();
    // Clearing the flag keeps a later BackendSystem::Execute from scheduling the same save again;
    // user data of another kind has no such flag to clear.
    if (auto* data = dynamic_cast<AbstractUserData*>(userData)) data->SetIsDirty(false);
}

}  // namespace corvane
