/*
 * Declares a raw-image button that stands beside UiButtonBase instead of deriving from it. Its
 * element reports enabled and theme changes through IUiElementDelegate, and these lead to
 * UpdateState(); pointer events lead to the handlers, which tint, sound and raise the click event.
 * With no click listener the button does not respond at all.
 */
#pragma once

#include "engine/Behaviour.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "engine/input/IPointerDownHandler.hpp"
#include "engine/input/IPointerUpHandler.hpp"
#include "events/Event.hpp"
#include "services/config/ThemeStyles.hpp"
#include "ui/widgets/IUiElementDelegate.hpp"
#include "ui/widgets/UiImage.hpp"
#include "ui/widgets/UiRawImage.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class UiElement;

// A themed button over a raw image (a texture such as a picture from the web): tinted by the theme's
// image-button record, pressed and clicked as the other buttons are, without attention animations.
class UiRawImageButton : public engine::Cloneable<UiRawImageButton, engine::Behaviour>,
                         public IUiElementDelegate,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler {
public:
    using UiButtonClickDelegate = events::Event<UiRawImageButton&>;

    // If this gives no image, the tint goes to the UiRawImage on the button's own object.
    WidgetRef<UiRawImage> Image;
    WidgetRef<UiImage> HitArea;
    bool IsInteractable = true;
    UiImageButtonStyle Style = UiImageButtonStyle::Ui;

    UiRawImageButton() = default;
    // Listeners are not copied, so a copy does not respond until one is added to it.
    UiRawImageButton(const UiRawImageButton& other)
        : Cloneable(other),
          Image(other.Image),
          HitArea(other.HitArea),
          IsInteractable(other.IsInteractable),
          Style(other.Style) {}

    // Keep the returned connection: std::function objects cannot be compared with each other, so
    // it is what RemoveClickListener() needs to drop this one listener.
    events::Connection AddClickListener(std::function<void(UiRawImageButton&)> listener) {
        return _onClick.Subscribe(std::move(listener));
    }
    void RemoveClickListener(events::Connection connection) { _onClick.Unsubscribe(connection); }
    void RemoveAllClickListeners() { _onClick.Clear(); }

    corvane::UiElement* UiElement() const;
    bool RespondsToInteraction() const;
    void UpdateState();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The three notices ignore their argument, since UpdateState() works out the state anew from
    // the element and its ancestors.
    void OnEnabledChanged(bool) override { UpdateState(); }
    void OnParentEnabledChanged(bool) override { UpdateState(); }
    void OnThemeChanged(IThemeConfig*) override { UpdateState(); }

protected:
    void Awake() override;
    void OnEnable() override { UpdateState(); }

private:
    // Null without an element or a theme, or when the element is not themeable, so the result must
    // be checked before use.
    const UiImageButtonStyleContent* Content() const;
    void Tint(engine::Color UiImageButtonStyleContent::*color);

    UiButtonClickDelegate _onClick;
};

}  // namespace corvane
