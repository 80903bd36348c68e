#pragma once

#include <cstdint>

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class UiLabel;

// The coins inside an opened chest: the label shows the plain amount.
class CoinRewardView : public engine::Cloneable<CoinRewardView, engine::Behaviour> {
public:
    CoinRewardView() = default;
    CoinRewardView(const CoinRewardView& other) : Cloneable(other), CoinLabel(other.CoinLabel) {}

    WidgetRef<UiLabel> CoinLabel;

    void SetActive(bool active);
    void SetCoins(int32_t coins);
};

}  // namespace corvane
