#pragma once
// A circle trigger that pulls (positive Force) or pushes (negative) the bodies of the allowed
// tags inside it, every physics step while a game runs. NonLinear: the force is
// d x Force^2 x sign(Force) / |d|^2 (falling off with the distance); otherwise d clamped to
// length Force. Bodies at the very centre (|d|^2 below FLT_EPSILON) or beyond the radius (as set
// on the collider, unscaled) get nothing; the drags take their share of the velocities of the
// bodies acted on. The tracked colliders are forgotten at game over and when the component is
// disabled; a body still inside is tracked again when the trigger next reports it staying.
//
// The object needs a CircleCollider2D; one is added (as a trigger) when it has none.

#include <memory>
#include <string>
#include <vector>

#include "QV.Core/Views/qv_view.h"
#include "engine/physics/contact_2d.h"
#include "engine/scene/object.h"
#include "game/scripts/Game/game_interfaces.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
}  // namespace engine

namespace MX::Scripts::Forces {

class PointForceComponent : public QV::Core::QVView, public engine::ContactListener2D {
public:
    // The smallest squared distance acted on (FLT_EPSILON).
    static constexpr float kFltEpsilon = 1.1920929e-7f;

    bool NonLinear = true;
    float Force = 0.0f;
    float LinearDrag = 0.0f;
    float AngularDrag = 0.0f;
    std::vector<std::string> allowedTags;

    void Inject(engine::Injector& in) override;
    void OnTriggerEnter2D(const engine::Contact2D& contact) override { Track(contact); }
    void OnTriggerStay2D(const engine::Contact2D& contact) override { Track(contact); }
    void OnTriggerExit2D(const engine::Contact2D& contact) override;
    std::size_t TrackedCount() const { return objects.size(); }

protected:
    void PreInit() override;
    void Init() override;
    void OnFixedUpdate() override;
    void OnDisable() override;

private:
    bool Allowed(const std::string& tag) const;
    void Track(const engine::Contact2D& contact);

    std::shared_ptr<Game::IGameListener> gameListener;
    std::shared_ptr<Game::IGameData> gameData;
    std::vector<engine::Ref<engine::Collider2D>> objects;
    engine::CircleCollider2D* circle = nullptr;
};

}  // namespace MX::Scripts::Forces
