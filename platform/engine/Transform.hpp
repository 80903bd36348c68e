#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

// Position, rotation and scale of a game object relative to its parent, and the parent/child hierarchy.
// Children keep their order (the sibling index); roots are ordered in the scene.
class Transform : public Component {
public:
    Transform() = default;

    Transform* parent() const { return parent_; }
    // Reparents (null = scene root). With worldPositionStays the world position, rotation and scale are kept;
    // otherwise the local values are. A transform cannot become a child of itself or of its descendants
    // (std::invalid_argument). The object's active state in the hierarchy follows its new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    bool IsChildOf(const Transform& other) const;  // true for itself too

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // std::out_of_range when outside [0, childCount)
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names "a/b/c"; null when none.
    Transform* Find(std::string_view path) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalPosition(Vector3 value) { localPosition_ = value; }
    void SetLocalRotation(Quaternion value) { localRotation_ = value; }
    void SetLocalScale(Vector3 value) { localScale_ = value; }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetPosition(Vector3 world);
    void SetRotation(Quaternion world);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

    std::unique_ptr<Component> Clone() const override;

protected:
    Transform(const Transform& other);

private:
    friend class GameObject;
    friend class ObjectRegistry;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
