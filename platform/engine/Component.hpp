#pragma once

#include <memory>
#include <string>

#include "engine/Object.hpp"

namespace engine {

class GameObject;
class Transform;

// A part of a game object. Components are created by GameObject::AddComponent and owned by their object.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    bool hasObject() const { return gameObject_ != nullptr; }
    Transform& transform() const;
    template <class T>
    T* GetComponent() const;

    // Copy used by Instantiate. The default refuses: a component that may sit in a template overrides it
    // (Cloneable<> below does this with the copy constructor).
    virtual std::unique_ptr<Component> Clone() const;

    // Whether this is a Behaviour, known without a dynamic_cast (the lifecycle walks ask it of every
    // component they pass).
    bool isBehaviour() const { return isBehaviour_; }

protected:
    Component() = default;
    // Copies carry no attachment; Instantiate attaches them to the copied object.
    Component(const Component& other) : Object(other), isBehaviour_(other.isBehaviour_) {}

private:
    friend class GameObject;
    friend class ObjectRegistry;
    friend class Behaviour;
    GameObject* gameObject_ = nullptr;
    bool isBehaviour_ = false;
};

// Gives Derived a Clone built from its copy constructor.
template <class Derived, class Base>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
