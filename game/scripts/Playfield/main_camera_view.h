#pragma once
// On the main camera: four walls just outside the screen's edges, against which the enemy
// bounces and rockets break. Each is a unit box collider tagged "Wall", a child of the camera's
// object (so the camera's shake moves them), scaled to colliderDepth thick and as long as the
// screen edge; their inner faces lie exactly on the edges and the corners stay open. Each wall
// shakes the camera when hit (ScreenShakerNotifier).

#include <memory>

#include "QV.Core/Views/qv_view.h"
#include "engine/core/vector.h"
#include "engine/physics/collider_2d.h"

namespace engine {
class Transform;
}
namespace MX::Scripts::Player {
class IPlayerData;
}

namespace MX::Scripts::Playfield {

class MainCameraView : public QV::Core::QVView {
public:
    float colliderDepth = 4.0f;
    engine::PhysicsMaterial2D physicsMaterial2D{0.0f, 1.0f};

    void Inject(engine::Injector& in) override;
    // Half the visible width and height, in world units.
    engine::Vector2 ScreenSize() const { return screenSize; }

protected:
    void Init() override;

private:
    engine::Transform* CreateWall(const char* name);

    std::shared_ptr<Player::IPlayerData> PlayerData;
    engine::Vector2 screenSize;
    engine::Vector2 cameraPos;
    engine::Transform* topCollider = nullptr;
    engine::Transform* bottomCollider = nullptr;
    engine::Transform* leftCollider = nullptr;
    engine::Transform* rightCollider = nullptr;
};

}  // namespace MX::Scripts::Playfield
