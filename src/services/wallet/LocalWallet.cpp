/*
 * Supplies AbstractWallet with its currency ids, from the app configuration or from a given list,
 * and adds no behaviour of its own.
 */
#include "services/wallet/LocalWallet.hpp"

#include "services/config/IAppConfig.hpp"

namespace corvane {

LocalWallet::LocalWallet(IBackendUserData& userData, const IAppConfig& appConfig)
    : AbstractWallet(userData, appConfig.CurrencyIds()) {}

LocalWallet::LocalWallet(IBackendUserData& userData, std::vector<std::string> currencyIds)
    : AbstractWallet(userData, std::move(currencyIds)) {}

}  // namespace corvane
