/*
 * Builds the offline popup's layout in code and runs the busy indicator behind its Retry button. A
 * tap raises the app's async-loading flag and a delayed call lowers it again. The teardown hooks
 * here call StopRetry before their base versions, so a popup that closes mid-retry does not leave
 * the flag raised.
 */
#include "reachability/ReachabilityPopupView.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/addressables/Addressables.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "tween/Tweens.hpp"
#include "ui/menus/MenuPrefabs.hpp"

namespace corvane {

void ReachabilityPopupView::AddListeners() {
    if (UiButton* button = RetryButton.Get(gameObject()))
        button->AddClickListener(this, &ReachabilityPopupView::OnRetryClicked);
}

void ReachabilityPopupView::RemoveListeners() {
    if (UiButton* button = RetryButton.Get(gameObject())) button->RemoveAllClickListeners();
}

void ReachabilityPopupView::OnRetryClicked(UiButtonBase& /*button*/) {
    // Ends a retry still running, so a second tap gets its full time; otherwise the first delayed
    // call would lower the flag early.
    StopRetry();
    Contexts::sharedInstance().app->isAsyncLoading(true);
    // The callback captures nothing and reaches the flag through the shared contexts, so it does
    // not depend on the popup still existing.
    _retryTween = tween::Tweens::DelayedCall(
        RetrySeconds, [] { Contexts::sharedInstance().app->isAsyncLoading(false); }, true);
}

void ReachabilityPopupView::StopRetry() {
    // Once the tween has fired the flag is already down, so it is lowered here only for a retry
    // cut short. That also makes repeated calls from the teardown hooks harmless.
    if (_retryTween.IsActive()) {
        _retryTween.Kill();
        Contexts::sharedInstance().app->isAsyncLoading(false);
    }
    _retryTween = {};
}

void ReachabilityPopupView::OnDestroyed(GameEntity& entity) {
    StopRetry();
    ModalUiPopup::OnDestroyed(entity);
}

void ReachabilityPopupView::Cleanup(bool isPooled) {
    StopRetry();
    ModalUiPopup::Cleanup(isPooled);
}

void ReachabilityPopupView::OnDestroy() {
    StopRetry();
    ModalUiPopup::OnDestroy();
}

void ReachabilityPopupView::BuildPrefab(engine::GameObject& root) {
    engine::GameObject& panel = MenuPrefabs::PopupPanel(root, {900.0f, 760.0f}, true);
    auto& view = root.AddComponent<ReachabilityPopupView>();
    MenuPrefabs::Label(MenuPrefabs::UiChild(panel, "Title", {820.0f, 140.0f}, {0.0f, 250.0f}), "Reachability.Title",
                       80.0f);
    MenuPrefabs::Label(MenuPrefabs::UiChild(panel, "Message", {800.0f, 260.0f}, {0.0f, 40.0f}), "Reachability.Copy",
                       52.0f);
    view.RetryButton =
        &MenuPrefabs::TextButton(panel, "RetryButton", "Reachability.RetryButton", {420.0f, 160.0f}, {0.0f, -250.0f});
}

void ReachabilityPopupView::RegisterPrefab() {
    const std::string name(PrefabName);
    if (!engine::Addressables::HasPrefab(name)) engine::Addressables::RegisterUiPrefab(name, BuildPrefab);
}

}  // namespace corvane
