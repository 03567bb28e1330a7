/*
 * Polls the engine's input each tick and turns it into a finger position and events. The back key
 * is handled first, then a menu check decides whether the pointer is read at all, and the platform
 * picks the mouse or the touch reader. Both readers update the position before raising an event,
 * so a listener can ask where it happened.
 */
#include "game/scripts/Input/input_controller.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/native/native_screen.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/scripts/Constants/tags.h"

namespace MX::Scripts::Input {

InputController::InputController(std::shared_ptr<QV::Modules::UI::IUIData> uiData,
                                 std::shared_ptr<Data::GameSettingsData> gameSettings)
    : uiData_(std::move(uiData)), gameSettings_(std::move(gameSettings)) {}

void InputController::Tick() {
    // A service's screen over the game answers the back key itself.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && !engine::native::NativeScreen::AnyOpen()) onBack_.Emit();
    if (!GameMenuIsTheOnlyMenu()) return;
    // The editor takes the mouse path even if it reports a mobile platform.
    if (engine::Application::IsEditor() || !engine::Application::IsMobilePlatform()) {
        ReadDesktopInput();
    } else {
        ReadTouchInput();
    }
}

bool InputController::GameMenuIsTheOnlyMenu() const {
    return uiData_->CurrentMenu() == gameSettings_->GameMenu && uiData_->ShownMenusCount() == 1;
}

void InputController::ReadDesktopInput() {
    // Follows the mouse with or without a button held, whereas the touch reader moves the position
    // only while a touch exists.
    fingerPosition_ = ScreenToWorld(engine::Input::MousePosition());
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) onTouchUp_.Emit();
    for (const engine::Touch& touch : engine::Input::Touches()) {
        // The mouse press arrives as a touch with its own id; touches with other ids are ignored
        // here.
        if (touch.fingerId == engine::kMouseTouchId && touch.phase == engine::TouchPhase::Began) {
            onTouchDown_.Emit(PlayerIsAt(fingerPosition_));
        }
    }
}

void InputController::ReadTouchInput() {
    // Without a touch the last position stands, and index 0 below would have nothing to read.
    if (engine::Input::TouchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    fingerPosition_ = ScreenToWorld(touch.position);
    if (touch.phase == engine::TouchPhase::Began) {
        onTouchDown_.Emit(PlayerIsAt(fingerPosition_));
    } else if (touch.phase == engine::TouchPhase::Ended) {
        onTouchUp_.Emit();
    }
}

engine::Vector2 InputController::ScreenToWorld(engine::Vector2 screen) {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).XY() : screen;
}

bool InputController::PlayerIsAt(engine::Vector2 world) {
    // Looks through every collider at the point, so an object overlapping the player does not hide
    // it.
    for (const engine::Collider2D* collider : engine::PhysicsWorld::Current().OverlapPointAll(world)) {
        if (collider->GetSceneObject().CompareTag(Constants::Tags::Player)) return true;
    }
    return false;
}

}  // namespace MX::Scripts::Input
