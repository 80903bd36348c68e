#include "services/geometry/TweenBezierExtensions.hpp"

#include "engine/Transform.hpp"
#include "services/geometry/Bezier.hpp"
#include "tween/Tweens.hpp"

namespace corvane {
namespace {

using engine::Vector3;

// The points live in the tween's callback (one allocation when the tween is made, none per update); the
// transform is the tween's target, so the tween ends before a destroyed transform could be touched.
tween::Tween Move(engine::Transform& transform, Vector3 p0, Vector3 p1, Vector3 p2, const Vector3* p3, float duration,
                  bool local) {
    struct Curve {
        engine::Transform* transform;
        Vector3 p0, p1, p2, p3;
        bool cubic, local;
        void operator()(float t) const {
            const Vector3 at = cubic ? Bezier::GetPoint(p0, p1, p2, p3, t) : Bezier::GetPoint(p0, p1, p2, t);
            if (local)
                transform->SetLocalPosition(at);
            else
                transform->SetPosition(at);
        }
    };
    const Curve curve{&transform, p0, p1, p2, p3 ? *p3 : Vector3(), p3 != nullptr, local};
    return tween::Tweens::Virtual(0.0f, 1.0f, duration, curve).SetTarget(transform);
}

}  // namespace

tween::Tween TweenBezierExtensions::DOBezierMove(engine::Transform& transform, Vector3 p0, Vector3 p1, Vector3 p2,
                                                 float duration) {
    return Move(transform, p0, p1, p2, nullptr, duration, false);
}

tween::Tween TweenBezierExtensions::DOBezierMove(engine::Transform& transform, Vector3 p0, Vector3 p1, Vector3 p2,
                                                 Vector3 p3, float duration) {
    return Move(transform, p0, p1, p2, &p3, duration, false);
}

tween::Tween TweenBezierExtensions::DOLocalBezierMove(engine::Transform& transform, Vector3 p0, Vector3 p1, Vector3 p2,
                                                      float duration) {
    return Move(transform, p0, p1, p2, nullptr, duration, true);
}

tween::Tween TweenBezierExtensions::DOLocalBezierMove(engine::Transform& transform, Vector3 p0, Vector3 p1, Vector3 p2,
                                                      Vector3 p3, float duration) {
    return Move(transform, p0, p1, p2, &p3, duration, true);
}

}  // namespace corvane
