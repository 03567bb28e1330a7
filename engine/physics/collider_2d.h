#pragma once
// 2D colliders: a circle or a box on a scene object, solid or trigger. A collider attaches to
// the nearest enabled Rigidbody2D on its object or above it; without one it is static and
// follows its object's transform (so walls under a moving camera move with it). Shapes follow
// the transform's scale: a box is `size` times the lossy scale, a circle's radius is times the
// larger of |scale.x| and |scale.y|; both are turned with the object. Changes of shape, scale,
// layer or material take effect at the next step or query, keeping contacts that still touch;
// switching the trigger flag ends the contacts of the old kind and begins those of the new.
// Disabling a collider ends its contacts (exit calls follow).

#include <cstdint>

#include "engine/core/vector.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;  // restitution; bounces at any speed keep it (no threshold)
};

class Collider2D : public Component {
public:
    enum class Shape { Circle, Box };
    ~Collider2D() override;

    Shape GetShape() const { return shape_; }

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    const PhysicsMaterial2D& Material() const { return material_; }
    void SetMaterial(PhysicsMaterial2D material);
    // In the collider's local axes, scaled with the object.
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset);

    // The collider's own layer when one was set, else its object's layer.
    int Layer() const;
    void SetLayer(int layer);
    void ClearLayer();

    // The body it is attached to, or nullptr when static.
    Rigidbody2D* AttachedRigidbody() const;
    // Whether the world point is inside the shape as it was at the last step or query.
    bool OverlapPoint(Vector2 point) const;

    // Internal to the physics layer.
    b2Fixture* Fixture() const { return fixture_; }
    // What the fixture was last built from, in its body's frame.
    struct Built {
        Vector2 center;
        float angle = 0.0f;  // radians
        Vector2 extents;     // the radius in x for circles, half sizes for boxes
    };
    // Counts enables, so that contact calls collected before a disable are known as stale.
    std::uint64_t EnableCount() const { return enableCount_; }

protected:
    explicit Collider2D(Shape shape) : shape_(shape) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    Shape shape_;
    bool isTrigger_ = false;
    PhysicsMaterial2D material_;
    Vector2 offset_;
    int ownLayer_ = -1;
    bool badLayerReported_ = false;
    std::uint64_t enableCount_ = 0;
    PhysicsWorld* physics_ = nullptr;  // while registered
    b2Fixture* fixture_ = nullptr;
    Built built_;
    // The static body of a collider without a Rigidbody2D, and the pose it was last put at.
    b2Body* ownBody_ = nullptr;
    Vector3 syncedPosition_;
    float syncedAngle_ = 0.0f;  // degrees
};

class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() : Collider2D(Shape::Circle) {}
    // Unscaled, as set.
    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    float radius_ = 0.5f;
};

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() : Collider2D(Shape::Box) {}
    // Unscaled, as set.
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);

private:
    Vector2 size_ = Vector2::One();
};

}  // namespace engine
