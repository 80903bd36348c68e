/*
 * Keeps a button's visibility and badge in step with the game state and opens the skin popup on a
 * click. Awake connects it to a listener entity, the button's clicks and the wallet's balance, and
 * OnDestroy undoes these connections. Level events lead to UpdateVisibility; unseen marker and
 * balance events lead to UpdateBadge, which combines the marker group with the flag stored by
 * OnBalanceChanged.
 */
#include "meta/skins/SkinButton.hpp"

#include "analytics/tracking/Tracking.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "meta/skins/SkinService.hpp"
#include "meta/skins/SkinTrackingExtension.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/assets/Assets.hpp"
#include "services/backend/BackendService.hpp"
#include "services/config/ISkinConfig.hpp"
#include "services/wallet/IBackendWallet.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"
#include "ui/widgets/UiButtonBase.hpp"

namespace corvane {

UiButtonBase* SkinButton::ButtonOf() const {
    if (UiButtonBase* button = _button.Get(gameObject())) return button;
    return GetComponent<UiButtonBase>();
}

void SkinButton::Awake() {
    // A second run would create another listener entity and subscribe twice, while OnDestroy knows
    // just one handle and one connection.
    if (_created) return;
    _created = true;
    GameEntity* listener = Contexts::sharedInstance().game->CreateEntity();
    listener->AddAnyUnseenThemesListener(this);
    listener->AddAnyUnseenThemesRemovedListener(this);
    listener->AddAnyCurrentLevelListener(this);
    _listener = ecs::EntityHandle<GameEntity>(listener);
    if (UiButtonBase* button = ButtonOf()) button->AddClickListener(this, &SkinButton::OnClick);
    if (IBackendWallet* wallet = BackendService::Instance().GetWallet())
        _balance = wallet->OnBalanceChanged().Subscribe(this, &SkinButton::OnBalanceChanged);
}

void SkinButton::Start() {
    UpdateVisibility();
    UpdateBadge();
}

void SkinButton::OnDestroy() {
    if (IBackendWallet* wallet = BackendService::Instance().GetWallet())
        wallet->OnBalanceChanged().Unsubscribe(_balance);
    // The button may sit on another object and be destroyed earlier, hence the check that it is
    // still alive.
    if (UiButtonBase* button = ButtonOf(); button != nullptr && button->IsAlive())
        button->RemoveClickListener(this, &SkinButton::OnClick);
    // The member is emptied before the destruction, so nothing reached from Destroy finds the old
    // handle. The entity is destroyed only if the handle still matches it and it is enabled, as it
    // may be gone already.
    const ecs::EntityHandle<GameEntity> listener = _listener;
    _listener = {};
    if (listener.IsSameEntity() && listener.Raw()->isEnabled()) listener.Raw()->Destroy();
}

// Hiding deactivates the object but keeps the listener entity, so a later level event can show the
// button again. With an unlock level of 3 it appears from 2 completed levels on.
void SkinButton::UpdateVisibility() {
    Contexts& contexts = Contexts::sharedInstance();
    GameContext& game = *contexts.game;
    const ISkinConfig* settings = contexts.config->hasSkinConfig() ? contexts.config->skinConfig().value : nullptr;
    // Without skins the button stays hidden.
    const bool visible = settings != nullptr && game.hasCompletedLevels() &&
                         game.completedLevels().Value >= settings->SkinUnlockLevel() - 1;
    gameObject().SetActive(visible);
}

void SkinButton::UpdateBadge() {
    GameContext& game = *Contexts::sharedInstance().game;
    const bool unseen = game.GetGroup(GameMatcher::UnseenThemes()).count() > 0;
    if (engine::Transform* badge = transform().Find("Badge"))
        badge->gameObject().SetActive(unseen || _anySkinReadyToBuy);
}

bool SkinButton::badgeShown() const {
    engine::Transform* badge = transform().Find("Badge");
    return badge != nullptr && badge->gameObject().activeSelf();
}

void SkinButton::OnBalanceChanged(const std::string& currency, int32_t balance) {
    if (currency != "GC") return;
    GameContext& game = *Contexts::sharedInstance().game;
    // Worked out afresh on each "GC" event: a type counts if the balance covers its current price
    // and at least one of its Money skins is still locked. A balance of 500 meets a price of 500.
    _anySkinReadyToBuy = false;
    for (const std::string& type : SkinService::GetSkinTypes()) {
        GameEntity* cost = game.GetEntityWithSkinCost(type);
        if (cost != nullptr && balance >= cost->skinCost().Value &&
            !SkinService::GetLockedSkins(type, SkinUnlockType::Money).empty())
            _anySkinReadyToBuy = true;
    }
    UpdateBadge();
}

void SkinButton::OnClick(UiButtonBase&) {
    if (Tracking::Instance != nullptr) SkinTrackingExtension::TrackSkinSelectorButton(*Tracking::Instance);
    AddressableAssetsCatalogCollection* catalogs = Assets::CatalogCollection();
    if (catalogs == nullptr) return;
    ViewGameContextExtension::CreateGamePopup(*Contexts::sharedInstance().game, &catalogs->Skin.SkinScreenRef, true);
}

}  // namespace corvane
