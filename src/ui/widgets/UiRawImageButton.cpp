/*
 * Gives a raw image the press, release and click handling of a themed button. Tints go through
 * Content() and Tint(), which do nothing without a usable theme record, while sounds are requested
 * through UiButtonBase's static method. UpdateState() picks Up or Disabled from the element chain,
 * and the pointer handlers act only while the button responds.
 */
#include "ui/widgets/UiRawImageButton.hpp"

#include "engine/GameObject.hpp"
#include "engine/audio/AudioClip.hpp"
#include "services/config/IThemeConfig.hpp"
#include "ui/widgets/GuardedCall.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImageButton.hpp"

namespace corvane {

corvane::UiElement* UiRawImageButton::UiElement() const { return GetComponent<corvane::UiElement>(); }

void UiRawImageButton::Awake() {
    if (UiImage* hitArea = HitArea.Get(gameObject())) hitArea->Color(engine::Color(0, 0, 0, 0));
}

// Repeats the rule of UiButtonBase::RespondsToInteraction(), which this class does not inherit, so
// a change to one does not reach the other.
bool UiRawImageButton::RespondsToInteraction() const {
    if (!IsInteractable || !_onClick.HasSubscribers()) return false;
    const corvane::UiElement* element = UiElement();
    return !element || element->IsEnabledInHierarchy();
}

const UiImageButtonStyleContent* UiRawImageButton::Content() const {
    corvane::UiElement* element = UiElement();
    // An element that is not themeable yields no record, so Tint() leaves the authored look alone.
    IThemeConfig* theme = element && element->IsThemeable ? element->Theme() : nullptr;
    return theme ? &UiImageButton::GetStyleContent(*theme, Style) : nullptr;
}

void UiRawImageButton::Tint(engine::Color UiImageButtonStyleContent::*color) {
    const UiImageButtonStyleContent* content = Content();
    UiRawImage* image = Image.Get(gameObject());
    // Without a referenced image, the one on the button's own object is tinted.
    if (!image) image = GetComponent<UiRawImage>();
    if (content && image) image->Color(content->*color);
}

void UiRawImageButton::UpdateState() {
    const corvane::UiElement* element = UiElement();
    Tint(!element || element->IsEnabledInHierarchy() ? &UiImageButtonStyleContent::UpColor
                                                     : &UiImageButtonStyleContent::DisabledColor);
}

void UiRawImageButton::OnPointerDown(engine::PointerEventData&) {
    if (!RespondsToInteraction()) return;
    Tint(&UiImageButtonStyleContent::DownColor);
    corvane::UiElement* element = UiElement();
    // Read from the element and not through Content(), so a button that is not themeable still
    // sounds when a theme exists.
    IThemeConfig* theme = element ? element->Theme() : nullptr;
    if (theme) UiButtonBase::RequestSound(UiImageButton::GetStyleContent(*theme, Style).Sound.get());
}

void UiRawImageButton::OnPointerUp(engine::PointerEventData&) {
    if (RespondsToInteraction()) Tint(&UiImageButtonStyleContent::UpColor);
}

void UiRawImageButton::OnPointerClick(engine::PointerEventData&) {
    if (!RespondsToInteraction()) return;
    corvane::UiElement* element = UiElement();
    IThemeConfig* theme = element ? element->Theme() : nullptr;
    if (theme) {
        const UiImageButtonStyleContent& content = UiImageButton::GetStyleContent(*theme, Style);
        // A pitch of 0 silences the click only; the press sound does not look at the pitch.
        if (content.Pitch != 0) UiButtonBase::RequestSound(content.Sound.get(), content.Pitch);
    }
    GuardedCall([&] { _onClick.Raise(*this); });
}

}  // namespace corvane
