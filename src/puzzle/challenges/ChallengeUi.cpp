/*
 * Switches and fills the widgets of a challenge element, looking up each reference from its own
 * game object and passing over those not found.
 */
#include "puzzle/challenges/ChallengeUi.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "ui/label/UiLabel.hpp"

namespace corvane {

void ChallengeUi::SetActive(const std::vector<WidgetRef<engine::Transform>>& objects, bool active) const {
    for (const WidgetRef<engine::Transform>& ref : objects)
        if (engine::Transform* object = ref.Get(gameObject())) object->gameObject().SetActive(active);
}

void ChallengeUi::SetText(const WidgetRef<UiLabel>& label, const std::string& text) const {
    if (UiLabel* found = label.Get(gameObject())) found->SetText(text);
}

void ChallengeUi::SetState(ChallengeState state) {
    // All hiding comes first, so an object listed under two states still ends up visible. A state
    // without a config leaves the listed objects hidden and the image colours unchanged.
    for (const StateConfig& config : StateConfigs) SetActive(config.Objects, false);
    for (const StateConfig& config : StateConfigs) {
        if (config.State != state) continue;
        SetActive(config.Objects, true);
        for (const WidgetRef<engine::Image>& ref : ColoredImages)
            if (engine::Image* image = ref.Get(gameObject())) image->SetColor(config.Color);
    }
}

}  // namespace corvane
