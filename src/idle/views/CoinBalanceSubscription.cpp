/*
 * Registers a wallet handler that passes on changes of one currency and ignores the others.
 */
#include "idle/views/CoinBalanceSubscription.hpp"

#include <string>

#include "events/Connection.hpp"
#include "idle/IdleService.hpp"
#include "services/backend/BackendService.hpp"
#include "services/wallet/IBackendWallet.hpp"

namespace corvane {

void CoinBalanceSubscription::Subscribe(std::function<void()> onCoins) {
    Reset();
    IBackendWallet* wallet = BackendService::Instance().GetWallet();
    if (wallet == nullptr) return;
    _alive = std::make_shared<std::function<void()>>(std::move(onCoins));
    // The handler needs its own connection to unsubscribe, but that exists only once Subscribe
    // returns, so both sides share a slot that is filled afterwards.
    auto connection = std::make_shared<events::Connection>();
    IBackendWallet::BalanceChanged& changed = wallet->OnBalanceChanged();
    *connection = changed.Subscribe(
        [token = std::weak_ptr<std::function<void()>>(_alive), connection, &changed](const std::string& id, int32_t) {
            // The lock keeps the callback alive through its call, even if the callback resets this
            // subscription.
            const std::shared_ptr<std::function<void()>> callback = token.lock();
            if (callback == nullptr) {
                changed.Unsubscribe(*connection);
                return;
            }
            if (id == IdleService::CurrencyId) (*callback)();
        });
}

}  // namespace corvane
