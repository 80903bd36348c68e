#pragma once

#include "engine/Math.hpp"
#include "tween/Tween.hpp"
#include "ui/widgets/UiAnimation.hpp"

namespace corvane {

// The object's scale swings up by ScaleMultiplier and back, forever, each way in AnimationDuration.
class UiScaleBounce : public engine::Cloneable<UiScaleBounce, UiAnimation> {
public:
    float ScaleMultiplier = 1.1f;
    float AnimationDuration = 0.6f;

    UiScaleBounce() = default;
    UiScaleBounce(const UiScaleBounce& other)
        : Cloneable(other), ScaleMultiplier(other.ScaleMultiplier), AnimationDuration(other.AnimationDuration) {}
    ~UiScaleBounce() override;

protected:
    void Initialize() override;
    void StartAnimation() override;
    void StopAnimation() override;
    void OnDestroy() override;

private:
    engine::Vector3 _initialScale{1.0f, 1.0f, 1.0f};
    tween::Tween _tween;
};

}  // namespace corvane
