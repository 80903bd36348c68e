#pragma once

#include "ui/views/StavoView.hpp"

namespace corvane {

// The view of one island's asset in the idle world, linked to its island entity. Its areas, structures and
// signs come with the world's presentation.
class IdleIslandView : public engine::Cloneable<IdleIslandView, StavoView> {
public:
    IdleIslandView() = default;
    IdleIslandView(const IdleIslandView& other) : Cloneable(other) {}
};

}  // namespace corvane
