#include "engine/input/input.h"

#include <array>

namespace engine {
namespace {

constexpr std::size_t kKeyCount = 1;

struct KeyState {
    std::array<bool, kKeyCount> held{};
    std::array<bool, kKeyCount> pressedSinceFrame{};  // reported since the last BeginFrame
    std::array<bool, kKeyCount> downThisFrame{};
};

KeyState& State() {
    static KeyState state;
    return state;
}

std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return State().downThisFrame[Index(key)]; }
bool Input::GetKey(KeyCode key) { return State().held[Index(key)]; }

void Input::ReportKey(KeyCode key, bool down) {
    KeyState& state = State();
    if (down && !state.held[Index(key)]) state.pressedSinceFrame[Index(key)] = true;
    state.held[Index(key)] = down;
}

void Input::BeginFrame() {
    KeyState& state = State();
    state.downThisFrame = state.pressedSinceFrame;
    state.pressedSinceFrame = {};
}

void Input::Reset() { State() = KeyState{}; }

}  // namespace engine
