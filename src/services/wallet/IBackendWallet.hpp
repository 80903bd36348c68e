#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "events/Event.hpp"

namespace corvane {

// The coin wallet: the balance of every configured currency and how much of it was ever spent, persisted
// in the user data after each change.
class IBackendWallet {
public:
    using BalanceChanged = events::Event<const std::string&, int32_t>;

    virtual ~IBackendWallet() = default;

    // Raised with the currency id and its new balance on every change and on every load.
    virtual BalanceChanged& OnBalanceChanged() = 0;
    virtual void Update() = 0;
    // Empties both maps and enters 0 for every configured id.
    virtual void Initialize() = 0;
    // Reads every balance and spent amount from the user data.
    virtual void LoadWallet() = 0;
    // False (with an error line) when the balance is smaller than the quantity or the quantity is negative.
    virtual bool TryTakeCurrency(std::string_view id, int32_t quantity) = 0;
    virtual void AddCurrency(std::string_view id, int32_t quantity) = 0;
    virtual int32_t GetBalance(std::string_view id) const = 0;
};

}  // namespace corvane
