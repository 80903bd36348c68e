#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Behaviour.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "engine/input/IPointerDownHandler.hpp"
#include "engine/input/IPointerUpHandler.hpp"
#include "events/Event.hpp"
#include "services/config/ThemeStyles.hpp"
#include "ui/widgets/IUiElementDelegate.hpp"
#include "ui/widgets/UiImage.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class CanvasGroup;
}

namespace corvane {

class UiElement;
class UiLabel;

enum class UiBottomUiButtonStyle { BottomUiButton = 0 };

// The themed button of the bottom bar: a frame, an icon and a caption tinted by the theme, whose press,
// normal and disabled looks differ only in the alpha of the whole button. It responds only while
// interactable, listened to and enabled along its element chain: a press then shows the pressed look and
// plays the theme's sound, a release shows the normal look, and a click runs the listeners.
class UiBottomUiButton : public engine::Cloneable<UiBottomUiButton, engine::Behaviour>,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler,
                         public IUiElementDelegate {
public:
    using UiBottomUiButtonClickDelegate = events::Event<UiBottomUiButton&>;

    WidgetRef<UiImage> Frame;
    WidgetRef<UiImage> Icon;
    // The touch area, made fully transparent when the object is created.
    WidgetRef<UiImage> HitArea;
    WidgetRef<corvane::UiLabel> Label;
    WidgetRef<engine::CanvasGroup> CanvasGroup;
    bool IsInteractable = true;
    UiBottomUiButtonStyle Style = UiBottomUiButtonStyle::BottomUiButton;

    UiBottomUiButton() = default;
    UiBottomUiButton(const UiBottomUiButton& other);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnEnabledChanged(bool) override { UpdateState(); }
    void OnParentEnabledChanged(bool) override { UpdateState(); }
    void OnThemeChanged(IThemeConfig*) override { UpdateState(); }

    template <class O, class C>
    void AddClickListener(O* target, void (C::*method)(UiBottomUiButton&)) {
        _onClick.Subscribe(target, method);
    }
    template <class O, class C>
    void RemoveClickListener(O* target, void (C::*method)(UiBottomUiButton&)) {
        _onClick.Unsubscribe(target, method);
    }
    events::Connection AddClickListener(std::function<void(UiBottomUiButton&)> listener) {
        return _onClick.Subscribe(std::move(listener));
    }
    void RemoveAllClickListeners() { _onClick.Clear(); }

    corvane::UiElement* UiElement() const;
    std::string LocalizeTextKey() const;
    void LocalizeTextKey(std::string_view key);
    std::string Text() const;
    void Text(std::string_view value);
    bool RespondsToInteraction() const;

    // The theme's bottom-button record, whatever the style.
    static const UiBottomUiButtonStyleContent& GetStyleContent(const IThemeConfig& theme, UiBottomUiButtonStyle style);

protected:
    void Awake() override;
    void OnEnable() override { UpdateState(); }

private:
    void UpdateState();
    // Tints the parts and sets the alpha of the whole button.
    void ApplyLook(float alpha);
    const UiBottomUiButtonStyleContent* Content() const;
    bool Themed() const;

    UiBottomUiButtonClickDelegate _onClick;
    mutable engine::ObjectRef<corvane::UiElement> _uiElement;
};

}  // namespace corvane
