/*
 * Puts an optional ad between the press of a wrapped button and the listeners subscribed here. A
 * press enters OnPressed, which picks the path by `_adType`; the ad's callback then raises
 * `_onClick`. `_pending` spans the time between the two. App events and the ad service drive the
 * interactable state and the ad marker from Awake until OnDestroy.
 */
#include "puzzle/hud/AdButton.hpp"

#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Image.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "puzzle/popups/LevelAds.hpp"
#include "services/standins/AdService.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiElement.hpp"

namespace Qor {

AdButton::~AdButton() = default;

corvane::UiButton* AdButton::Button() const { return _button.Get(gameObject()); }

void AdButton::Awake() {
    corvane::Contexts& contexts = corvane::Contexts::sharedInstance();
    _appListener = corvane::ListenerContextExtension::CreateListenerEntity(*contexts.app, this);
    _appListener->AddAnyRewardedVideoAvailableListener(this);
    _appListener->AddAnyRewardedVideoAvailableRemovedListener(this);
    // The callback goes through an ObjectRef, which gives null once the button is gone, instead of
    // a bare `this`.
    engine::ObjectRef<AdButton> self(this);
    _adsDisabledConnection = corvane::AdService::Instance().AdsDisabledChanged.Subscribe([self](bool) {
        if (AdButton* button = self.get()) button->OnAdsDisabledChanged();
    });
    if (corvane::UiButton* button = Button()) button->AddClickListener(this, &AdButton::OnPressed);
}

void AdButton::OnDestroy() {
    if (corvane::AppEntity* app = _appListener) {
        // Emptied first, so a second call finds nothing left to release.
        _appListener = nullptr;
        if (app->hasAnyRewardedVideoAvailableListener()) app->RemoveAnyRewardedVideoAvailableListener(this, true);
        if (app->hasAnyRewardedVideoAvailableRemovedListener())
            app->RemoveAnyRewardedVideoAvailableRemovedListener(this, true);
        corvane::ListenerContextExtension::DestroyListenerEntity(*app, this);
    }
    corvane::AdService::Instance().AdsDisabledChanged.Unsubscribe(_adsDisabledConnection);
    if (corvane::UiButton* button = Button()) button->RemoveAllClickListeners();
}

events::Connection AdButton::AddClickListener(std::function<void()> listener) {
    return _onClick.Subscribe(std::move(listener));
}

void AdButton::RemoveClickListener(events::Connection connection) { _onClick.Unsubscribe(connection); }

void AdButton::RemoveAllClickListeners() { _onClick.Clear(); }

// A missing button, or one without an element, counts as disabled; the setter then does nothing.
bool AdButton::IsEnabled() const {
    corvane::UiButton* button = Button();
    corvane::UiElement* element = button != nullptr ? button->UiElement() : nullptr;
    return element != nullptr && element->IsEnabled();
}

void AdButton::IsEnabled(bool value) {
    corvane::UiButton* button = Button();
    if (corvane::UiElement* element = button != nullptr ? button->UiElement() : nullptr) element->IsEnabled(value);
}

bool AdButton::IsInteractable() const {
    corvane::UiButton* button = Button();
    return button != nullptr && button->IsInteractable;
}

void AdButton::IsInteractable(bool value) {
    if (corvane::UiButton* button = Button()) {
        button->IsInteractable = value;
        // Must follow the assignment, so that the refresh works with the new value.
        button->UpdateState();
    }
}

void AdButton::OnPressed(corvane::UiButtonBase&) {
    if (_pending) return;
    engine::ObjectRef<AdButton> self(this);
    switch (_adType) {
    case AdType::Interstitial:
        // Set before the ad is requested: a callback that runs at once clears it again, whereas
        // setting it afterwards would leave the button blocked.
        _pending = true;
        corvane::LevelAds::ShowInterstitial("", _adTrigger, [self] {
            AdButton* button = self.get();
            if (button == nullptr) return;
            // Cleared before the listeners run, so a listener already finds the button ready for
            // another press.
            button->_pending = false;
            button->_onClick.Raise();
        });
        break;
    case AdType::Rewarded:
        _pending = true;
        corvane::LevelAds::ShowRewardedVideo("", _adTrigger, [self](bool earned) {
            AdButton* button = self.get();
            if (button == nullptr) return;
            button->_pending = false;
            // A video closed early or not shown runs nothing.
            if (earned) button->_onClick.Raise();
        });
        break;
    default: _onClick.Raise(); break;
    }
}

void AdButton::OnAnyRewardedVideoAvailable(corvane::AppEntity&) { IsInteractable(true); }

// Losing the video matters to rewarded buttons only: Rewarded gives false here, Interstitial gives
// true.
void AdButton::OnAnyRewardedVideoAvailableRemoved(corvane::AppEntity&) { IsInteractable(_adType != AdType::Rewarded); }

void AdButton::OnAdsDisabledChanged() {
    if (engine::Image* icon = _adIcon.Get(gameObject()))
        icon->gameObject().SetActive(!corvane::AdService::Instance().AdsDisabled());
}

}  // namespace Qor
