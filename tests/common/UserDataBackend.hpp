#pragma once

#include "events/Event.hpp"
#include "services/backend/IBackendFeature.hpp"
#include "services/userdata/IBackendUserData.hpp"

namespace corvane::test {

// A backend over user data the test owns (no wallet), for tests that reopen the same store across runs.
class UserDataBackend : public IBackendFeature {
public:
    explicit UserDataBackend(IBackendUserData& data) : data_(data) {}
    events::Event<IBackendUserData&>& UserDataInitialized() override { return initialized_; }
    IBackendUserData* UserData() const override { return &data_; }
    IBackendWallet* Wallet() const override { return nullptr; }

private:
    IBackendUserData& data_;
    events::Event<IBackendUserData&> initialized_;
};

}  // namespace corvane::test
