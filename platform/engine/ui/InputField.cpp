#include "engine/ui/InputField.hpp"

#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/StaticReset.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

namespace {

ObjectRef<InputField>& FocusRef() {
    static ObjectRef<InputField> focused = [] {
        StaticReset::Register("engine.InputField", [] { InputField::ClearFocus(); });
        return ObjectRef<InputField>();
    }();
    return focused;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// The length of the UTF-8 sequence that starts with `lead` (1 for a stray byte, so nothing is skipped over).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0u && lead < 0xF8u) return 4;
    if (lead >= 0xE0u) return lead < 0xF0u ? 3 : 1;
    if (lead >= 0xC0u) return 2;
    return 1;
}

}  // namespace

std::string InputField::Clean(std::string_view value) const {
    std::string kept;
    kept.reserve(value.size());
    std::size_t points = 0;
    for (std::size_t i = 0; i < value.size();) {
        const auto lead = static_cast<unsigned char>(value[i]);
        std::size_t length = SequenceLength(lead);
        if (i + length > value.size()) length = value.size() - i;
        const bool control = lead < 0x20u || lead == 0x7Fu;
        if (!control) {
            if (characterLimit != 0 && points == characterLimit) break;
            kept.append(value.substr(i, length));
            ++points;
        }
        i += length;
    }
    return kept;
}

void InputField::SetText(std::string_view value) { Change(Clean(value), true); }

void InputField::SetTextWithoutNotify(std::string_view value) { Change(Clean(value), false); }

void InputField::Change(std::string value, bool notify) {
    if (value == text_) return;
    text_ = std::move(value);
    Refresh();
    if (notify) onValueChanged_.Raise(text_);
}

bool InputField::isFocused() const { return FocusRef().get() == this; }

void InputField::ActivateInputField() {
    if (!interactable || !isActiveAndEnabled()) return;
    InputField* previous = Focused();
    if (previous == this) return;
    FocusRef() = this;
    if (previous != nullptr) previous->Refresh();
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    FocusRef().reset();
    Refresh();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::OnDestroy() {
    if (isFocused()) FocusRef().reset();
}

void InputField::Refresh() {
    Transform& transform = gameObject().transform();
    if (Transform* child = transform.Find(TextChildName))
        if (Text* label = child->gameObject().GetComponent<Text>()) label->SetText(isFocused() ? text_ + Caret : text_);
    if (Transform* placeholder = transform.Find(PlaceholderChildName))
        placeholder->gameObject().SetActive(text_.empty() && !isFocused());
}

InputField* InputField::Focused() {
    InputField* field = FocusRef().get();
    // A field that stopped taking input (switched off, made read-only) loses the focus.
    if (field != nullptr && (!field->interactable || !field->isActiveAndEnabled())) {
        FocusRef().reset();
        field->Refresh();
        return nullptr;
    }
    return field;
}

void InputField::InjectText(std::string_view text) {
    InputField* field = Focused();
    if (field == nullptr || text.empty()) return;
    field->SetText(field->text_ + std::string(text));
}

void InputField::InjectBackspace() {
    InputField* field = Focused();
    if (field == nullptr || field->text_.empty()) return;
    std::string value = field->text_;
    std::size_t end = value.size() - 1;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(value[end]))) --end;
    value.erase(end);
    field->Change(std::move(value), true);
}

void InputField::ClearFocus() {
    InputField* field = FocusRef().get();
    FocusRef().reset();
    if (field != nullptr) field->Refresh();
}

}  // namespace engine
