/*
 * Builds the popup offered when needed content fails to load, and turns a click on its OK button
 * into a completed task. BuildPrefab puts the button into the view, AddListeners connects it to
 * OnOkClicked, and the handler reaches the waiting task through the linked entity before marking
 * that entity destroyed.
 */
#include "ui/prewarm/NoInternetPopupView.hpp"

#include "engine/GameObject.hpp"
#include "engine/addressables/Addressables.hpp"
#include "model/game/GameEntity.hpp"
#include "ui/menus/MenuPrefabs.hpp"

namespace corvane {

void NoInternetPopupView::AddListeners() {
    if (UiButton* button = OkButton.Get(gameObject()))
        button->AddClickListener(this, &NoInternetPopupView::OnOkClicked);
}

void NoInternetPopupView::RemoveListeners() {
    if (UiButton* button = OkButton.Get(gameObject())) button->RemoveAllClickListeners();
}

void NoInternetPopupView::OnOkClicked(UiButtonBase& /*button*/) {
    GameEntity* entity = LinkedEntity();
    // A second click finds the entity already marked destroyed and changes nothing.
    if (entity == nullptr || !entity->isEnabled() || entity->isDestroyed()) return;
    // The result is set first because the completion source is reached through the entity; without
    // a source the entity is only marked destroyed.
    if (entity->hasAsyncCanvasView() && entity->asyncCanvasView().Value)
        entity->asyncCanvasView().Value->TrySetResult(true);
    entity->isDestroyed(true);
}

void NoInternetPopupView::BuildPrefab(engine::GameObject& root) {
    engine::GameObject& panel = MenuPrefabs::PopupPanel(root, {900.0f, 760.0f}, true);
    auto& view = root.AddComponent<NoInternetPopupView>();
    MenuPrefabs::Label(MenuPrefabs::UiChild(panel, "Title", {820.0f, 140.0f}, {0.0f, 250.0f}), "NoInternet.Title",
                       80.0f);
    MenuPrefabs::Label(MenuPrefabs::UiChild(panel, "Description", {800.0f, 260.0f}, {0.0f, 40.0f}),
                       "NoInternet.Description", 52.0f);
    view.OkButton =
        &MenuPrefabs::TextButton(panel, "OkButton", "NoInternet.OkButton", {420.0f, 160.0f}, {0.0f, -250.0f});
}

void NoInternetPopupView::RegisterPrefab() {
    if (!engine::Addressables::HasPrefab(PrefabName)) engine::Addressables::RegisterUiPrefab(PrefabName, BuildPrefab);
}

}  // namespace corvane
