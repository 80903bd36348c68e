#pragma once

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "model/types/ChallengeState.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace corvane {

class UiButton;
class UiLabel;

// The parts of a challenge element, as its asset lays them out: per state the objects it shows and the
// colour of its coloured images, the labels and the four buttons.
class ChallengeUi : public engine::Cloneable<ChallengeUi, engine::Behaviour> {
public:
    struct StateConfig {
        ChallengeState State = ChallengeState::Unavailable;
        engine::Color Color = engine::Color::white();
        std::vector<WidgetRef<engine::Transform>> Objects;
    };

    ChallengeUi() = default;
    ChallengeUi(const ChallengeUi& other) = default;

    std::vector<StateConfig> StateConfigs;
    std::vector<WidgetRef<engine::Image>> ColoredImages;
    std::vector<WidgetRef<UiLabel>> RewardAmount;
    WidgetRef<UiLabel> ChallengeLevelLabel;
    WidgetRef<UiLabel> ReplayRewardAmountLabel;
    WidgetRef<UiLabel> ScoreLabel;
    WidgetRef<UiLabel> HardScoreLabel;
    WidgetRef<UiLabel> UnlockCostsLabel;
    WidgetRef<UiLabel> UnavailableLabel;
    WidgetRef<UiButton> UnlockButton;
    WidgetRef<UiButton> PlayButton;
    WidgetRef<UiButton> PlayAgainButton;
    WidgetRef<UiButton> RetryButton;
    std::vector<WidgetRef<engine::Transform>> LifeIcons;
    std::vector<WidgetRef<engine::Transform>> AdIcons;
    WidgetRef<engine::Transform> TooltipPosition;

    // Hides the objects of every state, then shows those of `state` and colours the images with its colour.
    void SetState(ChallengeState state);

    // Shows or hides the objects of a list found under this element.
    void SetActive(const std::vector<WidgetRef<engine::Transform>>& objects, bool active) const;
    // Sets the text of a label found under this element (nothing when it is absent).
    void SetText(const WidgetRef<UiLabel>& label, const std::string& text) const;
};

}  // namespace corvane
