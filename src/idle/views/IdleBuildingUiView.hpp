#pragma once

#include "engine/ui/CanvasGroup.hpp"
#include "events/game/IIdleCurrencyCostsListener.hpp"
#include "idle/views/CoinBalanceSubscription.hpp"
#include "idle/views/IdleStructureUiView.hpp"

namespace corvane {

// The card of a building, bought with coins: its cost and the income the next level adds; a tap without
// enough coins slides up "not enough coins" for two seconds.
class IdleBuildingUiView : public engine::Cloneable<IdleBuildingUiView, IdleStructureUiView>,
                           public IIdleCurrencyCostsListener {
public:
    static constexpr float NoticeRise = 50.0f;
    static constexpr float NoticeFadeSeconds = 0.2f;
    static constexpr float NoticeHoldSeconds = 2.0f;

    IdleBuildingUiView() = default;
    IdleBuildingUiView(const IdleBuildingUiView& other);

    WidgetRef<engine::Image> _iconCenter;
    WidgetRef<UiLabel> _currencyCosts;
    WidgetRef<UiLabel> _currencyGain;
    WidgetRef<engine::CanvasGroup> _notEnoughCoins;
    WidgetRef<engine::Transform> _lock, _leftIcon, _centerIcon;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnIdleCurrencyCosts(GameEntity& entity, int32_t value) override;

    bool noticeShowing() const { return _notEnoughCoinsSequence.IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void UpdateLevel() override;
    void UpdateNextConfig() override;
    void OnBuy() override;

private:
    void UpdateAffordable();

    engine::Vector2 _initialPosition;
    tween::Sequence _notEnoughCoinsSequence;
    CoinBalanceSubscription _coins;
    bool _listening = false;
};

}  // namespace corvane
