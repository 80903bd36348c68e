#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Transform.hpp"

namespace engine {

// An object of the scene: a name, an active flag, a Transform (always its first component) and components.
// Game objects are owned by the engine: create them with Create (or Instantiate) and end them with
// Object::Destroy / DestroyImmediate.
class GameObject final : public Object {
public:
    static GameObject* Create(std::string name = "New Game Object");
    // With a Transform subclass (for example a rect transform) as the object's transform.
    template <class TTransform>
    static GameObject* CreateWith(std::string name);

    // Copies `original` with its children and components (each component's Clone), names every copy like its
    // template, and places the copy under `parent` (at the root when null). The callbacks of the copy run after
    // the whole copy is built.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    // Copies the component's object and returns the copy's matching component.
    template <class T>
    static T* Instantiate(const T& original, Transform* parent = nullptr);

    Transform& transform() const { return *transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    bool keptAcrossScenes() const { return keptAcrossScenes_; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Adds a component constructed from `args`. When the object is active in the hierarchy, a behaviour's
    // Awake and OnEnable run before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its children depth first; inactive objects only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T& GetOrAddComponent();

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component joins or leaves the list, so a component may keep what it looked up on
    // its object until then.
    std::uint32_t componentsVersion() const { return componentsVersion_; }

    // The first live component of type T on any live game object (active ones only unless includeInactive).
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // The first active live game object with this name.
    static GameObject* Find(std::string_view name);
    // Every live game object, in creation order.
    static std::vector<GameObject*> All();

    ~GameObject() override;

private:
    friend class Object;
    friend class ObjectRegistry;
    friend class Transform;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    // Replaces the plain transform made by Create (before anything refers to it).
    void InstallTransform(std::unique_ptr<Transform> transform);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t componentsVersion_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keptAcrossScenes_ = false;
    bool destroyQueued_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
    std::size_t registrySlot_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    GameObject* object = Create(std::move(name));
    object->InstallTransform(std::make_unique<TTransform>());
    return object;
}

template <class T>
T* GameObject::Instantiate(const T& original, Transform* parent) {
    const Component& asComponent = original;
    const GameObject& source = asComponent.gameObject();
    std::size_t index = 0;
    for (; index < source.components_.size(); ++index)
        if (source.components_[index].get() == &asComponent) break;
    GameObject* copy = Instantiate(source, parent);
    return dynamic_cast<T*>(copy->components_.at(index).get());
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one Transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_)
        if (component->IsAlive())
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : components_)
        if (component->IsAlive())
            if (auto* match = dynamic_cast<T*>(component.get())) result.push_back(match);
    return result;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_->children())
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    if (!includeInactive && !activeInHierarchy_) return result;
    for (T* own : GetComponents<T>()) result.push_back(own);
    for (Transform* child : transform_->children())
        for (T* found : child->gameObject().GetComponentsInChildren<T>(includeInactive)) result.push_back(found);
    return result;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T& GameObject::GetOrAddComponent() {
    if (T* existing = GetComponent<T>()) return *existing;
    return AddComponent<T>();
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (GameObject* object : All()) {
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if constexpr (std::is_same_v<T, GameObject>)
            return object;
        else if (T* found = object->GetComponent<T>())
            return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> result;
    for (GameObject* object : All()) {
        if (!includeInactive && !object->activeInHierarchy()) continue;
        for (T* found : object->GetComponents<T>()) result.push_back(found);
    }
    return result;
}

}  // namespace engine
