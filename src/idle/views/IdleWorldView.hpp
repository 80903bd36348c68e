#pragma once

#include "engine/Behaviour.hpp"

namespace corvane {

// The root of the idle world scene: the Game flag IdleWorld is set while it lives, which brings the islands'
// assets in and, when it goes, takes them out again.
class IdleWorldView : public engine::Cloneable<IdleWorldView, engine::Behaviour> {
public:
    IdleWorldView() = default;
    IdleWorldView(const IdleWorldView& other) : Cloneable(other) {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace corvane
