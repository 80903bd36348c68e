#pragma once

#include "ecs/EntityHandle.hpp"
#include "events/game/IAnyLifeListener.hpp"
#include "ui/modal/IModalDelegate.hpp"
#include "ui/modal/ModalUiPopup.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace corvane {

class UiButton;
class UiButtonBase;
class UiLabel;

// The life store: one life for a rewarded video. While the lives are full (at the challenge settings'
// maximum) the offer is greyed and the "full" text shows; a rewarded life that fills them ends the recharge.
// The popup stays open after a life; the player closes it.
class LifeStorePopupView : public engine::Cloneable<LifeStorePopupView, ModalUiPopup>,
                           public IModalDelegate,
                           public IAnyLifeListener {
public:
    static constexpr const char* PrefabName = "LifeStorePopupView";

    LifeStorePopupView() = default;
    LifeStorePopupView(const LifeStorePopupView& other)
        : Cloneable(other), GetButton(other.GetButton), FullLabel(other.FullLabel), LifeCanvas(other.LifeCanvas) {}

    WidgetRef<UiButton> GetButton;
    WidgetRef<UiLabel> FullLabel;
    WidgetRef<engine::CanvasGroup> LifeCanvas;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Cleanup(bool isPooled) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void Get(UiButtonBase& button);
    // The video's answer: a life when it rewards (ending the recharge once the lives are full); the offer can
    // be pressed again in every case.
    void OnGetResult(bool earned);
    void OnAnyLife(GameEntity& entity, int32_t value) override;

    // The asset: a panel with the title, the heart, the offer button and the "full" text.
    static void BuildPrefab(engine::GameObject& root);

private:
    // The lives at which the store counts as full.
    int32_t Full() const;
    void StopListening();
    ecs::EntityHandle<GameEntity> _listening;
};

}  // namespace corvane
