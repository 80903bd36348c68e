/*
 * Builds, copies and looks up scene objects, with ObjectRegistry owning them and their trees
 * hanging off Transform links. Create and Instantiate both end in the registry's Adopt; components
 * then arrive through Attach, which reports behaviours to the registry. The transform sits in slot
 * 0 of the component list and is also cached in transform_, so code that replaces it must change
 * both. Changes to the component list bump componentsVersion_, which tells components to drop
 * cached lookups.
 */
#include "engine/GameObject.hpp"

#include <functional>

#include "engine/ObjectRegistry.hpp"

namespace engine {

// Only wires up the object itself; the registry learns of it later, through Adopt.
GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

// The constructor is private, so make_unique cannot reach it and the object is created with new.
GameObject* GameObject::Create(std::string name) {
    return ObjectRegistry::Instance().Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))), true);
}

// Moves the parent, children and local pose to the new transform, then redirects each pointer that
// named the old one: the children's parent_, the sibling or root list, and transform_.
void GameObject::InstallTransform(std::unique_ptr<Transform> transform) {
    Transform& old = *transform_;
    transform->gameObject_ = this;
    transform->parent_ = old.parent_;
    transform->children_ = std::move(old.children_);
    transform->localPosition_ = old.localPosition_;
    transform->localRotation_ = old.localRotation_;
    transform->localScale_ = old.localScale_;
    for (Transform* child : transform->children_) child->parent_ = transform.get();
    auto& siblings = old.parent_ ? old.parent_->children_ : ObjectRegistry::Instance().roots();
    // Overwriting the entry in place keeps the object's position among its siblings.
    for (auto& sibling : siblings)
        if (sibling == &old) sibling = transform.get();
    transform_ = transform.get();
    // Destroys the old transform, so it must follow every use of `old`.
    components_[0] = std::move(transform);
    ++componentsVersion_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    if (!IsAlive()) throw std::logic_error("AddComponent on a destroyed game object: " + name());
    component->gameObject_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    // Runs last because the registry may call into the behaviour, which should find its object,
    // the list and the version already up to date.
    if (auto* behaviour = Behaviour::Of(&added)) ObjectRegistry::Instance().OnAttached(*behaviour);
}

// On a destroyed object only the flag changes; the registry is not asked to refresh the hierarchy.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (IsAlive()) ObjectRegistry::Instance().RefreshActive(*this);
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent) {
    if (!original.IsAlive()) throw std::invalid_argument("Instantiate: the template is destroyed");
    // Build the whole copy first, without callbacks; a failing Clone frees what was built.
    std::vector<std::unique_ptr<GameObject>> built;
    // Recurses depth first and stores each copy before its children, so `built` holds parents
    // ahead of their descendants. Destroyed components and children are left out.
    std::function<GameObject*(const GameObject&)> copyTree = [&](const GameObject& source) -> GameObject* {
        auto copy = std::unique_ptr<GameObject>(new GameObject(source.name()));
        GameObject* raw = copy.get();
        built.push_back(std::move(copy));
        raw->activeSelf_ = source.activeSelf_;
        raw->layer_ = source.layer_;
        raw->tag_ = source.tag_;
        auto transformCopy = source.transform_->Clone();
        auto* asTransform = dynamic_cast<Transform*>(transformCopy.get());
        if (!asTransform) throw std::logic_error("Instantiate: a transform's Clone did not give a transform");
        // Ownership is released only after the cast succeeded; until then transformCopy still
        // frees the clone if the check throws.
        transformCopy.release();
        // Frees the transform made by the constructor, so slot 0 can take the clone.
        raw->components_.clear();
        raw->transform_ = nullptr;
        asTransform->gameObject_ = raw;
        raw->transform_ = asTransform;
        raw->components_.push_back(std::unique_ptr<Component>(asTransform));
        for (std::size_t i = 1; i < source.components_.size(); ++i) {
            const Component& component = *source.components_[i];
            if (!component.IsAlive()) continue;
            auto clone = component.Clone();
            clone->gameObject_ = raw;
            raw->components_.push_back(std::move(clone));
        }
        ++raw->componentsVersion_;
        for (Transform* child : source.transform_->children_) {
            if (!child->gameObject().IsAlive()) continue;
            GameObject* childCopy = copyTree(child->gameObject());
            childCopy->transform_->parent_ = raw->transform_;
            raw->transform_->children_.push_back(childCopy->transform_);
        }
        return raw;
    };
    GameObject* root = copyTree(original);

    // The scene is first touched here, so an exception while copying leaves the parent and root
    // lists as they were.
    auto& registry = ObjectRegistry::Instance();
    root->transform_->parent_ = parent;
    if (parent)
        parent->children_.push_back(root->transform_);
    else
        registry.roots().push_back(root->transform_);
    for (auto& object : built) {
        GameObject* raw = object.get();
        // Relies on parents coming first: with an inactive root and an active child, the root gets
        // false, then the child gets true && false, which is false.
        raw->activeInHierarchy_ = raw->activeSelf_ && (!raw->transform_->parent_ ||
                                                       raw->transform_->parent_->gameObject().activeInHierarchy_);
        registry.Adopt(std::move(object), false);
    }
    // Now the callbacks, over the finished copy (pre-order, as built).
    std::vector<ObjectRef<GameObject>> order;
    order.reserve(built.size());
    std::function<void(GameObject&)> collect = [&](GameObject& object) {
        order.emplace_back(&object);
        for (Transform* child : object.transform_->children_) collect(child->gameObject());
    };
    collect(*root);
    // An earlier callback may have destroyed a later object, so each reference is resolved just
    // before use and skipped when null.
    for (auto& ref : order) {
        GameObject* object = ref.get();
        if (!object) continue;
        // An index stays usable if a callback adds a component and the vector reallocates; an
        // iterator would not.
        for (std::size_t i = 0; i < object->components_.size(); ++i)
            if (auto* behaviour = Behaviour::Of(object->components_[i].get())) registry.OnAttached(*behaviour);
    }
    return root;
}

// Scans the registry linearly, skipping empty slots, and returns null when nothing matches.
GameObject* GameObject::Find(std::string_view name) {
    for (const auto& object : ObjectRegistry::Instance().objects())
        if (object && object->IsAlive() && object->activeInHierarchy_ && object->name() == name) return object.get();
    return nullptr;
}

// Returns a separate list, so callers can create objects while walking it.
std::vector<GameObject*> GameObject::All() {
    std::vector<GameObject*> result;
    for (const auto& object : ObjectRegistry::Instance().objects())
        if (object && object->IsAlive()) result.push_back(object.get());
    return result;
}

}  // namespace engine
