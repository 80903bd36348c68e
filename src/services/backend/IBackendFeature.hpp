#pragma once

#include "events/Event.hpp"

namespace corvane {

class IBackendUserData;
class IBackendWallet;

// A persistence backend: where the user data and the wallet live.
class IBackendFeature {
public:
    virtual ~IBackendFeature() = default;
    // Raised with the user data once the backend has created it (before its first migration).
    virtual events::Event<IBackendUserData&>& UserDataInitialized() = 0;
    virtual IBackendUserData* UserData() const = 0;
    virtual IBackendWallet* Wallet() const = 0;
};

}  // namespace corvane
