/*
 * Paints a building's buy card from its linked entity and turns a tap into either an upgrade
 * request or a short notice. Link registers for cost changes, draws the first state and then
 * subscribes to the coin balance; later calls redraw from the entity's flags, level and next
 * config. The entity is looked up again on each use, so a call that finds none leaves the card as
 * it is. OnBuy only raises a request on the entity: no coins are taken and no level is changed
 * here.
 */
#include "idle/views/IdleBuildingUiView.hpp"

#include <algorithm>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "idle/IdleService.hpp"
#include "idle/views/IdleCatalogLookup.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/types/IdleBuildingLevelConfig.hpp"
#include "services/config/IIdleConfig.hpp"
#include "tween/Tweens.hpp"
#include "tween/UiTweens.hpp"

namespace corvane {

// Copies the widget references only. The notice sequence, coin subscription, _listening and
// _initialPosition start fresh, so a clone does not try to remove a listener it never added.
IdleBuildingUiView::IdleBuildingUiView(const IdleBuildingUiView& other)
    : Cloneable(other),
      _iconCenter(other._iconCenter),
      _currencyCosts(other._currencyCosts),
      _currencyGain(other._currencyGain),
      _notEnoughCoins(other._notEnoughCoins),
      _lock(other._lock),
      _leftIcon(other._leftIcon),
      _centerIcon(other._centerIcon) {}

void IdleBuildingUiView::Awake() {
    IdleStructureUiView::Awake();
    // The resting place is read before OnBuy can move the notice. Read in mid-slide it would be up
    // to 50 units too low, and later notices would settle there.
    if (engine::CanvasGroup* notice = _notEnoughCoins.Get(gameObject()))
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&notice->transform()))
            _initialPosition = rect->anchoredPosition();
}

void IdleBuildingUiView::Link(Contexts& contexts, GameEntity& entity) {
    IdleStructureUiView::Link(contexts, entity);
    entity.AddIdleCurrencyCostsListener(static_cast<IIdleCurrencyCostsListener*>(this));
    _listening = true;
    // A cost set before the card was linked is shown at once instead of at the next change.
    if (entity.hasIdleCurrencyCosts()) OnIdleCurrencyCosts(entity, entity.idleCurrencyCosts().Value);
    UpdateAffordable();
    _coins.Subscribe([this] { UpdateAffordable(); });
}

void IdleBuildingUiView::OnIdleCurrencyCosts(GameEntity&, int32_t value) {
    if (UiLabel* costs = _currencyCosts.Get(gameObject())) costs->Text(std::to_string(value));
}

void IdleBuildingUiView::UpdateAffordable() {
    GameEntity* e = LinkedEntity();
    if (e == nullptr) return;
    // Coins play no part here: the buy button stays active when they are short, so that the tap
    // can reach OnBuy and its notice. At the last level the button goes and the centred icon
    // replaces the left one.
    const bool unlockable = e->isIdleStructureUnlockable();
    const bool maxed = e->isIdleStructureMaxed();
    SetBuyButtonActive(unlockable && !maxed);
    SetActive(gameObject(), _lock, !unlockable);
    SetActive(gameObject(), _leftIcon, !maxed);
    SetActive(gameObject(), _centerIcon, maxed);
}

void IdleBuildingUiView::UpdateLevel() {
    IdleStructureUiView::UpdateLevel();
    GameEntity* e = LinkedEntity();
    const IIdleConfig* config = IdleService::Config();
    if (e == nullptr || config == nullptr) return;
    const auto& key = e->idleBuilding();
    const auto* record = IdleCatalogLookup::Building(key.IslandIndex, key.AreaIndex, key.BuildingIndex);
    // The level the next purchase gives, capped by the last level and the number of materials; never
    // below the first thumbnail (a single-level building has a maximum of 0).
    const int64_t materials = static_cast<int64_t>(config->BuildingMaterials().size());
    // Levels count from 1 and thumbnails from 0, hence the - 1. With 5 levels and 3 materials,
    // level 0 gives min(1, 5, 3) - 1 = 0 and level 4 gives min(5, 5, 3) - 1 = 2.
    int64_t index = std::min<int64_t>({static_cast<int64_t>(Level()) + 1, MaxLevel(), materials}) - 1;
    if (index < 0) index = 0;
    ShowIcon(record != nullptr ? &record->BuildingThumbnailLevelRefs : nullptr, index, false,
             {_icon.Get(gameObject()), _iconCenter.Get(gameObject())});
}

