#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "events/Event.hpp"

namespace corvane {

class DebugOptionsRegistry;
class IBackendWallet;

// The game's debug-panel options: read and set the coin balance of "GC", and switch to the game "Qor".
class DebugOptions {
public:
    // Asks the game switcher for a switch to the named game (set by the app layer).
    using GameSwitchRequest = std::function<void(const std::string&)>;

    // `wallet` gives the wallet to use (BackendService's when not given).
    explicit DebugOptions(GameSwitchRequest requestGameSwitch = nullptr,
                          std::function<IBackendWallet*()> wallet = nullptr);

    // The one shared instance (none until the panel, or the start-up, sets it).
    static DebugOptions* Current();
    static void SetCurrent(std::shared_ptr<DebugOptions> options);

    // The wallet balance of "GC" (0 while there is no wallet).
    int32_t Currency() const;
    int32_t CurrencyTarget() const { return currencyTarget_; }
    void SetCurrencyTarget(int32_t value) { currencyTarget_ = value; }
    // Brings the balance to the target: takes or adds the difference; nothing when they are equal.
    void AdjustCurrencyToTarget();
    void Add100Currency();
    void Add1000Currency();
    void Qor();

    // Sender and property name.
    events::Event<DebugOptions*, const std::string&> PropertyChanged;
    void OnPropertyChanged(const std::string& propertyName) { PropertyChanged.Raise(this, propertyName); }

    // Fills the registry with these options (by their names, categories and sort numbers).
    void RegisterInto(DebugOptionsRegistry& registry);

    static constexpr std::string_view CurrencyId = "GC";

private:
    IBackendWallet* Wallet() const;

    GameSwitchRequest requestGameSwitch_;
    std::function<IBackendWallet*()> wallet_;
    int32_t currencyTarget_ = 0;
};

}  // namespace corvane
