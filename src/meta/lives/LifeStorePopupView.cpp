/*
 * Offers a life for a rewarded video and keeps the offer in step with the stock. Link registers
 * the view for life changes on its entity, and from then on OnAnyLife switches the popup between
 * the offer and the full text. A click runs Get, which locks the button and asks for the video;
 * the answer comes back through OnGetResult, which writes the new count into the GameContext.
 * BuildPrefab creates the widgets and sets the references that the other methods look up.
 */
#include "meta/lives/LifeStorePopupView.hpp"

#include "ads/AdRequests.hpp"
#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Sprite.hpp"
#include "meta/lives/LifeService.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/ads/AdCallParameters.hpp"
#include "services/config/IChallengeConfig.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/menus/MenuPrefabs.hpp"
#include "ui/modal/UiPopup.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"
#include "ui/widgets/UiImageButton.hpp"

namespace corvane {

int32_t LifeStorePopupView::Full() const {
    Contexts& contexts = _contexts != nullptr ? *_contexts : Contexts::sharedInstance();
    const IChallengeConfig* config = LifeService::Config(contexts);
    // Without settings the store counts 5 as full, so the button's state can still be decided.
    return config != nullptr ? config->MaxLifeAmount() : 5;
}

void LifeStorePopupView::Link(Contexts& contexts, GameEntity& entity) {
    // A view linked again must first leave its earlier entity, because _listening remembers just
    // one.
    StopListening();
    ModalUiPopup::Link(contexts, entity);
    entity.AddAnyLifeListener(static_cast<IAnyLifeListener*>(this));
    _listening = ecs::EntityHandle<GameEntity>(&entity);
    GameContext& game = *contexts.game;
    // The listener reports later changes; the current count has to be shown by hand.
    if (game.hasLife()) OnAnyLife(*game.lifeEntity(), game.life().Value);
    if (UiButton* button = GetButton.Get(gameObject())) button->UpdateState();
}

void LifeStorePopupView::Cleanup(bool isPooled) {
    StopListening();
    ModalUiPopup::Cleanup(isPooled);
}

void LifeStorePopupView::StopListening() {
    // The handle gives null once the entity is gone, and then there is nothing to unregister. The
    // cast names the same interface pointer that Link registered.
    if (GameEntity* entity = _listening.Get())
        entity->RemoveAnyLifeListener(static_cast<IAnyLifeListener*>(this), true);
    _listening = {};
}

void LifeStorePopupView::OnAnyLife(GameEntity&, int32_t value) {
    UiButton* button = GetButton.Get(gameObject());
    UiLabel* full = FullLabel.Get(gameObject());
    engine::CanvasGroup* canvas = LifeCanvas.Get(gameObject());
    // A count above the maximum is full too: 6 of 5 greys the offer just as 5 of 5 does.
    const bool isFull = value >= Full();
    if (button != nullptr) {
        button->Style = isFull ? UiButtonStyle::Button : UiButtonStyle::Accent2;
        button->IsInteractable = !isFull;
    }
    if (full != nullptr) full->gameObject().SetActive(isFull);
    // The heart is hidden by its alpha and the full text by its active flag; BuildPrefab puts both
    // in the same place, so one shows at a time.
    if (canvas != nullptr) canvas->SetAlpha(isFull ? 0.0f : 1.0f);
    // Comes after Style and IsInteractable are set, so that the button's look is refreshed from
    // the new values.
    if (button != nullptr) button->UpdateState();
}

void LifeStorePopupView::AddListeners() {
    if (UiButton* button = GetButton.Get(gameObject())) button->AddClickListener(this, &LifeStorePopupView::Get);
}

void LifeStorePopupView::RemoveListeners() {
    if (UiButton* button = GetButton.Get(gameObject())) button->RemoveClickListener(this, &LifeStorePopupView::Get);
}

void LifeStorePopupView::Get(UiButtonBase&) {
    if (UiButton* button = GetButton.Get(gameObject())) {
        // Locked until OnGetResult, so that a second press cannot request another video while the
        // first is pending.
        button->IsInteractable = false;
        button->UpdateState();
    }
    // The answer may come after the popup is gone; the reference then gives null and the callback
    // does nothing.
    engine::ObjectRef<LifeStorePopupView> self(this);
    AdRequests::Rewarded(AdCallParameters("life", "get_life"), [self](bool earned) {
        if (LifeStorePopupView* view = self.get()) view->OnGetResult(earned);
    });
}

void LifeStorePopupView::OnGetResult(bool earned) {
    Contexts& contexts = _contexts != nullptr ? *_contexts : Contexts::sharedInstance();
    GameContext& game = *contexts.game;
    if (earned && game.hasLife()) {
        game.ReplaceLife(game.life().Value + 1);
        // Reads the count after the replacement: from 4 of 5 it is now 5, so the timer goes. Left
        // running, it would make LifeEarnSystem add a sixth life, since that system grants before
        // it looks at the maximum.
        if (game.life().Value >= Full() && game.hasLifeTimer()) game.RemoveLifeTimer();
    }
    // The life's event may have greyed the button meanwhile; the next change of lives sets it right.
    if (UiButton* button = GetButton.Get(gameObject())) {
        button->IsInteractable = true;
        button->UpdateState();
    }
}

void LifeStorePopupView::BuildPrefab(engine::GameObject& root) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&root.transform())) {
        // Anchors at opposite corners with no size difference stretch the root over its whole
        // parent.
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<UiElement>();
    auto& view = root.AddComponent<LifeStorePopupView>();
    auto& popup = root.AddComponent<corvane::UiPopup>();

    engine::GameObject& panel = MenuPrefabs::UiChild(root, "Panel", {800.0f, 760.0f});
    panel.AddComponent<engine::Image>();
    popup.Popup = &panel.AddComponent<UiImage>();
    panel.AddComponent<UiElement>();
    engine::GameObject& title = MenuPrefabs::UiChild(panel, "Title", {700.0f, 120.0f}, {0.0f, 280.0f});
    MenuPrefabs::Label(title, Localization::KeyLifeStorePopupTitle, 80.0f);

    engine::GameObject& lives = MenuPrefabs::UiChild(panel, "LifeCanvas", {200.0f, 200.0f}, {0.0f, 60.0f});
    auto& livesGroup = lives.AddComponent<engine::CanvasGroup>();
    auto& heart = lives.AddComponent<engine::Image>();
    heart.SetSprite(engine::Resources::Load<engine::Sprite>("UiHeartIcon"));
    heart.SetColor(engine::Color(0.92f, 0.25f, 0.3f, 1.0f));
    // The heart is decoration and must not catch presses.
    heart.raycastTarget = false;
    view.LifeCanvas = &livesGroup;

    engine::GameObject& full = MenuPrefabs::UiChild(panel, "FullLabel", {600.0f, 100.0f}, {0.0f, 60.0f});
    view.FullLabel = &MenuPrefabs::Label(full, Localization::KeyLifeStoreGetButtonTitleFull, 72.0f);
    // Starts hidden; OnAnyLife shows it when the stock is full.
    full.SetActive(false);

    view.GetButton = &MenuPrefabs::TextButton(panel, "GetButton", Localization::KeyLifeStoreGetButtonTitleGet,
                                              {480.0f, 160.0f}, {0.0f, -220.0f}, UiButtonStyle::Accent2);
    UiImageButton& back = MenuPrefabs::BackButton(panel, {-320.0f, 300.0f});
    popup.BackButton = &back;
}

}  // namespace corvane
