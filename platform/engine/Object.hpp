#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

// Base of every engine object (game objects and their components): a name, an instance id and a liveness
// token. An object is alive from its creation until it is destroyed; its memory is freed only after the
// frame's systems, tweens and event dispatch have run, so a pointer held by a listener stays valid for the
// rest of the frame (but the object reads as destroyed).
class Object {
public:
    struct Life {
        bool alive = true;
    };

    virtual ~Object();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::uint64_t GetInstanceID() const { return id_; }
    bool IsAlive() const { return alive_; }
    const std::shared_ptr<const Life>& life() const { return lifeConst_; }

    // Destroys the object at the end of the current frame (a component alone, or a game object with its
    // children). Destroying a destroyed object or null does nothing.
    static void Destroy(Object* object);
    // Runs the destroy callbacks at once; the memory is still freed after the frame.
    static void DestroyImmediate(Object* object);
    // Keeps a root game object (or a component's object) alive when scenes are unloaded.
    static void DontDestroyOnLoad(Object* object);

protected:
    explicit Object(std::string name = {});
    // A copy is a new object: new id and liveness, same name.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;

    void MarkDead() {
        alive_ = false;
        life_->alive = false;
    }

private:
    friend class ObjectRegistry;

    std::string name_;
    std::uint64_t id_;
    std::shared_ptr<Life> life_;
    std::shared_ptr<const Life> lifeConst_;
    // The object's own copy of life_->alive, read without following the pointer.
    bool alive_ = true;
};

// A weak handle to an engine object: get() is null once the object is destroyed (also after it was freed).
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}  // NOLINT: implicit like a pointer
    ObjectRef(T* object)          // NOLINT: implicit like a pointer
        : object_(object), life_(object ? object->life() : nullptr) {}

    T* get() const { return life_ && life_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return get() == other.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() {
        object_ = nullptr;
        life_.reset();
    }

private:
    T* object_ = nullptr;
    std::shared_ptr<const Object::Life> life_;
};

}  // namespace engine
