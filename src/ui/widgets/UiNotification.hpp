/*
 * Declares a looping UiAnimation that moves a bubble, given by pointer or, in a copy, found by
 * name.
 */
#pragma once

#include <string>

#include "engine/Math.hpp"
#include "tween/Tween.hpp"
#include "ui/widgets/UiAnimation.hpp"

namespace engine {
class RectTransform;
}

namespace corvane {

// A badge that hops up, wiggles and drops back, every 1.2 s.
class UiNotification : public engine::Cloneable<UiNotification, UiAnimation> {
public:
    engine::RectTransform* _notificationBubble = nullptr;

    UiNotification() = default;
    UiNotification(const UiNotification& other);
    ~UiNotification() override;

protected:
    void Awake() override;
    void Initialize() override;
    void StartAnimation() override;
    void StopAnimation() override;
    void OnDestroy() override;

private:
    tween::Sequence _sequence;
    // Recorded by Initialize(); the hop rises from it and returns to it.
    engine::Vector2 _startPos;
    // Set only by the copy constructor, from the template's bubble; empty if the template had
    // none.
    std::string _bubbleName;
};

}  // namespace corvane