void IdleBuildingUiView::UpdateNextConfig() {
    IdleStructureUiView::UpdateNextConfig();
    GameEntity* e = LinkedEntity();
    UiLabel* gain = _currencyGain.Get(gameObject());
    if (e == nullptr || gain == nullptr) return;
    // The cast gives null for a config of another kind; the label is then blanked so that no old
    // income figure stays behind.
    const auto* next = e->hasIdleStructureNextConfig()
                           ? dynamic_cast<const IdleBuildingLevelConfig*>(e->idleStructureNextConfig().Value.get())
                           : nullptr;
    gain->Text(next != nullptr ? std::to_string(next->CurrencyGain) : std::string());
}

void IdleBuildingUiView::OnBuy() {
    GameEntity* e = LinkedEntity();
    if (e == nullptr || _contexts == nullptr) return;
    const bool affordable = IdleService::IsIdleStructureAffordable(*e);
    const bool ready = e->isIdleStructureUpgradable() && e->isIdleStructureUnlockable();
    if (affordable && ready) {
        const auto& key = e->idleBuilding();
        // Applies to one purchase only, the first level of building 0 in area 0 of island 0. The
        // flag goes up before the request, so it is already set when the request is handled.
        if (key.IslandIndex == 0 && key.AreaIndex == 0 && key.BuildingIndex == 0 && Level() == 0)
            _contexts->game->isIdleFirstCooldown(true);
        e->doIdleBuyStructureUpgrade(true);
        return;
    }
    // With enough coins but a locked or not upgradable building, the tap does nothing, as the
    // notice would be untrue.
    if (affordable) return;
    engine::CanvasGroup* notice = _notEnoughCoins.Get(gameObject());
    auto* rect = notice != nullptr ? dynamic_cast<engine::RectTransform*>(&notice->transform()) : nullptr;
    if (rect == nullptr) return;
    // Each run starts 50 below the resting place, wherever an earlier run had got to, and the
    // earlier sequence is killed so that two do not drive the same position and alpha. A full run
    // takes 0.2 + 2 + 0.2 = 2.4 s.
    rect->SetAnchoredPosition(_initialPosition + engine::Vector2{0.0f, -NoticeRise});
    _notEnoughCoinsSequence.Kill();
    _notEnoughCoinsSequence = tween::Tweens::NewSequence();
    _notEnoughCoinsSequence.Append(tween::DOFade(*notice, 1.0f, NoticeFadeSeconds))
        .Join(tween::DOAnchorPos(*rect, _initialPosition, NoticeFadeSeconds))
        .AppendInterval(NoticeHoldSeconds)
        .Append(tween::DOFade(*notice, 0.0f, NoticeFadeSeconds))
        .SetLink(this);
}

void IdleBuildingUiView::OnDestroy() {
    _notEnoughCoinsSequence.Kill();
    // _listening is set only by Link, so a card destroyed without being linked skips this.
    if (_listening) {
        _listening = false;
        if (GameEntity* e = LinkedEntity(); e != nullptr && e->hasIdleCurrencyCostsListener())
            e->RemoveIdleCurrencyCostsListener(static_cast<IIdleCurrencyCostsListener*>(this), true);
    }
    _coins.Reset();
    IdleStructureUiView::OnDestroy();
}

}  // namespace corvane
