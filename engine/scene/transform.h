#pragma once
// Position, rotation and scale of a scene object, relative to its parent, and the hierarchy.
// World values are computed from the parent chain on request.

#include <string>
#include <vector>

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& Owner() const { return owner_; }
    Transform* Parent() const { return parent_; }
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Position of this transform among its parent's children (0 for a root).
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // First direct child whose object has the name, or nullptr.
    Transform* Find(const std::string& name) const;
    bool IsChildOf(const Transform& ancestor) const;

    // Re-parents (nullptr makes a root). With worldPositionStays the world pose is kept;
    // otherwise the local values are kept. A parent in another scene moves this object there.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees.x, degrees.y, degrees.z); }

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees.x, degrees.y, degrees.z)); }
    // Product of the scales down the chain (rotation ignored, as for 2D play).
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { SetPosition(Position() + delta); }
    void Rotate(Vector3 eulerDegrees);

private:
    friend class SceneObject;
    friend class World;
    void DetachChild(Transform* child);

    SceneObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
};

}  // namespace engine
