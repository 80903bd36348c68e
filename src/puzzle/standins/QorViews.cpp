#include "puzzle/standins/QorViews.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextAnchor.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameEntity.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "model/app/AppContext.hpp"
#include "model/gamestate/GameStateEntity.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/modal/UiScreen.hpp"
#include "ui/widgets/UiBackground.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"

#include <utility>

namespace corvane {

QorMainMenuView::~QorMainMenuView() { DestroyListener(); }

void QorMainMenuView::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiScreen::Link(contexts, entity);
    DestroyListener();
    _listener = contexts.gameState->CreateEntity();
    _listener->Retain(this);
    _listener->AddAnyStartRoundListener(this);
    _listener->AddAnyPauseRemovedListener(this);
}

void QorMainMenuView::Unlink() {
    DestroyListener();
    ModalUiScreen::Unlink();
}

void QorMainMenuView::DestroyListener() {
    if (_listener == nullptr) return;
    GameStateEntity* listener = _listener;
    _listener = nullptr;
    if (listener->isEnabled()) listener->Destroy();
    listener->Release(this);
}

void QorMainMenuView::Show(Callback callback) {
    ModalUiScreen::Show(std::move(callback));
    Contexts::sharedInstance().app->isGameReady(true);
}

void QorMainMenuView::Close() {
    GameEntity* linked = LinkedEntity();
    if (linked != nullptr && linked->isEnabled() && !linked->isDestroyed()) linked->isDestroyed(true);
}

void QorMainMenuView::OnAnyStartRound(GameStateEntity& /*entity*/) { Close(); }
void QorMainMenuView::OnAnyPauseRemoved(GameStateEntity& /*entity*/) { Close(); }

void QorMainMenuView::AddListeners() {
    if (UiButton* button = PlayButton.Get(gameObject()))
        button->AddClickListener(this, &QorMainMenuView::OnPlayClicked);
}

void QorMainMenuView::RemoveListeners() {
    if (UiButton* button = PlayButton.Get(gameObject()))
        button->RemoveClickListener(this, &QorMainMenuView::OnPlayClicked);
}

void QorMainMenuView::OnPlayClicked(UiButtonBase& /*button*/) { Play(); }

void QorMainMenuView::Play() {
    GameStateContext& state = *Contexts::sharedInstance().gameState;
    if (state.isPause()) {
        state.isPause(false);
    } else {
        state.isStartRound(true);
    }
}

namespace {

engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    engine::GameObject* child = engine::GameObject::CreateWith<engine::RectTransform>(name);
    child->transform().SetParent(&parent.transform(), false);
    return *child;
}

}  // namespace

void QorMainMenuView::BuildPrefab(engine::GameObject& root) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&root.transform())) {
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
    root.AddComponent<UiElement>();
    QorMainMenuView& view = root.AddComponent<QorMainMenuView>();
    root.AddComponent<corvane::UiScreen>();

    // The theme's background behind the whole screen.
    engine::GameObject& background = Child(root, "Background");
    auto& backgroundRect = static_cast<engine::RectTransform&>(background.transform());
    backgroundRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    backgroundRect.SetSizeDelta({0.0f, 0.0f});
    background.AddComponent<engine::Image>().raycastTarget = false;
    background.AddComponent<UiImage>();
    background.AddComponent<UiElement>();
    background.AddComponent<UiBackground>().Style = UiBackgroundStyle::Background;

    engine::GameObject& button = Child(root, "PlayButton");
    auto& buttonRect = static_cast<engine::RectTransform&>(button.transform());
    buttonRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    buttonRect.SetSizeDelta({520.0f, 200.0f});
    buttonRect.SetAnchoredPosition({0.0f, 0.0f});
    button.AddComponent<engine::Image>();
    button.AddComponent<UiImage>();
    button.AddComponent<UiElement>();

    engine::GameObject& label = Child(button, "Label");
    auto& labelRect = static_cast<engine::RectTransform&>(label.transform());
    labelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    labelRect.SetSizeDelta({0.0f, 0.0f});
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("Play");
    text.SetFontSize(96.0f);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    // The label leaves the press to the button under it.
    text.raycastTarget = false;
    // The label keeps its authored look; through its element it reads the theme's font for the language.
    label.AddComponent<UiElement>().IsThemeable = false;
    label.AddComponent<UiLabel>().LocalizeTextKey(Localization::KeyMainMenuPlayButton);

    view.PlayButton = &button.AddComponent<UiButton>();
}

}  // namespace corvane
