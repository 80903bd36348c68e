#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "tween/Tween.hpp"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Qor {

// The row of stars on a level-end popup. Each time it is shown it lights the stars the round earned (the
// player's share against each threshold) and lets the lit ones pulse one after the other, 0.2 s apart, in a
// common cycle; hiding it stops the pulses.
class LevelEndStarsView : public engine::Cloneable<LevelEndStarsView, engine::Behaviour> {
public:
    LevelEndStarsView() = default;
    LevelEndStarsView(const LevelEndStarsView& other);
    ~LevelEndStarsView() override;

    // One image per threshold.
    std::vector<engine::Image*> _stars;
    std::shared_ptr<engine::Sprite> _inactiveStar;
    std::shared_ptr<engine::Sprite> _activeStar;

    const std::vector<tween::Sequence>& sequences() const { return _sequences; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ResolveParts();
    void KillSequences();

    std::vector<tween::Sequence> _sequences;
    std::optional<std::vector<std::optional<std::vector<int>>>> _starPaths;
};

}  // namespace Qor
