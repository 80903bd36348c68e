#pragma once

#include <memory>
#include <vector>

#include "app/features/IFeature.hpp"
#include "services/backend/IBackendFeature.hpp"
#include "services/backend/LocalBackend.hpp"

namespace corvane {

// The persistence backend over the device's preferences store, as a feature: it holds the backend, hands it
// to its two start-up loaders (register the backend, load and migrate the user data) and contributes the
// system that runs the save migrations again after every game switch.
class LocalBackendFeature : public IFeature, public IBackendFeature {
public:
    std::vector<std::unique_ptr<Loader>> GetLoaders(Contexts& contexts) override;
    void AddSystems(Contexts& contexts, AppSystems& systems) override;
    IFeatureSettingsView* InstantiateSettingsSection(engine::Transform*) override { return nullptr; }
    void OnDestroySettingsSection() override {}

    events::Event<IBackendUserData&>& UserDataInitialized() override { return backend_.UserDataInitialized(); }
    IBackendUserData* UserData() const override { return backend_.UserData(); }
    IBackendWallet* Wallet() const override { return backend_.Wallet(); }

    LocalBackend& Backend() { return backend_; }

private:
    LocalBackend backend_;
};

}  // namespace corvane
