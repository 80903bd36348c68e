/*
 * Turns a click on a label into opening the link under the pointer. Awake finds the click handler
 * and the label and subscribes; a click then runs OnLinkClick, which asks LinkAt for the address
 * and opens it in the popup or outside the program. OnDestroy ends the subscription, as the
 * handler may sit on another object and outlive this one.
 */
#include "ui/label/UiLabelLink.hpp"

#include "engine/Application.hpp"
#include "engine/GameObject.hpp"
#include "engine/input/PointerInput.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/assets/Assets.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/widgets/OnPointerClickHandler.hpp"

namespace corvane {

UiLabelLink::~UiLabelLink() = default;

// A handler or label assigned beforehand is kept; only missing ones are looked up on this object.
void UiLabelLink::Awake() {
    if (OnPointerClickHandler == nullptr)
        OnPointerClickHandler = gameObject().GetComponent<corvane::OnPointerClickHandler>();
    if (UiLabel == nullptr) UiLabel = gameObject().GetComponent<corvane::UiLabel>();
    if (OnPointerClickHandler != nullptr)
        OnPointerClickHandler->OnPointerClicked.Subscribe(this, &UiLabelLink::OnLinkClick);
}

void UiLabelLink::OnDestroy() {
    if (OnPointerClickHandler != nullptr) OnPointerClickHandler->OnPointerClicked.UnsubscribeAll(this);
}

std::string UiLabelLink::LinkAt(engine::Vector2 screen) const {
    engine::Text* text = UiLabel != nullptr ? UiLabel->Label() : nullptr;
    if (text == nullptr) return {};
    const int index = text->FindIntersectingLink(screen, nullptr);
    // A negative index means no link was hit. The upper bound keeps the access below within
    // linkInfo.
    if (index < 0 || index >= text->linkCount()) return {};
    const auto& link = text->linkInfo()[static_cast<std::size_t>(index)];
    return UseTextAsLink ? link.GetLinkText() : link.GetLinkID();
}

void UiLabelLink::OpenInWebView(Contexts& contexts, const std::string& url) {
    // Bound by reference because its address is passed on: a local copy would be gone once this
    // method returns.
    auto& reference = Assets::GetCatalogCollection(contexts)->WebView.GenericWebViewPopupRef;
    GameEntity* popup = ViewGameContextExtension::CreateAsyncAppPopup(
        *contexts.game, &reference, std::make_shared<async::CompletionSource<bool>>(), false);
    if (popup != nullptr) popup->AddWebViewPopupUrl(url);
}

void UiLabelLink::OnLinkClick() {
    const std::string url = LinkAt(engine::PointerInput::position());
    if (url.empty()) return;
    // Asked at each click, so an override of ShowWebView can change its answer over time.
    if (ShowWebView()) {
        OpenInWebView(Contexts::sharedInstance(), url);
        return;
    }
    // Only web, mail and store addresses leave the program; the application refuses any other.
    engine::Application::OpenURL(url);
}

}  // namespace corvane
