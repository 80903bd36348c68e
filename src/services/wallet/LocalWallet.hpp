#pragma once

#include "services/wallet/AbstractWallet.hpp"

namespace corvane {

// The wallet of the local backend.
class LocalWallet : public AbstractWallet {
public:
    // Takes the currency ids of the app configuration; `userData` must outlive the wallet.
    LocalWallet(IBackendUserData& userData, const IAppConfig& appConfig);
    LocalWallet(IBackendUserData& userData, std::vector<std::string> currencyIds);
};

}  // namespace corvane
