#include "puzzle/standins/QorViews.hpp"

#include "engine/GameObject.hpp"
#include "engine/input/GraphicRaycaster.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextAnchor.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/game/GameEntity.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "model/gamestate/GameStateEntity.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane {

QorMainMenuView::~QorMainMenuView() { DestroyListener(); }

void QorMainMenuView::Link(Contexts& contexts, GameEntity& entity) {
    ModalStavoView::Link(contexts, entity);
    DestroyListener();
    _listener = contexts.gameState->CreateEntity();
    _listener->Retain(this);
    _listener->AddAnyStartRoundListener(this);
}

void QorMainMenuView::Unlink() {
    DestroyListener();
    ModalStavoView::Unlink();
}

void QorMainMenuView::DestroyListener() {
    if (_listener == nullptr) return;
    GameStateEntity* listener = _listener;
    _listener = nullptr;
    if (listener->isEnabled()) listener->Destroy();
    listener->Release(this);
}

void QorMainMenuView::OnAnyStartRound(GameStateEntity& /*entity*/) {
    GameEntity* linked = LinkedEntity();
    if (linked != nullptr && linked->isEnabled() && !linked->isDestroyed()) linked->isDestroyed(true);
}

void QorMainMenuView::Play() {
    GameStateContext& state = *Contexts::sharedInstance().gameState;
    if (state.isPause()) {
        state.isPause(false);
    } else {
        state.isStartRound(true);
    }
}

void QorMainMenuPlayButton::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (auto* menu = gameObject().GetComponentInParent<QorMainMenuView>()) menu->Play();
}

void QorMainMenuView::BuildPrefab(engine::GameObject& root) {
    root.AddComponent<QorMainMenuView>();

    // The screen's own overlay canvas, in front of the game's canvas, so the menu shows wherever the view
    // is placed.
    engine::GameObject* canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvasObject->transform().SetParent(&root.transform(), false);
    auto& canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas.renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = 5;
    auto& scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080.0f, 1920.0f};
    canvasObject->AddComponent<engine::GraphicRaycaster>();

    engine::GameObject* button = engine::GameObject::CreateWith<engine::RectTransform>("PlayButton");
    button->transform().SetParent(&canvasObject->transform(), false);
    auto& buttonRect = static_cast<engine::RectTransform&>(button->transform());
    buttonRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    buttonRect.SetSizeDelta({520.0f, 200.0f});
    buttonRect.SetAnchoredPosition({0.0f, 0.0f});
    button->AddComponent<engine::Image>().SetColor(engine::Color(0.16f, 0.62f, 0.32f, 1.0f));
    button->AddComponent<QorMainMenuPlayButton>();

    engine::GameObject* label = engine::GameObject::CreateWith<engine::RectTransform>("Label");
    label->transform().SetParent(&button->transform(), false);
    auto& labelRect = static_cast<engine::RectTransform&>(label->transform());
    labelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    labelRect.SetSizeDelta({0.0f, 0.0f});
    auto& text = label->AddComponent<engine::Text>();
    text.SetText("Play");
    text.SetFontSize(96.0f);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    // The label leaves the click to the button under it.
    text.raycastTarget = false;
    // The label keeps its authored look; through its element it reads the theme's font for the language.
    label->AddComponent<UiElement>().IsThemeable = false;
    label->AddComponent<UiLabel>().LocalizeTextKey(Localization::KeyMainMenuPlayButton);
}

}  // namespace corvane
