#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Behaviour.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "events/Event.hpp"

namespace engine {

class Text;

// A one-line text entry. A click gives it the keyboard focus (one field at a time holds it); typed text and
// the backspace key then go to the focused field, from the window's text-input events or from InjectText /
// InjectBackspace (scripts and tests use the same path). The text shows on the child object "Text" (a Text
// component) with a caret "|" at its end while focused; the child "Placeholder" shows while the text is empty.
// Line breaks and other control characters are dropped, and a character limit (in code points, 0 for none)
// cuts what does not fit. Every change of the value, typed or set, calls the value-changed listeners; a
// field that is not interactable takes no focus.
class InputField : public Cloneable<InputField, Behaviour>, public IPointerClickHandler {
public:
    static constexpr const char* TextChildName = "Text";
    static constexpr const char* PlaceholderChildName = "Placeholder";
    static constexpr const char* Caret = "|";

    using ValueChanged = events::Event<const std::string&>;

    bool interactable = true;
    // The most code points the value may hold; 0 is no limit.
    std::size_t characterLimit = 0;

    InputField() = default;
    InputField(const InputField& other)
        : Cloneable(other),
          interactable(other.interactable),
          characterLimit(other.characterLimit),
          text_(other.text_) {}

    const std::string& text() const { return text_; }
    // Sets the value (cut to the limit, control characters dropped); the listeners run when it changed.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    bool isFocused() const;
    // Takes the keyboard focus (from any other field); nothing when not interactable or not active.
    void ActivateInputField();
    void DeactivateInputField();

    events::Connection AddValueChangedListener(std::function<void(const std::string&)> listener) {
        return onValueChanged_.Subscribe(std::move(listener));
    }
    template <class O, class C>
    void AddValueChangedListener(O* target, void (C::*method)(const std::string&)) {
        onValueChanged_.Subscribe(target, method);
    }
    void RemoveValueChangedListener(events::Connection connection) { onValueChanged_.Unsubscribe(connection); }
    void RemoveAllValueChangedListeners() { onValueChanged_.Clear(); }

    void OnPointerClick(PointerEventData& eventData) override;

    // Keyboard input for the focused field, if any (UTF-8 text; one backspace removes one code point).
    static void InjectText(std::string_view text);
    static void InjectBackspace();
    // Ends any focus.
    static void ClearFocus();
    static InputField* Focused();

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The value as it may be kept: single-line, within the limit.
    std::string Clean(std::string_view value) const;
    void Change(std::string value, bool notify);
    // Puts the value (and the caret) on the text child and shows or hides the placeholder.
    void Refresh();

    std::string text_;
    ValueChanged onValueChanged_;
};

}  // namespace engine
