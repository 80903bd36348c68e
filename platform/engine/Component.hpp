#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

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

    // The engine classes the per-frame walks look for among an object's components (and transforms): each sets
    // its bit when constructed, and its derived classes inherit it, so a set bit means exactly what a
    // successful dynamic_cast to that class would, without its cost.
    enum class Kind : std::uint8_t {
        RectTransform = 1,
        Canvas = 2,
        CanvasGroup = 4,
        Graphic = 8,
        LayoutGroup = 16,
        LayoutElement = 32,
    };
    bool is(Kind kind) const { return (kinds_ & static_cast<std::uint8_t>(kind)) != 0; }
    // The component as a T (one of the classes above, whose bit is T::kKind), or null: dynamic_cast<T*>.
    template <class T, class C>
    static auto As(C* component) -> std::conditional_t<std::is_const_v<C>, const T*, T*> {
        using Result = std::conditional_t<std::is_const_v<C>, const T*, T*>;
        return component != nullptr && component->is(T::kKind) ? static_cast<Result>(component) : nullptr;
    }

protected:
    Component() = default;
    // Copies carry no attachment; Instantiate attaches them to the copied object.
    Component(const Component& other) : Object(other), isBehaviour_(other.isBehaviour_), kinds_(other.kinds_) {}
    void MarkKind(Kind kind) { kinds_ |= static_cast<std::uint8_t>(kind); }

private:
    friend class GameObject;
    friend class ObjectRegistry;
    friend class Behaviour;
    GameObject* gameObject_ = nullptr;
    bool isBehaviour_ = false;
    std::uint8_t kinds_ = 0;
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
