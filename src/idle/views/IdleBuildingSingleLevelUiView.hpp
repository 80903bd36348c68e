#pragma once

#include "idle/views/IdleBuildingUiView.hpp"

namespace corvane {

// The card of a building with a single level (its own template; the behaviour is the building card's).
class IdleBuildingSingleLevelUiView : public engine::Cloneable<IdleBuildingSingleLevelUiView, IdleBuildingUiView> {
public:
    IdleBuildingSingleLevelUiView() = default;
    IdleBuildingSingleLevelUiView(const IdleBuildingSingleLevelUiView& other) : Cloneable(other) {}
};

}  // namespace corvane
