#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "tween/Tween.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class Transform;
}

namespace corvane {

// One closed chest of the chests popup's 3D row: the body on this object and its lid. While closed it wiggles
// now and then, each chest out of step with the others; opening tips the lid back and shrinks the chest away.
class ChestView : public engine::Cloneable<ChestView, engine::Behaviour> {
public:
    ChestView() = default;
    ChestView(const ChestView& other) : Cloneable(other), ChestLid(other.ChestLid) {}

    WidgetRef<engine::Transform> ChestLid;

    // Closed, upright and at full size, wiggling.
    void Setup();
    void Open();

    bool IsWiggling() const { return _wiggleTween.IsActive(); }

protected:
    void OnDestroy() override;

private:
    tween::Sequence _wiggleTween;
    tween::Sequence _openTween;
};

}  // namespace corvane
