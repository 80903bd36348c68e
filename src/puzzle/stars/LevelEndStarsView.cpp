/*
 * Lights a row of stars from the coverage found in the game context and runs a looping scale pulse
 * on each lit one. A copied view first holds the original's image pointers; ResolveParts swaps
 * them for its own on Awake or OnEnable, whichever comes first. OnEnable then sets sprites and
 * pulses anew, and OnDisable and OnDestroy kill the pulses.
 */
#include "puzzle/stars/LevelEndStarsView.hpp"

#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/Sprite.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "puzzle/hud/ViewPartPath.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"

namespace Qor {

namespace {

constexpr float StarSpacing = 0.2f;
constexpr float PulseScale = 1.2f;
constexpr float PulseHalf = 0.3f;
constexpr float CycleRest = 1.0f;

}  // namespace

// The copied _stars still point into the other view, so each star's place in that hierarchy is
// recorded here for ResolveParts. A null star gets an entry too, which keeps paths and stars
// paired by index.
LevelEndStarsView::LevelEndStarsView(const LevelEndStarsView& other)
    : Cloneable(other), _stars(other._stars), _inactiveStar(other._inactiveStar), _activeStar(other._activeStar) {
    _starPaths.emplace();
    for (engine::Image* star : _stars) {
        _starPaths->push_back(ViewPartPath::Of(other, star != nullptr ? &star->transform() : nullptr));
    }
}

LevelEndStarsView::~LevelEndStarsView() = default;

void LevelEndStarsView::Awake() { ResolveParts(); }

void LevelEndStarsView::ResolveParts() {
    // Paths exist only in a copy that has not been resolved yet; the reset below makes later calls
    // return here.
    if (!_starPaths) return;
    for (std::size_t i = 0; i < _stars.size() && i < _starPaths->size(); ++i) {
        ViewPartPath::Remap(*this, (*_starPaths)[i], _stars[i]);
    }
    _starPaths.reset();
}

void LevelEndStarsView::OnEnable() {
    ResolveParts();
    KillSequences();
    corvane::GameContext& game = *corvane::Contexts::sharedInstance().game;
    // Without thresholds there is nothing earned to show: every star stays unlit.
    const std::vector<int> none;
    const std::vector<int>& thresholds =
        game.hasQorRequiredCoverageForStars() ? game.qorRequiredCoverageForStars().Value : none;
    // Without a finish sign for key 0 the round counts as full coverage. With one, a percent of
    // 0.756 becomes 76.
    int coverage = 100;
    if (corvane::GameEntity* sign = game.GetEntityWithQorFinishSign(0)) {
        coverage = engine::Mathf::RoundToInt(sign->qorFinishSign().percent * 100.0f);
    }
    const int count = static_cast<int>(thresholds.size());
    _sequences.resize(thresholds.size());
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        engine::Image* star = _stars[i];
        if (star == nullptr) continue;
        star->transform().SetLocalScale(engine::Vector3::one());
        // Thresholds of 50, 75 and 100 with a coverage of 76 light the first two stars. A star
        // beyond the last threshold stays unlit.
        const bool earned = i < thresholds.size() && coverage >= thresholds[i];
        star->SetSprite(earned ? _activeStar : _inactiveStar);
        if (!earned) continue;
        const float index = static_cast<float>(i);
        tween::Sequence pulse = tween::Tweens::NewSequence();
        pulse.AppendInterval(index * StarSpacing);
        pulse.Append(tween::DOScale(star->transform(), PulseScale, PulseHalf));
        pulse.Append(tween::DOScale(star->transform(), 1.0f, PulseHalf));
        // The rest makes up for the staggered start, so all loops have one length. With three
        // thresholds the first star takes 0 + 0.6 + 1.6 s and the third 0.4 + 0.6 + 1.2 s, both
        // 2.2 s; unequal lengths would let the pulses drift apart.
        pulse.AppendInterval(static_cast<float>(count - static_cast<int>(i)) * StarSpacing + CycleRest);
        pulse.SetLoops(-1);
        pulse.SetLink(&star->gameObject());
        // An earned star has i below thresholds.size(), the size _sequences was given, so the
        // index is in range.
        _sequences[i] = pulse;
    }
}

void LevelEndStarsView::OnDisable() { KillSequences(); }

void LevelEndStarsView::OnDestroy() {
    for (tween::Sequence& sequence : _sequences) sequence.Kill();
    _sequences.clear();
}

void LevelEndStarsView::KillSequences() {
    for (tween::Sequence& sequence : _sequences) sequence.Kill(true);
}

}  // namespace Qor
