#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace corvane {

class Contexts;
class GameEntity;

// What the game knows of a view: an engine object linked to one Game entity.
class IView {
public:
    virtual ~IView() = default;

    // The view object's name.
    virtual const std::string& name() const = 0;
    virtual void name(std::string value) = 0;
    // The view's engine object.
    virtual engine::GameObject& gameObject() const = 0;
    virtual void Link(Contexts& contexts, GameEntity& entity) = 0;
    virtual void Unlink() = 0;
};

}  // namespace corvane
