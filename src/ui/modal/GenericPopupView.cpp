/*
 * Fills a one-button popup from the data component of its entity and closes it through that same
 * entity. Link sets the texts and subscribes to the data, so later replacements arrive in
 * OnGenericPopupData and pass through the same SetTexts. A confirm click runs the data's action
 * and then marks the entity destroyed. The subscribed entity is remembered apart from the linked
 * one, so that the subscription can be dropped on relinking, unlinking and cleanup alike. The
 * normal and the debug prefab share one builder.
 */
#include "ui/modal/GenericPopupView.hpp"

#include <functional>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextAnchor.hpp"
#include "model/game/GameEntity.hpp"
#include "model/types/GenericPopupData.hpp"
#include "ui/modal/UiPopup.hpp"
#include "ui/widgets/GuardedCall.hpp"
#include "ui/views/PrefabBuilding.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"

namespace corvane {

// An earlier subscription is dropped before the base class links the new entity. The texts are set
// directly from the present data, since the listener serves for later changes; an entity without
// data gives empty texts.
void GenericPopupView::Link(Contexts& contexts, GameEntity& entity) {
    StopListeningToData();
    ModalUiPopup::Link(contexts, entity);
    SetTexts(entity.hasGenericPopupData() ? entity.genericPopupData().Value.get() : nullptr);
    entity.AddGenericPopupDataListener(static_cast<IGenericPopupDataListener*>(this));
    _dataEntity = ecs::EntityHandle<GameEntity>(&entity);
}

void GenericPopupView::Unlink() {
    StopListeningToData();
    ModalUiPopup::Unlink();
}

void GenericPopupView::Cleanup(bool isPooled) {
    StopListeningToData();
    ModalUiPopup::Cleanup(isPooled);
}

// The handle is emptied before the listener is removed, so a second call, such as Cleanup after
// Unlink, finds no entity and does nothing. The entity must still be enabled and still have the
// listener component before it is touched.
void GenericPopupView::StopListeningToData() {
    GameEntity* entity = _dataEntity.Get();
    _dataEntity = ecs::EntityHandle<GameEntity>();
    if (entity != nullptr && entity->isEnabled() && entity->hasGenericPopupDataListener())
        entity->RemoveGenericPopupDataListener(static_cast<IGenericPopupDataListener*>(this), true);
}

void GenericPopupView::OnGenericPopupData(GameEntity& /*entity*/, const std::shared_ptr<GenericPopupData>& value) {
    SetTexts(value.get());
}

// Missing data clears all three texts instead of leaving them, so a reused popup does not show the
// words of its previous entity.
void GenericPopupView::SetTexts(const GenericPopupData* data) {
    const std::string empty;
    if (engine::Text* title = _titleText.Get(gameObject())) title->SetText(data ? data->Title : empty);
    if (engine::Text* description = _descriptionText.Get(gameObject()))
        description->SetText(data ? data->Description : empty);
    if (engine::Text* button = _confirmButtonText.Get(gameObject())) button->SetText(data ? data->ButtonText : empty);
}

void GenericPopupView::AddListeners() {
    if (UiButton* button = _confirmButton.Get(gameObject()))
        button->AddClickListener(this, &GenericPopupView::OnConfirmClicked);
}

// Removes every click listener of the button, including ones added by other code, not just the one
// from AddListeners.
void GenericPopupView::RemoveListeners() {
    if (UiButton* button = _confirmButton.Get(gameObject())) button->RemoveAllClickListeners();
}

// A click on a popup already marked destroyed is ignored, so the action does not run again while
// the popup is on its way out. The linked entity is fetched anew after the action, because the
// action may have unlinked this view and left the first pointer stale.
void GenericPopupView::OnConfirmClicked(UiButtonBase& /*button*/) {
    GameEntity* entity = LinkedEntity();
    if (entity == nullptr || entity->isDestroyed()) return;
    // The action is copied first: it may replace the data (and with it the callback) while it runs.
    if (entity->hasGenericPopupData() && entity->genericPopupData().Value != nullptr) {
        const std::function<void()> action = entity->genericPopupData().Value->ButtonAction;
        if (action) GuardedCall(action);
    }
    // The action may have closed the popup itself.
    if (GameEntity* still = LinkedEntity(); still != nullptr && !still->isDestroyed()) still->isDestroyed(true);
}

namespace {

engine::Text& AddText(engine::GameObject& object, float size, engine::TextAnchor alignment) {
    auto& text = object.AddComponent<engine::Text>();
    text.SetFontSize(size);
    text.SetAlignment(alignment);
    // Texts leave presses to the button and the panel under them.
    text.raycastTarget = false;
    return text;
}

}  // namespace

// The debug flag changes sizes, alignment and button style, while the tree stays the same.
// Children are anchored to fractions of the panel, so they grow with it: the description spans
// 0.76 - 0.28 = 0.48 of the height, about 365 units in the 760 panel and 528 in the 1100 one.
void GenericPopupView::BuildPrefab(engine::GameObject& root, bool debug) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&root.transform())) {
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<UiElement>();
    GenericPopupView& view = root.AddComponent<GenericPopupView>();
    auto& popup = root.AddComponent<corvane::UiPopup>();

    engine::GameObject& panel =
        PrefabBuilding::UiChild(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {900.0f, debug ? 1100.0f : 760.0f});
    panel.AddComponent<engine::Image>();
    popup.Popup = &panel.AddComponent<UiImage>();
    panel.AddComponent<UiElement>();

    engine::GameObject& title = PrefabBuilding::UiChild(panel, "Title", {0.05f, 0.78f}, {0.95f, 0.95f});
    view._titleText = &AddText(title, debug ? 56.0f : 80.0f, engine::TextAnchor::MiddleCenter);

    engine::GameObject& description = PrefabBuilding::UiChild(panel, "Description", {0.07f, 0.28f}, {0.93f, 0.76f});
    view._descriptionText = &AddText(description, debug ? 36.0f : 52.0f,
                                     debug ? engine::TextAnchor::UpperLeft : engine::TextAnchor::MiddleCenter);

    engine::GameObject& row = PrefabBuilding::UiChild(panel, "ButtonRow", {0.0f, 0.04f}, {1.0f, 0.24f});
    engine::GameObject& button =
        PrefabBuilding::UiChild(row, "ConfirmButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {520.0f, 160.0f});
    button.AddComponent<engine::Image>();
    auto& image = button.AddComponent<UiImage>();
    button.AddComponent<UiElement>();
    auto& confirm = button.AddComponent<UiButton>();
    confirm.Image = &image;
    if (debug) confirm.Style = UiButtonStyle::Subtle;
    // The click handling and the texts reach the widgets through these references, so a widget
    // left unassigned here would have to be found by the reference itself.
    view._confirmButton = &confirm;

    engine::GameObject& label = PrefabBuilding::UiChild(button, "ConfirmLabel", {0.0f, 0.0f}, {1.0f, 1.0f});
    view._confirmButtonText = &AddText(label, debug ? 44.0f : 64.0f, engine::TextAnchor::MiddleCenter);
}

// The two names are checked separately, so a custom builder for one popup does not keep the other
// from being registered.
void GenericPopupView::RegisterPrefabs() {
    if (!engine::Addressables::HasPrefab(PrefabName))
        engine::Addressables::RegisterUiPrefab(PrefabName, [](engine::GameObject& root) { BuildPrefab(root, false); });
    if (!engine::Addressables::HasPrefab(DebugPrefabName))
        engine::Addressables::RegisterUiPrefab(DebugPrefabName,
                                               [](engine::GameObject& root) { BuildPrefab(root, true); });
}

}  // namespace corvane
