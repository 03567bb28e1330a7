/*
 * Keeps the parent and child links of the hierarchy and derives world values by walking up the
 * parent chain on each request. Nothing is cached, so a changed ancestor shows in the next read,
 * and each world setter converts its value into the parent's space before storing it.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The conjugate of a quaternion is its inverse only at unit length, hence the normalizing.
Quaternion Inverse(Quaternion q) {
    const Quaternion n = q.Normalized();
    return {-n.x, -n.y, -n.z, n.w};
}

Vector3 Divide(Vector3 a, Vector3 b) {
    // An axis with zero scale cannot be undone, so it yields 0 and not an infinity or NaN.
    auto safe = [](float v, float d) { return d == 0.0f ? 0.0f : v / d; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

}  // namespace

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // With three children, 9 becomes 2 and -1 becomes 0.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Already there: a list put in the order it has costs nothing, however long.
    if (siblings[static_cast<std::size_t>(index)] == this) return;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts positions after the removal: moving A to 2 in A, B, C, D gives B, C, A, D.
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // The count is one past the last index; the clamp in SetSiblingIndex brings it back.
    if (parent_) SetSiblingIndex(parent_->ChildCount());
}

Transform* Transform::Find(const std::string& name) const {
    for (Transform* child : children_) {
        if (child->owner_.Name() == name) return child;
    }
    return nullptr;
}

// A transform counts as a child of itself, which SetParent relies on to refuse itself as parent
// along with its descendants.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::DetachChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || (parent && parent->IsChildOf(*this))) return;
    const bool wasActive = owner_.ActiveInHierarchy();
    // World values are read before the links change, as afterwards they would be computed through
    // the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    if (parent_) parent_->DetachChild(this);
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        Scene* target = parent_->owner_.GetScene();
        if (target && target != owner_.GetScene()) World::Current().Scenes().MoveObjectToScene(owner_, *target);
    }
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of (4, 3, 5) under a parent scale of (2, 1, 0) is stored as (2, 3, 0).
        localScale_ = parent_ ? Divide(scale, parent_->LossyScale()) : scale;
    }
    // Reported last, so that life calls see the final links and pose.
    if (wasActive != owner_.ActiveInHierarchy()) World::Current().OnActiveChanged(owner_, wasActive);
}

Vector3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) { localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p; }

Quaternion Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    // Solves parent * local = q for local; the order matters because quaternion products do not
    // commute.
    localRotation_ = parent_ ? Inverse(parent_->Rotation()) * q : q;
}

Vector3 Transform::LossyScale() const {
    return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Position() + Rotation() * Vector3::Scale(LossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse order. Without rotation, at position 1 with scale 2, local
    // 3 maps to 7, and 7 maps back through 6 to 3.
    return Divide(Inverse(Rotation()) * (world - Position()), LossyScale());
}

void Transform::Rotate(Vector3 eulerDegrees) {
    localRotation_ = localRotation_ * Quaternion::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z);
}

}  // namespace engine
