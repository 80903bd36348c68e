#include "puzzle/stars/StarView.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "puzzle/hud/ViewPartPath.hpp"
#include "tween/TransformTweens.hpp"

namespace Qor {

StarView::StarView(const StarView& other)
    : Cloneable(other),
      FullStar(other.FullStar),
      _fullStarPath(ViewPartPath::Of(other, FullStar != nullptr ? &FullStar->transform() : nullptr)) {}

StarView::~StarView() = default;

void StarView::Awake() { ResolveParts(); }

void StarView::ResolveParts() {
    ViewPartPath::Remap(*this, _fullStarPath, FullStar);
    _fullStarPath.reset();
}

void StarView::SetReached(bool reached) {
    ResolveParts();
    _isReached = reached;
    // A pop still running ends at the star's own scale before the next one starts.
    _sequence.Kill(true);
    if (FullStar == nullptr) return;
    FullStar->SetActive(reached);
    if (reached) {
        _sequence = tween::DOPunchScale(FullStar->transform(), {1.25f, 1.25f, 1.25f}, 0.5f, 0, 1.0f);
    }
}

void StarView::OnDestroy() { _sequence.Kill(); }

}  // namespace Qor
