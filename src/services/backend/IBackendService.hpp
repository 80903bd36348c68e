#pragma once

namespace corvane {

class IBackendFeature;
class IBackendUserData;
class IBackendWallet;

class IBackendService {
public:
    virtual ~IBackendService() = default;
    // The registered backend's wallet and user data; null while none is registered.
    virtual IBackendWallet* GetWallet() const = 0;
    virtual IBackendUserData* GetUserData() const = 0;
    virtual void RegisterBackend(IBackendFeature& backend) = 0;
    // Per frame: the user data's Update, then the wallet's, each when present.
    virtual void Update() = 0;
};

}  // namespace corvane
