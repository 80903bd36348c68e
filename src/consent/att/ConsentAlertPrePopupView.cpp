/*
 * Builds the alert's prefabs in code and handles the player's answer. RegisterPrefabs registers a
 * builder for each type, and Build creates the widgets and stores them in the view's references.
 * Link and AddListeners later use those references to fill in the game name and wire the buttons.
 * The three answers meet in Answer, which tracks the choice, marks the entity destroyed and then
 * calls the requester back.
 */
#include "consent/att/ConsentAlertPrePopupView.hpp"

#include <functional>
#include <string>

#include "analytics/tracking/Tracking.hpp"
#include "consent/att/ConsentAlertTrackingExtension.hpp"
#include "engine/Application.hpp"
#include "engine/GameObject.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/RectTransform.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameEntity.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/menus/MenuPrefabs.hpp"
#include "ui/modal/UiScreen.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImageButton.hpp"

namespace corvane {

void ConsentAlertPrePopupView::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiScreen::Link(contexts, entity);
    UiLabel* name = GameName.Get(gameObject());
    // The label is built with empty text, because its header contains the product name and is
    // composed here. Without a localization it stays as it was.
    if (name != nullptr && contexts.app->hasLocalization() && contexts.app->localization().value)
        name->Text(contexts.app->localization().value->ConsentAlertPopup1Header(engine::Application::productName()));
}

void ConsentAlertPrePopupView::AddListeners() {
    engine::GameObject& root = gameObject();
    if (UiButtonBase* b = AllowButton.Get(root)) b->AddClickListener(this, &ConsentAlertPrePopupView::OnAllowButton);
    if (UiButtonBase* b = DenyButton.Get(root)) b->AddClickListener(this, &ConsentAlertPrePopupView::OnDenyButton);
    if (UiButtonBase* b = LaterButton.Get(root)) b->AddClickListener(this, &ConsentAlertPrePopupView::OnLaterButton);
}

void ConsentAlertPrePopupView::RemoveListeners() {
    engine::GameObject& root = gameObject();
    for (const WidgetRef<UiButtonBase>* reference : {&AllowButton, &DenyButton, &LaterButton})
        if (UiButtonBase* b = reference->Get(root)) b->RemoveAllClickListeners();
}

// One popup gives one answer: after the first, the entity is marked destroyed and further presses
// return at the check.
void ConsentAlertPrePopupView::Answer(ConsentAlertPrePopupResult result) {
    GameEntity* entity = LinkedEntity();
    if (entity == nullptr || entity->isDestroyed()) return;
    std::string trigger;
    std::function<void(ConsentAlertPrePopupResult)> onComplete;
    // Both values are copied out of the component, so they remain usable after the entity is
    // marked destroyed. Without the component the trigger is empty and nobody is called back, but
    // the choice is still tracked.
    if (entity->hasConsentAlertPrePopup()) {
        trigger = entity->consentAlertPrePopup().Trigger;
        onComplete = entity->consentAlertPrePopup().OnComplete;
    }
    if (Tracking::Instance != nullptr) {
        switch (result) {
        case ConsentAlertPrePopupResult::Allow:
            ConsentAlertTrackingExtension::TrackPreConsentAlertOk(*Tracking::Instance, trigger);
            break;
        case ConsentAlertPrePopupResult::Deny:
            ConsentAlertTrackingExtension::TrackPreConsentAlertCancel(*Tracking::Instance, trigger);
            break;
        case ConsentAlertPrePopupResult::Later:
            ConsentAlertTrackingExtension::TrackPreConsentAlertLater(*Tracking::Instance, trigger);
            break;
        }
    }
    // Marked destroyed before the callback runs, so a callback that opens something else or leads
    // back into Answer finds this popup already finished.
    entity->isDestroyed(true);
    if (onComplete) onComplete(result);
}

namespace {

void Build(engine::GameObject& root, int type) {
    // The cast is unchecked: the root must come with a RectTransform, so this builder is
    // registered through RegisterUiPrefab.
    auto& rect = static_cast<engine::RectTransform&>(root.transform());
    // Anchors at opposite corners with a zero size delta make the root fill its parent at any
    // screen size.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<UiElement>();
    auto& view = root.AddComponent<ConsentAlertPrePopupView>();
    auto& screen = root.AddComponent<UiScreen>();
    MenuPrefabs::AddBackground(root);
    engine::GameObject& name = MenuPrefabs::UiChild(root, "GameName", {900.0f, 200.0f}, {0.0f, 600.0f});
    view.GameName = &MenuPrefabs::Label(name, "", 72.0f);
    engine::GameObject& subheader = MenuPrefabs::UiChild(root, "Subheader", {900.0f, 120.0f}, {0.0f, 420.0f});
    MenuPrefabs::Label(subheader, Localization::KeyConsentAlertPopup1Subheader, 56.0f);
    engine::GameObject& top = MenuPrefabs::UiChild(root, "TopText", {900.0f, 260.0f}, {0.0f, 200.0f});
    // The type changes nothing but this text: 2 takes the second popup's wording, while 0 and 1
    // share the first one's.
    MenuPrefabs::Label(
        top, type == 2 ? Localization::KeyConsentAlertPopup2TopText : Localization::KeyConsentAlertPopup1TopText,
        48.0f);
    engine::GameObject& bottom = MenuPrefabs::UiChild(root, "BottomText", {900.0f, 160.0f}, {0.0f, -100.0f});
    MenuPrefabs::Label(bottom, Localization::KeyConsentAlertPopup1BottomText, 40.0f);
    // The references must be set for each button, as AddListeners silently skips one it cannot
    // find.
    view.AllowButton = &MenuPrefabs::TextButton(root, "AllowButton", Localization::KeyConsentAlertPopup1Allow,
                                                {560.0f, 170.0f}, {0.0f, -360.0f}, UiButtonStyle::Accent1);
    view.DenyButton = &MenuPrefabs::TextButton(root, "DenyButton", Localization::KeyConsentAlertPopup1Deny,
                                               {560.0f, 140.0f}, {0.0f, -560.0f}, UiButtonStyle::Subtle);
    view.LaterButton = &MenuPrefabs::TextButton(root, "LaterButton", Localization::KeyConsentAlertPopup1Later,
                                                {560.0f, 140.0f}, {0.0f, -730.0f}, UiButtonStyle::Subtle);
    // The alert answers only through its buttons.
    UiImageButton& back = MenuPrefabs::BackButton(root, {-430.0f, 760.0f});
    // The screen is still given a back button, but an inactive one, so it is not there to be
    // pressed.
    back.gameObject().SetActive(false);
    screen.BackButton = &back;
}

}  // namespace

// Registers one name for each type from 0 to 2, the prefix followed by the number, so type 2 ends
// in "2". A name that already has a prefab is left alone, which lets this be called again.
void ConsentAlertPrePopupView::RegisterPrefabs() {
    for (int type = 0; type <= 2; ++type) {
        const std::string name = PrefabPrefix + std::to_string(type);
        if (!engine::Addressables::HasPrefab(name))
            engine::Addressables::RegisterUiPrefab(name, [type](engine::GameObject& root) { Build(root, type); });
    }
}

}  // namespace corvane
