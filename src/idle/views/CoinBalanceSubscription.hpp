#pragma once

#include <functional>
#include <memory>

namespace corvane {

// Calls a view back when the coin balance ("GC") of the backend's wallet changes. The wallet may outlive
// the view or go first: its handler holds the callback only through a token that Reset (or the
// destructor) drops, and then takes itself off at the next balance change.
class CoinBalanceSubscription {
public:
    CoinBalanceSubscription() = default;
    CoinBalanceSubscription(const CoinBalanceSubscription&) = delete;
    CoinBalanceSubscription& operator=(const CoinBalanceSubscription&) = delete;
    ~CoinBalanceSubscription() { Reset(); }

    // Replaces an earlier subscription; nothing happens without a wallet.
    void Subscribe(std::function<void()> onCoins);
    void Reset() { _alive.reset(); }
    bool subscribed() const { return _alive != nullptr; }

private:
    std::shared_ptr<std::function<void()>> _alive;
};

}  // namespace corvane
