#pragma once

#include <string>

#include "ecs/EntityHandle.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "events/Connection.hpp"
#include "events/game/IAnyCurrentLevelListener.hpp"
#include "events/game/IAnyUnseenThemesListener.hpp"
#include "events/game/IAnyUnseenThemesRemovedListener.hpp"
#include "model/game/GameEntity.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class UiButtonBase;

// The game's skin button: shown from the level before `SkinUnlockLevel`, it opens the skin screen and shows
// its badge (the child "Badge") while a skin is new or a coin skin is affordable.
class SkinButton : public engine::Cloneable<SkinButton, engine::Behaviour>,
                   public IAnyUnseenThemesListener,
                   public IAnyUnseenThemesRemovedListener,
                   public IAnyCurrentLevelListener {
public:
    SkinButton() = default;
    SkinButton(const SkinButton& other) : Cloneable(other), _button(other._button) {}

    void OnAnyUnseenThemes(GameEntity&, const std::string&) override { UpdateBadge(); }
    void OnAnyUnseenThemesRemoved(GameEntity&) override { UpdateBadge(); }
    void OnAnyCurrentLevel(GameEntity&, int32_t) override { UpdateVisibility(); }

    // The button it listens to (the one on its own object when unset).
    WidgetRef<UiButtonBase> _button;

    bool badgeShown() const;
    bool anySkinReadyToBuy() const { return _anySkinReadyToBuy; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    UiButtonBase* ButtonOf() const;
    void OnClick(UiButtonBase& button);
    void OnBalanceChanged(const std::string& currency, int32_t balance);
    void UpdateVisibility();
    void UpdateBadge();

    ecs::EntityHandle<GameEntity> _listener;
    events::Connection _balance;
    bool _anySkinReadyToBuy = false;
    bool _created = false;
};

}  // namespace corvane
