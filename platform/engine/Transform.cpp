/*
 * Keeps the parent/child tree consistent and converts between local and world space. Only local
 * values are stored; world values are worked out on each call by walking up the parents, so a
 * moved parent needs no update of its children. A transform sits in exactly one ordered list, its
 * parent's children or the registry's roots, and the sibling methods edit that list.
 */
#include "engine/Transform.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/GameObject.hpp"
#include "engine/ObjectRegistry.hpp"

namespace engine {
namespace {

// An axis with zero scale cannot be undone; it gives 0 instead of infinity or NaN.
float safeDivide(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

// The list is chosen by the current parent, so the same call gives another list once parent_ has
// changed. The cast is needed because children() is read-only.
std::vector<Transform*>& siblingsOf(Transform& t) {
    return t.parent() ? const_cast<std::vector<Transform*>&>(t.parent()->children())
                      : ObjectRegistry::Instance().roots();
}

}  // namespace

// Copies the local values only; the copy starts without parent or children, since it is in
// nobody's list yet.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

// The copy constructor is protected, which rules out std::make_unique.
std::unique_ptr<Component> Transform::Clone() const { return std::unique_ptr<Component>(new Transform(*this)); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf is true for the transform itself, so this refuses self-parenting as well as a
    // cycle, which would make the walks up the tree endless.
    if (parent && parent->IsChildOf(*this))
        throw std::invalid_argument("Transform::SetParent: a transform cannot become its own descendant");
    // World values depend on the old parent and must be read before parent_ changes.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    // Leave the old list first, then switch parent_, then join the new list at its end: siblingsOf
    // follows parent_.
    auto& oldSiblings = siblingsOf(*this);
    std::erase(oldSiblings, this);
    parent_ = parent;
    siblingsOf(*this).push_back(this);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5.
        Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
        localScale_ = {safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                       safeDivide(worldScale.z, parentScale.z)};
    }
    if (hasObject()) ObjectRegistry::Instance().RefreshActive(gameObject());
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform::GetChild: index outside the children");
    return children_[static_cast<std::size_t>(index)];
}

// Each step takes the first child with the name and does not go back to try another: with two
// children "a", of which only the second has a "b", "a/b" gives null. A trailing slash is ignored,
// and an empty path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->hasObject() && child->gameObject().name() == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    auto& siblings = siblingsOf(const_cast<Transform&>(*this));
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

// The index counts positions after the removal: in [A, B, C], moving A to 1 gives [B, A, C].
// Clamping to the shortened size still allows the end.
void Transform::SetSiblingIndex(int index) {
    auto& siblings = siblingsOf(*this);
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    siblings.erase(it);
    std::size_t target = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(target), this);
}

// The size is one past the last index; SetSiblingIndex clamps it.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblingsOf(*this).size())); }

// Scale, then rotate, then move, then the same in the parent. Unrotated at (1, 0, 0) with scale 2,
// the point (1, 0, 0) becomes (3, 0, 0).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in the opposite order, from the root down to this transform.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 unrotated = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    return {safeDivide(unrotated.x, localScale_.x), safeDivide(unrotated.y, localScale_.y),
            safeDivide(unrotated.z, localScale_.z)};
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Multiplies the scales axis by axis and ignores rotations between the levels.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vector3 world) { localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world; }

void Transform::SetRotation(Quaternion world) {
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world;
}

}  // namespace engine
