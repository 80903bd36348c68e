#include "ui/label/UiLabel.hpp"

#include "engine/GameObject.hpp"

namespace corvane {

engine::Text* UiLabel::Label() const {
    if (!_label && hasObject()) _label = gameObject().GetComponent<engine::Text>();
    return _label.get();
}

// A text given before the object woke reaches the component now; an empty one leaves the template's text.
void UiLabel::Awake() {
    if (!Text().empty()) Apply();
}

void UiLabel::Apply() {
    if (engine::Text* label = Label()) label->SetText(Text());
}

}  // namespace corvane
