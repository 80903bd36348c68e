/*
 * Turns round events into stored values and lets Update animate the bar towards them. Link hides
 * the bar, listens for thresholds, progress and the round's end on the linked entity, and for
 * level changes on a listener entity of its own. RemoveListeners undoes both and runs on Unlink,
 * on destruction and before a new Link. A level change resets everything, and Update then waits
 * for the next thresholds.
 */
#include "puzzle/stars/StarBarView.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "puzzle/hud/ViewPartPath.hpp"
#include "puzzle/stars/StarView.hpp"
#include "services/time/TimeService.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"

namespace Qor {

namespace {

// The bar grows in this long after the round ends, while the player's sign starts counting.
constexpr float GrowDelay = 0.3f;
constexpr float GrowDuration = 0.4f;
// How fast the shown share follows the counted one (share per second per unit of distance).
constexpr float FollowRate = 5.0f;

}  // namespace

// The copied pointers still lead into the other view until ResolveParts has run. _barPath reads
// this object's own BarImage, which works because BarImage is declared first and so is initialised
// first; swapping the two declarations would break it.
StarBarView::StarBarView(const StarBarView& other)
    : Cloneable(other),
      StarViews(other.StarViews),
      BarImage(other.BarImage),
      _barPath(ViewPartPath::Of(other, BarImage != nullptr ? &BarImage->transform() : nullptr)) {
    _starPaths.emplace();
    for (StarView* star : StarViews) {
        _starPaths->push_back(ViewPartPath::Of(other, star != nullptr ? &star->transform() : nullptr));
    }
}

StarBarView::~StarBarView() = default;

void StarBarView::Awake() { ResolveParts(); }

void StarBarView::ResolveParts() {
    ViewPartPath::Remap(*this, _barPath, BarImage);
    _barPath.reset();
    if (!_starPaths) return;
    for (std::size_t i = 0; i < StarViews.size() && i < _starPaths->size(); ++i) {
        ViewPartPath::Remap(*this, (*_starPaths)[i], StarViews[i]);
    }
    _starPaths.reset();
}

void StarBarView::Link(corvane::Contexts& contexts, corvane::GameEntity& entity) {
    // Link does not rely on Awake having run, so the parts are resolved here as well. Dropping
    // earlier listeners next keeps a view that is linked again from being registered twice.
    ResolveParts();
    RemoveListeners();
    StavoView::Link(contexts, entity);
    // Hidden by scale and not by switching the object off, so the bar can still be updated before
    // it grows in.
    transform().SetLocalScale(engine::Vector3::zero());
    entity.AddQorAnyRequiredCoverageForStarsListener(this);
    entity.AddQorAnyStarProgressListener(this);
    entity.AddQorAnyRoundFinishedListener(this);
    _listening = ecs::EntityHandle<corvane::GameEntity>(&entity);
    _gameEntity = corvane::ListenerContextExtension::CreateListenerEntity(*contexts.game, this);
    _gameEntity->AddAnyCurrentLevelListener(this);
}

void StarBarView::Unlink() {
    RemoveListeners();
    StavoView::Unlink();
}

void StarBarView::OnDestroyed(corvane::GameEntity& entity) {
    StavoView::OnDestroyed(entity);
    RemoveListeners();
}

void StarBarView::OnDestroy() {
    RemoveListeners();
    _grow.Kill();
    StavoView::OnDestroy();
}

void StarBarView::RemoveListeners() {
    // The listeners are taken off only while the handle still stands for the entity they were
    // added to. Each one is checked first, as its component may already be gone.
    if (_listening.IsSameEntity()) {
        corvane::GameEntity* entity = _listening.Raw();
        if (entity->hasQorAnyRequiredCoverageForStarsListener())
            entity->RemoveQorAnyRequiredCoverageForStarsListener(this, true);
        if (entity->hasQorAnyStarProgressListener()) entity->RemoveQorAnyStarProgressListener(this, true);
        if (entity->hasQorAnyRoundFinishedListener()) entity->RemoveQorAnyRoundFinishedListener(this, true);
    }
    _listening = {};
    if (corvane::GameEntity* game = _gameEntity) {
        // Cleared before the entity is destroyed, so that a further call finds nothing left to
        // remove.
        _gameEntity = nullptr;
        if (game->hasAnyCurrentLevelListener()) game->RemoveAnyCurrentLevelListener(this, true);
        corvane::ListenerContextExtension::DestroyListenerEntity(*game, this);
    }
}

void StarBarView::Reset() {
    _grow.Kill();
    transform().SetLocalScale(engine::Vector3::zero());
    _targetValue = 0;
    _currentValue = 0;
    // Without thresholds Update returns at once, so the bar stays empty until new ones arrive.
    // Those of the next level must therefore come after this reset, or they would be lost.
    _requiredCoverages.reset();
    for (StarView* star : StarViews) {
        if (star != nullptr) star->SetReached(false);
    }
    if (BarImage != nullptr) BarImage->SetFillAmount(0);
}

void StarBarView::OnAnyCurrentLevel(corvane::GameEntity&, int32_t) { Reset(); }

void StarBarView::OnQorAnyRequiredCoverageForStars(corvane::GameEntity&, const std::vector<int>& value) {
    _requiredCoverages = value;
}

// The value is a share in which 1 means 100 percent; Update does the scaling.
void StarBarView::OnQorAnyStarProgress(corvane::GameEntity&, float value) { _targetValue = value; }

void StarBarView::OnQorAnyRoundFinished(corvane::GameEntity&) {
    // A repeated round end restarts the growth instead of running two tweens on one transform. The
    // bar reaches full size after 0.3 + 0.4 = 0.7 s.
    _grow.Kill();
    _grow = tween::Tweens::NewSequence();
    _grow.AppendInterval(GrowDelay);
    _grow.Append(tween::DOScale(transform(), 1.0f, GrowDuration));
}

void StarBarView::Update() {
    if (!_requiredCoverages) return;
    const float dt = corvane::TimeService::Instance().DeltaTime();
    // Closes part of the gap each frame: at dt 0.02 the factor is 0.1, so a gap of 0.5 shrinks by
    // 0.05. The clamp matters for frames longer than 0.2 s, where a factor above 1 would overshoot
    // the target.
    _currentValue += (_targetValue - _currentValue) * std::clamp(dt * FollowRate, 0.0f, 1.0f);
    const int percent = engine::Mathf::RoundToInt(_currentValue * 100.0f);
    const std::vector<int>& thresholds = *_requiredCoverages;
    // Thresholds and stars pair up as far as both go.
    const std::size_t stars = std::min(thresholds.size(), StarViews.size());
    for (std::size_t i = 0; i < stars; ++i) {
        StarView* star = StarViews[i];
        // Stars are only switched on here, and once each; Reset is what turns them off again.
        if (star != nullptr && percent >= thresholds[i] && !star->IsReached()) star->SetReached(true);
    }
    if (BarImage != nullptr) {
        // Full at the last threshold; a level whose last threshold is 0 (or that has none) needs no share.
        const int last = thresholds.empty() ? 0 : thresholds.back();
        // The fill is relative to the last threshold: a share of 0.4 against a last threshold of
        // 80 gives 40 / 80, a half-full bar.
        BarImage->SetFillAmount(last > 0 ? _currentValue * 100.0f / static_cast<float>(last) : 1.0f);
    }
}

}  // namespace Qor
