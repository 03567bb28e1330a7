/*
 * Init builds four wall objects, measures the visible area through the camera and places the walls
 * around it. The measuring happens once, so ScreenSize() and the wall placement keep the values
 * found at that moment. The walls are created before the camera is looked up, and each is sized
 * and placed only after CreateWall has made it a child of this object.
 */
#include "game/scripts/Playfield/main_camera_view.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/scripts/Constants/tags.h"
#include "game/scripts/Forces/screen_shaker.h"
#include "game/scripts/Player/player_controller.h"

namespace MX::Scripts::Playfield {

void MainCameraView::Inject(engine::Injector& in) {
    in.Member(PlayerData);
    QVView::Inject(in);
}

engine::Transform* MainCameraView::CreateWall(const char* name) {
    engine::SceneObject& wall = engine::World::Current().CreateObject(name);
    auto* box = wall.AddComponent<engine::BoxCollider2D>();
    wall.SetTag(Constants::Tags::Wall);
    wall.GetTransform().SetParent(&GetTransform(), false);
    box->SetMaterial(physicsMaterial2D);
    wall.AddComponent<Forces::ScreenShakerNotifier>();
    return &wall.GetTransform();
}

void MainCameraView::Init() {
    topCollider = CreateWall("TopCollider");
    bottomCollider = CreateWall("BottomCollider");
    rightCollider = CreateWall("RightCollider");
    leftCollider = CreateWall("LeftCollider");

    const engine::Camera* camera = engine::Camera::Main();
    // With no main camera, one on this object serves. With neither, the walls exist but stay
    // unplaced, and ScreenSize() keeps its initial value.
    if (!camera) camera = GetSceneObject().GetComponent<engine::Camera>();
    if (!camera) return;
    cameraPos = camera->GetTransform().Position().XY();
    const engine::Vector3 origin = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    // The distance between two screen corners is the full extent, so a view 10 units wide gives 5
    // here.
    screenSize.x = engine::Vector3::Distance(origin, camera->ScreenToWorldPoint({width, 0.0f, 0.0f})) * 0.5f;
    screenSize.y = engine::Vector3::Distance(origin, camera->ScreenToWorldPoint({0.0f, height, 0.0f})) * 0.5f;

    const float d = colliderDepth, w = screenSize.x, h = screenSize.y, cx = cameraPos.x, cy = cameraPos.y;
    rightCollider->SetLocalScale({d, 2 * h, 0.0f});
    // Half the depth is added because a box is placed by its centre: with cx 0, w 5 and d 4 the
    // centre is at 7 and the wall spans 5 to 9.
    rightCollider->SetPosition({cx + w + d / 2, cy, 0.0f});
    leftCollider->SetLocalScale({d, 2 * h, 0.0f});
    leftCollider->SetPosition({cx - w - d / 2, cy, 0.0f});
    topCollider->SetLocalScale({2 * w, d, 0.0f});
    topCollider->SetPosition({cx, cy + h + d / 2, 0.0f});
    bottomCollider->SetLocalScale({2 * w, d, 0.0f});
    bottomCollider->SetPosition({cx, cy - h - d / 2, 0.0f});
}

}  // namespace MX::Scripts::Playfield
