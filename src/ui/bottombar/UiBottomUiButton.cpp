/*
 * Turns pointer events and element changes into an alpha for the whole button, and a click into a
 * call of the listeners. The three pointer handlers share RespondsToInteraction as their gate.
 * Colours, alphas and the press sound come from the element's theme through Content, and ApplyLook
 * writes the visual part, skipping widgets that are not there.
 */
#include "ui/bottombar/UiBottomUiButton.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "services/config/IThemeConfig.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/widgets/GuardedCall.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane {

UiBottomUiButton::UiBottomUiButton(const UiBottomUiButton& other)
    : Cloneable(other),
      Frame(other.Frame),
      Icon(other.Icon),
      HitArea(other.HitArea),
      Label(other.Label),
      CanvasGroup(other.CanvasGroup),
      IsInteractable(other.IsInteractable),
      Style(other.Style) {}

// Looked up on first use and then cached, which is why the member is mutable. While no element is
// found, each call searches again.
corvane::UiElement* UiBottomUiButton::UiElement() const {
    if (!_uiElement) _uiElement = GetComponent<corvane::UiElement>();
    return _uiElement.get();
}

void UiBottomUiButton::Awake() {
    if (UiImage* hitArea = HitArea.Get(gameObject())) hitArea->Color(engine::Color(0, 0, 0, 0));
}

std::string UiBottomUiButton::LocalizeTextKey() const {
    const UiLabel* label = Label.Get(gameObject());
    return label ? label->LocalizeTextKey() : std::string();
}
void UiBottomUiButton::LocalizeTextKey(std::string_view key) {
    if (UiLabel* label = Label.Get(gameObject())) label->LocalizeTextKey(key);
}
std::string UiBottomUiButton::Text() const {
    const UiLabel* label = Label.Get(gameObject());
    return label ? label->Text() : std::string();
}
void UiBottomUiButton::Text(std::string_view value) {
    if (UiLabel* label = Label.Get(gameObject())) label->Text(value);
}

// A button without listeners gives no press look or sound either. A missing element counts as
// enabled, so such a button can still be clicked.
bool UiBottomUiButton::RespondsToInteraction() const {
    if (!IsInteractable || !_onClick.HasSubscribers()) return false;
    const corvane::UiElement* element = UiElement();
    return !element || element->IsEnabledInHierarchy();
}

const UiBottomUiButtonStyleContent& UiBottomUiButton::GetStyleContent(const IThemeConfig& theme,
                                                                      UiBottomUiButtonStyle /*style*/) {
    return theme.BottomUiButton();
}

// Stricter than Content, which needs only a theme: the element must also be themeable. When this
// returns true, Content is not null, and callers rely on that.
bool UiBottomUiButton::Themed() const {
    corvane::UiElement* element = UiElement();
    return element && element->IsThemeable && element->Theme();
}

const UiBottomUiButtonStyleContent* UiBottomUiButton::Content() const {
    corvane::UiElement* element = UiElement();
    IThemeConfig* theme = element ? element->Theme() : nullptr;
    return theme ? &GetStyleContent(*theme, Style) : nullptr;
}

// Colours are written along with the alpha on each call, so a theme change needs no separate path.
void UiBottomUiButton::ApplyLook(float alpha) {
    const UiBottomUiButtonStyleContent* content = Content();
    if (!content) return;
    const engine::GameObject& root = gameObject();
    if (UiImage* frame = Frame.Get(root)) frame->Color(content->BorderColor);
    if (UiImage* icon = Icon.Get(root)) icon->Color(content->IconColor);
    if (UiLabel* label = Label.Get(root))
        if (engine::Text* text = label->Label()) text->SetColor(content->LabelColor);
    if (engine::CanvasGroup* group = CanvasGroup.Get(root)) group->SetAlpha(alpha);
}

// The disabled look follows the element chain, not IsInteractable: clearing that flag alone leaves
// the alpha at 1 here.
void UiBottomUiButton::UpdateState() {
    if (!Themed()) return;
    const UiBottomUiButtonStyleContent* content = Content();
    const corvane::UiElement* element = UiElement();
    const bool enabled = !element || element->IsEnabledInHierarchy();
    ApplyLook(enabled ? 1.0f : content->AlphaOnDisable);
}

void UiBottomUiButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (!RespondsToInteraction()) return;
    if (Themed()) ApplyLook(Content()->AlphaOnPress);
    // The sound depends on the theme alone, so a button whose element is not themeable keeps its
    // look but still plays it.
    if (const UiBottomUiButtonStyleContent* content = Content()) UiButtonBase::RequestSound(content->Sound.get());
}

void UiBottomUiButton::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (RespondsToInteraction() && Themed()) ApplyLook(1.0f);
}

void UiBottomUiButton::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (!RespondsToInteraction()) return;
    GuardedCall([&] { _onClick.Raise(*this); });
}

}  // namespace corvane
