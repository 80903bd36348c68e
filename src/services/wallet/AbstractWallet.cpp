/*
 * Keeps balances and spent amounts in memory and writes each change through to the user data.
 * Initialize enters zeros, LoadWallet replaces them with the stored amounts, and taking or adding
 * works on the entry that BalanceEntry finds. Both operations clamp, persist and raise the change
 * event last, so a listener finds the maps and the user data already updated.
 */
#include "services/wallet/AbstractWallet.hpp"

#include <limits>

#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

AbstractWallet::AbstractWallet(IBackendUserData& userData, std::vector<std::string> currencyIds)
    : userData_(userData), allCurrencyIds_(std::move(currencyIds)), logger_("AbstractWallet") {}

void AbstractWallet::Initialize() {
    balanceByCurrency_.clear();
    spentByCurrency_.clear();
    for (const std::string& id : allCurrencyIds_) {
        balanceByCurrency_[id] = 0;
        spentByCurrency_[id] = 0;
    }
}

void AbstractWallet::LoadWallet() {
    for (const std::string& id : allCurrencyIds_) {
        const int32_t balance = userData_.GetInt(BalanceKey(id));
        balanceByCurrency_[id] = balance;
        // Raised inside the loop, so a listener called for one id still sees the former balances
        // of the ids after it.
        onBalanceChanged_.Raise(id, balance);
        spentByCurrency_[id] = userData_.GetInt(SpentKey(id));
    }
}

int32_t& AbstractWallet::BalanceEntry(std::string_view id) {
    const auto it = balanceByCurrency_.find(id);
    if (it == balanceByCurrency_.end())
        throw CurrencyNotFoundException("Currency " + std::string(id) + " not found in wallet");
    return it->second;
}

// The sum must arrive in 64 bits, as a 32-bit one would overflow before the check. A balance of
// 2147483000 plus 1000 gives 2147484000, which is kept at 2147483647 with a warning.
int32_t AbstractWallet::Clamp(int64_t value, std::string_view id, const char* what) {
    constexpr int64_t low = std::numeric_limits<int32_t>::min();
    constexpr int64_t high = std::numeric_limits<int32_t>::max();
    if (value < low || value > high) {
        const int64_t clamped = value < low ? low : high;
        logger_.Warn(std::string("The ") + what + " of " + std::string(id) + " would be " + std::to_string(value) +
                     "; it is kept at " + std::to_string(clamped));
        return static_cast<int32_t>(clamped);
    }
    return static_cast<int32_t>(value);
}

bool AbstractWallet::TryTakeCurrency(std::string_view id, int32_t quantity) {
    // The lookup comes first, so an unknown id throws before anything has changed.
    int32_t& balance = BalanceEntry(id);
    // The funds check below would let a negative quantity through: 5 < -3 is false, and
    // subtracting -3 would raise the balance to 8.
    if (quantity < 0) {
        logger_.Error("Cannot take a negative quantity (" + std::to_string(quantity) + ") of " + std::string(id));
        return false;
    }
    if (balance < quantity) {
        logger_.Error("Not enough funds to retrieve from " + std::string(id));
        return false;
    }
    // The entry is made before the balance is touched, so a failed allocation here leaves the
    // amounts as they were.
    const auto spentIt = spentByCurrency_.try_emplace(std::string(id), 0).first;
    // The checks above keep this result at zero or more; only the spent amount can reach the
    // limit. Taking 30 from 100 with 50 already spent leaves 70 and 80.
    balance = Clamp(static_cast<int64_t>(balance) - quantity, id, "balance");
    spentIt->second = Clamp(static_cast<int64_t>(spentIt->second) + quantity, id, "spent amount");
    const std::string key(id);
    userData_.SetInt(BalanceKey(id), balance, true);
    userData_.SetInt(SpentKey(id), spentIt->second, true);
    onBalanceChanged_.Raise(key, balance);
    return true;
}

void AbstractWallet::AddCurrency(std::string_view id, int32_t quantity) {
    int32_t& balance = BalanceEntry(id);
    balance = Clamp(static_cast<int64_t>(balance) + quantity, id, "balance");
    userData_.SetInt(BalanceKey(id), balance, true);
    onBalanceChanged_.Raise(std::string(id), balance);
}

int32_t AbstractWallet::GetBalance(std::string_view id) const {
    const auto it = balanceByCurrency_.find(id);
    if (it == balanceByCurrency_.end())
        throw CurrencyNotFoundException("Currency " + std::string(id) + " not found in wallet");
    return it->second;
}

}  // namespace corvane
