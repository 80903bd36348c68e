#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/logging/LibraryLogger.hpp"
#include "services/wallet/IBackendWallet.hpp"

namespace corvane {

class IBackendUserData;
class IAppConfig;

// Raised for a currency id the wallet holds no entry for (a programming error, or a use before LoadWallet).
class CurrencyNotFoundException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// The wallet's logic over a user data. Balances and spent amounts persist under "Game.Currency.{id}" and
// "Game.CurrencySpent.{id}". Arithmetic is done in 64 bits and clamped to the 32-bit range.
class AbstractWallet : public IBackendWallet {
public:
    ~AbstractWallet() override = default;
    AbstractWallet(const AbstractWallet&) = delete;
    AbstractWallet& operator=(const AbstractWallet&) = delete;

    BalanceChanged& OnBalanceChanged() override { return onBalanceChanged_; }
    void Update() override {}
    void Initialize() override;
    void LoadWallet() override;
    bool TryTakeCurrency(std::string_view id, int32_t quantity) override;
    void AddCurrency(std::string_view id, int32_t quantity) override;
    int32_t GetBalance(std::string_view id) const override;

    const std::vector<std::string>& AllCurrencyIds() const { return allCurrencyIds_; }
    const std::map<std::string, int32_t, std::less<>>& BalanceByCurrency() const { return balanceByCurrency_; }
    const std::map<std::string, int32_t, std::less<>>& SpentByCurrency() const { return spentByCurrency_; }

    static std::string BalanceKey(std::string_view id) { return "Game.Currency." + std::string(id); }
    static std::string SpentKey(std::string_view id) { return "Game.CurrencySpent." + std::string(id); }

protected:
    AbstractWallet(IBackendUserData& userData, std::vector<std::string> currencyIds);

private:
    int32_t& BalanceEntry(std::string_view id);
    int32_t Clamp(int64_t value, std::string_view id, const char* what);

    IBackendUserData& userData_;
    std::vector<std::string> allCurrencyIds_;
    std::map<std::string, int32_t, std::less<>> balanceByCurrency_;
    std::map<std::string, int32_t, std::less<>> spentByCurrency_;
    BalanceChanged onBalanceChanged_;
    LibraryLogger logger_;
};

}  // namespace corvane
