#pragma once

#include <string>

#include "engine/Behaviour.hpp"

namespace corvane {
class Contexts;
class GameEntity;
}  // namespace corvane

namespace Qor {

// The base of a level selector item: the type of level it stands for ("Normal" or "Bonus") and the
// binding to its item entity.
class AbstractLevelItemView : public engine::Cloneable<AbstractLevelItemView, engine::Behaviour> {
public:
    std::string levelType;

    AbstractLevelItemView() = default;
    AbstractLevelItemView(const AbstractLevelItemView& other) : Cloneable(other), levelType(other.levelType) {}

    virtual void Setup(corvane::Contexts& /*contexts*/, corvane::GameEntity& /*entity*/) {}
};

}  // namespace Qor
