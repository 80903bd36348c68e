/*
 * Turns pointer events and enabled or theme changes into a button's look, sounds and click calls.
 * The pointer handlers first ask RespondsToInteraction(), and a look is changed only when Themed()
 * holds; the looks, the clip and the pitch come from the derived class. A missing element counts
 * as enabled but not as themed, so such a button can still be clicked while its look is left
 * alone.
 */
#include "ui/widgets/UiButtonBase.hpp"

#include "engine/GameObject.hpp"
#include "model/Contexts.hpp"
#include "model/audio/AudioEntity.hpp"
#include "ui/audio/AppAudioContextExtenstion.hpp"
#include "ui/widgets/UiAnimationExtensions.hpp"
#include "ui/widgets/GuardedCall.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane {

corvane::UiElement* UiButtonBase::UiElement() const { return GetComponent<corvane::UiElement>(); }

bool UiButtonBase::RespondsToInteraction() const {
    if (!IsInteractable || !_onClick.HasSubscribers()) return false;
    const corvane::UiElement* element = UiElement();
    return !element || element->IsEnabledInHierarchy();
}

bool UiButtonBase::Themed() const {
    corvane::UiElement* element = UiElement();
    return element && element->IsThemeable && element->Theme();
}

void UiButtonBase::UpdateState() {
    corvane::UiElement* element = UiElement();
    const bool enabled = !element || element->IsEnabledInHierarchy();
    if (Themed()) {
        if (enabled)
            UpdateButtonUp();
        else
            UpdateButtonDisabled();
    }
    if (Animations.empty()) return;
    UiAnimation* animations[16] = {};
    std::size_t count = 0;
    // The array holds 16 entries, so references after the sixteenth are not toggled.
    for (const auto& reference : Animations)
        if (count < std::size(animations)) animations[count++] = reference.Get(gameObject());
    UiAnimationExtensions::Toggle(std::span<UiAnimation* const>(animations, count), enabled);
}

void UiButtonBase::RequestSound(engine::AudioClip* clip, float pitch) {
    if (!clip) return;
    AudioEntity* request = AppAudioContextExtenstion::CreateAppAudio(*Contexts::sharedInstance().audio, clip);
    if (request && pitch != 0) request->AddPitch(pitch);
}

void UiButtonBase::InvokeButtonClick() {
    const float pitch = StylePitch();
    // A pitch of 0 makes the click silent. The check has to be here, because RequestSound() would
    // still request the clip for 0.
    if (pitch != 0) RequestSound(StyleSound(), pitch);
    GuardedCall([&] { _onClick.Raise(*this); });
}

void UiButtonBase::OnPointerDown(engine::PointerEventData&) {
    if (!RespondsToInteraction()) return;
    if (Themed()) UpdateButtonDown();
    RequestSound(StyleSound());
}

void UiButtonBase::OnPointerUp(engine::PointerEventData&) {
    // Without the check, a release after the element was disabled would paint Up over the Disabled
    // look.
    if (RespondsToInteraction() && Themed()) UpdateButtonUp();
}

void UiButtonBase::OnPointerClick(engine::PointerEventData&) {
    if (RespondsToInteraction()) InvokeButtonClick();
}

}  // namespace corvane
