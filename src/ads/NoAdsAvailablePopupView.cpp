/*
 * Opens and runs a small notice with one button. Open prefers a popup from the asset catalog and
 * falls back to the built-in prefab name; the button then marks the linked entity destroyed, which
 * closes the popup.
 */
#include "ads/NoAdsAvailablePopupView.hpp"

#include "ads/AdsPrefabs.hpp"
#include "engine/GameObject.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameEntity.hpp"
#include "services/assets/Assets.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace corvane {

void NoAdsAvailablePopupView::Open(Contexts& contexts) {
    // Registration comes before either way of creating the popup, so the fallback name is
    // registered by then.
    AdsPrefabs::Register();
    AddressableAssetsCatalogCollection* catalogs = Assets::GetCatalogCollection(contexts);
    // A missing catalog collection and an empty runtime key are treated alike: both lead to the
    // fallback.
    if (catalogs != nullptr && !catalogs->NoAdsAvailable.NoAdsPopupRef.RuntimeKey().empty()) {
        ViewGameContextExtension::CreateGamePopup(*contexts.game, &catalogs->NoAdsAvailable.NoAdsPopupRef, false);
        return;
    }
    ViewGameContextExtension::CreateGamePopup(*contexts.game, AssetName, false);
}

void NoAdsAvailablePopupView::AddListeners() {
    if (UiButton* button = OkButton.Get(gameObject()))
        button->AddClickListener(this, &NoAdsAvailablePopupView::OnOkClicked);
}

void NoAdsAvailablePopupView::RemoveListeners() {
    if (UiButton* button = OkButton.Get(gameObject())) button->RemoveAllClickListeners();
}

void NoAdsAvailablePopupView::OnOkClicked(UiButtonBase& /*button*/) {
    GameEntity* linked = LinkedEntity();
    // The guards make a repeated click harmless and skip an entity that is gone or disabled.
    if (linked != nullptr && linked->isEnabled() && !linked->isDestroyed()) linked->isDestroyed(true);
}

void NoAdsAvailablePopupView::BuildPrefab(engine::GameObject& root) {
    engine::GameObject& panel = AdsPrefabs::PopupRoot(root, 820.0f, 560.0f);
    AdsPrefabs::Label(panel, "Message", "No video is available right now.\nPlease try again later.", 52.0f, 0.4f, 0.9f);
    auto& view = root.AddComponent<NoAdsAvailablePopupView>();
    view.OkButton = &AdsPrefabs::Button(panel, "OkButton", "OK", 0.25f, 0.08f, 0.75f, 0.32f);
}

}  // namespace corvane
