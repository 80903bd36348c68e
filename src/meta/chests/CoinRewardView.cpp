/*
 * Switches the whole coin object on or off and writes the amount as digits, if there is a label.
 */
#include "meta/chests/CoinRewardView.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "ui/label/UiLabel.hpp"

namespace corvane {

void CoinRewardView::SetActive(bool active) { gameObject().SetActive(active); }

void CoinRewardView::SetCoins(int32_t coins) {
    if (UiLabel* label = CoinLabel.Get(gameObject())) label->Text(std::to_string(coins));
}

}  // namespace corvane
