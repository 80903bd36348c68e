/*
 * Drives a coin balance and a game switch from the debug panel. RegisterInto hands the registry
 * small functions that call back into this object, so a panel click or a queued request ends in
 * the same methods as a direct call. Balance reads and changes go through Wallet(), which looks
 * the wallet up anew for each call. The shared instance lives in one slot that SetCurrent fills
 * and a registered static reset empties.
 */
#include "services/debug/DebugOptions.hpp"

#include <charconv>
#include <limits>

#include "engine/StaticReset.hpp"
#include "services/backend/BackendService.hpp"
#include "services/debug/DebugOptionsRegistry.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/wallet/IBackendWallet.hpp"

namespace corvane {

namespace {

// Built on the first call, so the slot exists whichever of Current, SetCurrent or the reset
// function reaches it first.
std::shared_ptr<DebugOptions>& CurrentSlot() {
    static std::shared_ptr<DebugOptions> current;
    return current;
}

int32_t ClampToInt(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

DebugOptions::DebugOptions(GameSwitchRequest requestGameSwitch, std::function<IBackendWallet*()> wallet)
    : requestGameSwitch_(std::move(requestGameSwitch)), wallet_(std::move(wallet)) {}

DebugOptions* DebugOptions::Current() { return CurrentSlot().get(); }

// The slot shares ownership: a replaced instance dies here unless someone else still holds it, and
// raw pointers from Current() do not keep it alive.
void DebugOptions::SetCurrent(std::shared_ptr<DebugOptions> options) {
    engine::StaticReset::Register("DebugOptions.Current", [] { CurrentSlot().reset(); });
    CurrentSlot() = std::move(options);
}

// A given wallet function decides alone: when it returns null, the backend's wallet is not tried
// and callers treat the wallet as absent.
IBackendWallet* DebugOptions::Wallet() const { return wallet_ ? wallet_() : BackendService::Instance().GetWallet(); }

int32_t DebugOptions::Currency() const {
    IBackendWallet* wallet = Wallet();
    return wallet != nullptr ? wallet->GetBalance(CurrencyId) : 0;
}

void DebugOptions::AdjustCurrencyToTarget() {
    IBackendWallet* wallet = Wallet();
    if (wallet == nullptr) return;
    const int32_t balance = wallet->GetBalance(CurrencyId);
    // Widened to 64 bits because the difference of two 32-bit values may not fit in 32. With
    // target -2147483648 and balance 1 it is -2147483649; its negation, 2147483649, is then
    // clamped to 2147483647 for the wallet call.
    const int64_t difference = static_cast<int64_t>(currencyTarget_) - balance;
    if (difference < 0)
        wallet->TryTakeCurrency(CurrencyId, ClampToInt(-difference));
    else if (difference > 0)
        wallet->AddCurrency(CurrencyId, ClampToInt(difference));
}

void DebugOptions::Add100Currency() {
    if (IBackendWallet* wallet = Wallet()) wallet->AddCurrency(CurrencyId, 100);
}

void DebugOptions::Add1000Currency() {
    if (IBackendWallet* wallet = Wallet()) wallet->AddCurrency(CurrencyId, 1000);
}

void DebugOptions::Qor() {
    if (requestGameSwitch_)
        requestGameSwitch_("Qor");
    else
        LibraryLogger("DebugOptions").Error("No game switcher is connected to the debug options");
}

// The registered functions hold a plain pointer to this object, so it must outlive its entries in
// the registry. Registering another instance replaces the entries, since the names are the same.
void DebugOptions::RegisterInto(DebugOptionsRegistry& registry) {
    registry.AddProperty("Currency", "Currency", -1, [this] { return std::to_string(Currency()); });
    registry.AddProperty(
        "CurrencyTarget", "Currency", -1, [this] { return std::to_string(currencyTarget_); },
        [this](std::string_view text) {
            int32_t value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The whole text must be one decimal number in int32_t range: "12x" stops early,
            // "99999999999" overflows, and an empty text or "+5" does not parse. In these cases
            // the target stays unchanged.
            if (error != std::errc() || end != text.data() + text.size()) return false;
            SetCurrencyTarget(value);
            return true;
        });
    registry.AddAction("AdjustCurrencyToTarget", "Currency", 0, [this] { AdjustCurrencyToTarget(); });
    registry.AddAction("Add100Currency", "Currency", 1, [this] { Add100Currency(); });
    registry.AddAction("Add1000Currency", "Currency", 2, [this] { Add1000Currency(); });
    registry.AddAction("Qor", "Game Switcher", std::nullopt, [this] { Qor(); });
}

}  // namespace corvane
