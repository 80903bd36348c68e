/*
 * Places a dimmer among the siblings of the top popup and fades its colour, driven by stack events
 * from the app context. Awake registers a listener entity; OnAnyModalStack then passes the last
 * entity of a matching stack to Show, or calls Hide for an empty or null one. The _isShowing flag
 * keeps a fade-in from restarting when popups pile up, while the place in the order and the touch
 * handling are still refreshed. One tween member serves both directions, so each fade kills the
 * one before it.
 */
#include "ui/modal/UiPopupBackground.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/game/GameEntity.hpp"
#include "services/config/IThemeConfig.hpp"
#include "tween/Tweens.hpp"
#include "ui/views/IView.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane {

UiPopupBackground::~UiPopupBackground() = default;

// Prefers the assigned widget and falls back to a background on the same object. The result can be
// null, and each caller has to allow for that.
corvane::UiBackground* UiPopupBackground::BackgroundOf() const {
    if (corvane::UiBackground* background = Background.Get(gameObject())) return background;
    return GetComponent<corvane::UiBackground>();
}

IThemeConfig* UiPopupBackground::Theme() const {
    corvane::UiElement* element = GetComponent<corvane::UiElement>();
    return element ? element->Theme() : nullptr;
}

void UiPopupBackground::Awake() {
    _listener = ListenerContextExtension::CreateListenerEntity(*Contexts::sharedInstance().app, this);
    _listener->AddAnyModalStackListener(this);
    if (corvane::UiBackground* background = BackgroundOf()) {
        IThemeConfig* theme = Theme();
        engine::Color color = theme ? theme->PopupBackground().Color : background->Color();
        // Takes the theme's tint with no opacity, so the first fade-in changes only the alpha.
        color.a = 0;
        background->Color(color);
    }
    // Switched off until a popup needs it. The listener stays registered until OnDestroy, so a
    // later stack event can switch the object on again.
    gameObject().SetActive(false);
}

void UiPopupBackground::OnDestroy() {
    _tween.Kill();
    if (!_listener) return;
    AppEntity* listener = _listener;
    // Cleared before the listener is taken apart, so a repeated call finds null and returns early.
    _listener = nullptr;
    if (listener->hasAnyModalStackListener()) listener->RemoveAnyModalStackListener(this, false);
    ListenerContextExtension::DestroyListenerEntity(*listener, this);
}

void UiPopupBackground::UpdateState() {
    corvane::UiElement* element = GetComponent<corvane::UiElement>();
    IThemeConfig* theme = Theme();
    corvane::UiBackground* background = BackgroundOf();
    // Refreshes the sprite only: the colour belongs to the fade, and setting it here would disturb
    // a running one.
    if (background && theme && (!element || element->IsThemeable)) background->Sprite(theme->PopupBackground().Sprite);
}

void UiPopupBackground::OnAnyModalStack(AppEntity&, const ModalCategory& category,
                                        const std::shared_ptr<std::vector<GameEntity*>>& value) {
    if (category != Category) return;
    if (value && !value->empty())
        Show(*value->back());
    else
        Hide();
}

void UiPopupBackground::Show(GameEntity& top) {
    // A top entity without a view yet: nothing to sit behind (its view's stack event follows).
    if (!top.hasView() || !top.view().Value) return;
    engine::Transform& topObject = top.view().Value->gameObject().transform();
    // Only a popup under this dimmer's own canvas is dimmed by it.
    if (topObject.parent() != transform().parent()) {
        Hide();
        return;
    }
    if (top.isHidePopupBackground() || top.isGameUiIgnorePopupBackground()) {
        Hide();
        return;
    }
    // Right behind the top popup; the dimmer's own place counts when it stands before the popup.
    int index = topObject.GetSiblingIndex();
    // Moving the dimmer out from before the popup shifts the popup down by one. With the dimmer at
    // 1 and the popup at 3, the index becomes 2 and the popup ends at 3, right after it. With the
    // dimmer at 4 and the popup at 3, the index stays 3 and the popup moves to 4.
    if (transform().GetSiblingIndex() < index) --index;
    transform().SetSiblingIndex(std::max(0, index));
    gameObject().SetActive(true);
    CatchTouches(true);
    if (_isShowing) return;
    _isShowing = true;
    _tween.Kill();
    corvane::UiBackground* background = BackgroundOf();
    IThemeConfig* theme = Theme();
    // Without a background or theme there is no fade, yet the dimmer already counts as showing, so
    // the next Hide goes through its full path.
    if (!background || !theme) return;
    engine::ObjectRef<corvane::UiBackground> target(background);
    // Fades in one and a half times as fast as Hide fades out: a theme duration of 0.3 gives 0.2
    // here and 0.3 there.
    _tween = tween::Tweens::To([target] { return target ? target->Color() : engine::Color(); },
                               [target](engine::Color c) {
                                   if (target) target->Color(c);
                               },
                               theme->PopupBackground().Color, theme->PopupAnimationDuration() / 1.5f)
                 .SetLink(this);
}

void UiPopupBackground::CatchTouches(bool value) {
    corvane::UiBackground* background = BackgroundOf();
    UiImage* image = background ? background->Image.Get(background->gameObject()) : nullptr;
    // The background's own image reference comes first; an image on the background's object is the
    // fallback.
    if (!image && background) image = background->GetComponent<UiImage>();
    if (engine::Image* graphic = image ? image->Image() : nullptr) graphic->raycastTarget = value;
}

void UiPopupBackground::Hide() {
    // What lies under a fading dimmer is already free to touch.
    CatchTouches(false);
    // Either nothing was showing or an earlier Hide is still fading; in both cases the object goes
    // off at once.
    if (!_isShowing) {
        gameObject().SetActive(false);
        return;
    }
    _isShowing = false;
    _tween.Kill();
    corvane::UiBackground* background = BackgroundOf();
    IThemeConfig* theme = Theme();
    if (!background || !theme) {
        gameObject().SetActive(false);
        return;
    }
    // Starts from the colour reached so far and lowers only the alpha, so the tint does not shift,
    // even when a fade-in is cut short.
    engine::Color clear = background->Color();
    clear.a = 0;
    engine::ObjectRef<corvane::UiBackground> target(background);
    // The object may go off only once the fade is over. Show kills this tween before fading in, as
    // its completion would otherwise switch off a dimmer that is needed again.
    engine::ObjectRef<engine::GameObject> object(&gameObject());
    _tween = tween::Tweens::To([target] { return target ? target->Color() : engine::Color(); },
                               [target](engine::Color c) {
                                   if (target) target->Color(c);
                               },
                               clear, theme->PopupAnimationDuration())
                 .SetLink(this)
                 .OnComplete([object] {
                     if (object) object->SetActive(false);
                 });
}

}  // namespace corvane
