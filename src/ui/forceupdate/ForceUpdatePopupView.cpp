/*
 * Builds the popup's prefab in code and drives each instance made from it. Link must run before a
 * press counts: it fetches the completion source that OnSkipClicked later completes, and decides
 * from the installed version and the config whether Skip is offered at all. BuildPrefab stores the
 * widget references on the view, and the other methods resolve them through Get with their own
 * object, doing nothing for a widget that is not found.
 */
#include "ui/forceupdate/ForceUpdatePopupView.hpp"

#include <string>

#include "engine/Application.hpp"
#include "engine/GameObject.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/Text.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/appversion/AppVersion.hpp"
#include "services/config/IAppConfig.hpp"
#include "services/rating/AppRating.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/menus/MenuPrefabs.hpp"

namespace corvane {

void ForceUpdatePopupView::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiPopup::Link(contexts, entity);
    // An entity without the async component leaves this null; Skip then closes the popup without
    // reporting to a waiting task.
    tcs = entity.hasAsyncCanvasView() ? entity.asyncCanvasView().Value : nullptr;

    if (UiLabel* title = TitleLabel.Get(gameObject())) {
        const std::string& product = engine::Application::productName();
        // Until a text table is published the title is the bare product name.
        if (contexts.app->hasLocalization() && contexts.app->localization().value != nullptr)
            title->Text(contexts.app->localization().value->ForceUpdatePopupTitle(product));
        else
            title->Text(product);
    }
    const IAppConfig* config = contexts.config->hasAppConfig() ? contexts.config->appConfig().value : nullptr;
    // With no config there is no minimum to compare with, so Skip is offered.
    const bool canSkip =
        config == nullptr || AppVersion::CanSkipUpdate(engine::Application::version(), config->MinimumAppVersion());
    if (UiButton* skip = SkipButton.Get(gameObject())) skip->gameObject().SetActive(canSkip);
}

void ForceUpdatePopupView::AddListeners() {
    if (UiButton* button = UpdateButton.Get(gameObject()))
        button->AddClickListener(this, &ForceUpdatePopupView::OnUpdateClicked);
    if (UiButton* button = SkipButton.Get(gameObject()))
        button->AddClickListener(this, &ForceUpdatePopupView::OnSkipClicked);
}

void ForceUpdatePopupView::RemoveListeners() {
    // This clears the buttons completely, so a listener added to them from elsewhere goes too.
    if (UiButton* button = UpdateButton.Get(gameObject())) button->RemoveAllClickListeners();
    if (UiButton* button = SkipButton.Get(gameObject())) button->RemoveAllClickListeners();
}

void ForceUpdatePopupView::OnUpdateClicked(UiButtonBase& /*button*/) { AppRating::UpdateApp(); }

void ForceUpdatePopupView::OnSkipClicked(UiButtonBase& /*button*/) {
    // The result is given before the entity is marked as destroyed. Dropping the source afterwards
    // means a second press finds null and completes nothing.
    if (tcs) tcs->TrySetResult(true);
    tcs.reset();
    GameEntity* entity = LinkedEntity();
    // The entity may already be on its way out, so it is marked only while enabled and not yet
    // marked.
    if (entity != nullptr && entity->isEnabled() && !entity->isDestroyed()) entity->isDestroyed(true);
}

void ForceUpdatePopupView::BuildPrefab(engine::GameObject& root) {
    engine::GameObject& panel = MenuPrefabs::PopupPanel(root, {900.0f, 900.0f}, true);
    auto& view = root.AddComponent<ForceUpdatePopupView>();
    engine::GameObject& title = MenuPrefabs::UiChild(panel, "TitleLabel", {820.0f, 160.0f}, {0.0f, 300.0f});
    UiLabel& titleLabel = MenuPrefabs::Label(title, "", 80.0f);
    // Link writes this text with the product name in it, so the label must not be treated as a
    // localisation key.
    titleLabel.IsLocalizable = false;
    view.TitleLabel = &titleLabel;
    engine::GameObject& text = MenuPrefabs::UiChild(panel, "Text", {800.0f, 300.0f}, {0.0f, 40.0f});
    MenuPrefabs::Label(text, "ForceUpdate.Popup.Text", 52.0f);
    view.UpdateButton = &MenuPrefabs::TextButton(panel, "UpdateButton", "ForceUpdate.Popup.UpdateButton",
                                                 {380.0f, 160.0f}, {190.0f, -300.0f});
    // The two buttons are 380 wide and their centres lie at 190 and -190, which is 380 apart, so
    // they meet edge to edge without overlapping.
    view.SkipButton = &MenuPrefabs::TextButton(panel, "SkipButton", "ForceUpdate.Popup.SkipButton", {380.0f, 160.0f},
                                               {-190.0f, -300.0f}, UiButtonStyle::Subtle);
}

void ForceUpdatePopupView::RegisterPrefab() {
    if (!engine::Addressables::HasPrefab(PrefabName)) engine::Addressables::RegisterUiPrefab(PrefabName, BuildPrefab);
}

}  // namespace corvane
