#include "engine/input/game_controllers.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace engine {
namespace {

// A stick at rest rarely reads exactly 0.
constexpr float kDeadZone = 0.2f;

std::optional<ControllerButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return ControllerButton::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return ControllerButton::PadDown;
        case SDL_CONTROLLER_BUTTON_A: return ControllerButton::A;
        case SDL_CONTROLLER_BUTTON_B: return ControllerButton::B;
        default: return std::nullopt;
    }
}

KeyCode KeyOf(ControllerButton button) {
    switch (button) {
        case ControllerButton::PadUp: return KeyCode::Up;
        case ControllerButton::PadDown: return KeyCode::Down;
        case ControllerButton::A: return KeyCode::Enter;
        case ControllerButton::B: return KeyCode::Escape;
    }
    return KeyCode::Enter;
}

}  // namespace

GameControllers::GameControllers() {
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) Log::Warning(std::string("Game controllers could not start: ") + SDL_GetError());
}

GameControllers::~GameControllers() {
    for (SDL_GameController* controller : open_) SDL_GameControllerClose(controller);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GameControllers::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); return true;
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) ReportLeftStickY(event.caxis.value);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = ButtonOf(event.cbutton.button))
                ReportButton(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        default: return false;
    }
}

void GameControllers::ReportLeftStickY(int reading) {
    // The stick reads down as positive.
    const float up = -static_cast<float>(reading) / 32767.0f;
    Input::ReportControllerAxis(std::abs(up) < kDeadZone ? 0.0f : up);
}

void GameControllers::ReportButton(ControllerButton button, bool down) { Input::ReportKey(KeyOf(button), down); }

void GameControllers::Open(int deviceIndex) {
    if (!started_) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("A game controller could not be opened: ") + SDL_GetError());
        return;
    }
    if (std::find(open_.begin(), open_.end(), controller) == open_.end()) open_.push_back(controller);
}

void GameControllers::Close(int instanceId) {
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(instanceId);
    const auto it = std::find(open_.begin(), open_.end(), controller);
    if (!controller || it == open_.end()) return;
    SDL_GameControllerClose(controller);
    open_.erase(it);
    // Nothing held on a controller that is gone stays held.
    Input::ReportControllerAxis(0.0f);
    for (const ControllerButton button :
         {ControllerButton::PadUp, ControllerButton::PadDown, ControllerButton::A, ControllerButton::B}) {
        ReportButton(button, false);
    }
}

}  // namespace engine
