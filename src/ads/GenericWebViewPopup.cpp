/*
 * Runs a popup that lays a native web view over part of its layout. Link creates a separate
 * controller object and starts ShowPage, which waits a frame, reads the address from the linked
 * entity and passes it on with pixel margins. A shared flag, _alive, ties that delayed work to the
 * current link. The close button marks the entity destroyed, and OnDestroyed does the cleanup and
 * releases whoever waits on the popup.
 */
#include "ads/GenericWebViewPopup.hpp"

#include <spdlog/spdlog.h>

#include "ads/AdsPrefabs.hpp"
#include "ads/WebViewController.hpp"
#include "ads/WebViewRectExtensions.hpp"
#include "async/FireAndForget.hpp"
#include "async/Waits.hpp"
#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/Screen.hpp"
#include "engine/ui/RectTransform.hpp"
#include "model/game/GameEntity.hpp"
#include "services/logging/LogManager.hpp"

namespace corvane {

// Copies the widget references alone. Controller, completion source and flag stay empty, so a
// clone does not share the running state of its source and gets its own in Link.
GenericWebViewPopup::GenericWebViewPopup(const GenericWebViewPopup& other)
    : Cloneable(other), WebviewArea(other.WebviewArea), CloseButton(other.CloseButton) {}

GenericWebViewPopup::~GenericWebViewPopup() {
    if (_alive) *_alive = false;
}

void GenericWebViewPopup::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiPopup::Link(contexts, entity);
    if (!_logger) _logger = LogManager::GetLogger<GenericWebViewPopup>();
    // Null when nobody waits for this popup; OnDestroyed checks for that.
    tcs = entity.hasAsyncCanvasView() ? entity.asyncCanvasView().Value : nullptr;
    DestroyController();
    _controllerObject = engine::GameObject::Create("WebViewController");
    _webViewController = &_controllerObject->AddComponent<WebViewController>();
    _webViewController->Initialize();
    // Clearing the old flag before making a new one stops a page routine left from an earlier
    // Link. The new flag must exist before ShowPage runs, since the routine copies it first.
    if (_alive) *_alive = false;
    _alive = std::make_shared<bool>(true);
    async::FireAndForget(ShowPage());
}

async::Task<void> GenericWebViewPopup::ShowPage() {
    std::shared_ptr<bool> alive = _alive;
    // The opener adds the address right after creating the popup, and the layout settles: one frame.
    co_await async::Yield();
    // The local copy outlives the popup, so it can be tested after the wait without touching
    // members. Nothing of this object may be read before this test.
    if (!alive || !*alive) co_return;
    GameEntity* entity = LinkedEntity();
    if (entity == nullptr || !entity->hasWebViewPopupUrl()) {
        _logger->debug("Web View Popup Entity does not have a URL Component!");
        co_return;
    }
    const std::string url = entity->webViewPopupUrl().Value;
    std::array<int, 4> margins{0, 0, 0, 0};
    // Without a web area the margins stay zero and the page covers the whole screen.
    if (engine::RectTransform* area = WebviewArea.Get(gameObject())) margins = GetMarginsFromEdgeOfScreen(*area);
    if (_webViewController) co_await _webViewController->ShowPage(url, margins[0], margins[1], margins[2], margins[3]);
}

std::array<int, 4> GenericWebViewPopup::GetMarginsFromEdgeOfScreen(const engine::RectTransform& area) const {
    const engine::Rect container(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height()));
    const engine::Rect contained = WebViewRectExtensions::GetScreenRect(area);
    const auto margins = WebViewRectExtensions::GetMarginsFromContainedInsideContainer(container, contained);
    // The casts drop fractions: a margin of 43.7 becomes 43 pixels.
    return {static_cast<int>(margins[0]), static_cast<int>(margins[1]), static_cast<int>(margins[2]),
            static_cast<int>(margins[3])};
}

void GenericWebViewPopup::OnDestroyed(GameEntity& entity) {
    ModalUiPopup::OnDestroyed(entity);
    // The order matters: the flag stops a waiting ShowPage, the view is hidden while the
    // controller pointer is still set, and the opener is completed last, when the page is gone.
    if (_alive) *_alive = false;
    if (_webViewController) _webViewController->HideBrowser();
    DestroyController();
    if (tcs) tcs->TrySetResult(true);
    tcs.reset();
}

void GenericWebViewPopup::DestroyController() {
    if (_controllerObject) engine::Object::Destroy(_controllerObject);
    _controllerObject = nullptr;
    _webViewController = nullptr;
}

void GenericWebViewPopup::AddListeners() {
    if (UiButton* button = CloseButton.Get(gameObject()))
        button->AddClickListener(this, &GenericWebViewPopup::OnCloseClicked);
}

void GenericWebViewPopup::RemoveListeners() {
    if (UiButton* button = CloseButton.Get(gameObject())) button->RemoveAllClickListeners();
}

void GenericWebViewPopup::OnCloseClicked(UiButtonBase& /*button*/) {
    GameEntity* linked = LinkedEntity();
    // A second click on an entity already marked does nothing.
    if (linked != nullptr && linked->isEnabled() && !linked->isDestroyed()) linked->isDestroyed(true);
}

void GenericWebViewPopup::BuildPrefab(engine::GameObject& root) {
    engine::GameObject& panel = AdsPrefabs::PopupRoot(root, 1000.0f, 1700.0f);
    auto& view = root.AddComponent<GenericWebViewPopup>();
    engine::GameObject& area = AdsPrefabs::Child(panel, "WebviewArea", 0.04f, 0.12f, 0.96f, 0.97f);
    view.WebviewArea = static_cast<engine::RectTransform*>(&area.transform());
    view.CloseButton = &AdsPrefabs::Button(panel, "CloseButton", "Close", 0.3f, 0.02f, 0.7f, 0.1f);
}

}  // namespace corvane
