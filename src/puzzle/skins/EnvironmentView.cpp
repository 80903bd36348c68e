/*
 * Fits a piece of scenery to the board by scaling and centring it.
 */
#include "puzzle/skins/EnvironmentView.hpp"

#include "engine/Transform.hpp"

namespace Qor {

void EnvironmentView::UpdateLevelBounds(const engine::Bounds& bounds) {
    // The length is measured from the origin, not from the bounds' centre: a maximum corner of
    // (30, 40, 0) is 50 long and gives 1.5.
    const float scale = 0.03f * bounds.max().magnitude();
    transform().SetLocalScale(engine::Vector3(scale, scale, scale));
    transform().SetPosition(bounds.center);
}

}  // namespace Qor
