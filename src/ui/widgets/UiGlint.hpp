#pragma once

#include <string>

#include "engine/Math.hpp"
#include "tween/Tween.hpp"
#include "ui/widgets/UiAnimation.hpp"

namespace engine {
class RectTransform;
}

namespace corvane {

// A shine stripe that sweeps across its widget from one anchor to another every 1.4 s.
class UiGlint : public engine::Cloneable<UiGlint, UiAnimation> {
public:
    engine::RectTransform* _glintStripe = nullptr;
    engine::Vector2 _startAnchor{0.0f, 1.0f};
    engine::Vector2 _endAnchor{1.0f, 0.0f};

    UiGlint() = default;
    UiGlint(const UiGlint& other);
    ~UiGlint() override;

protected:
    void Awake() override;
    void StartAnimation() override;
    void StopAnimation() override;
    void OnDestroy() override;

private:
    tween::Sequence _sequence;
    std::string _stripeName;
};

}  // namespace corvane
