#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "engine/core/process_state.h"

namespace engine {
namespace {

constexpr std::size_t kKeyCount = 5;

struct TouchReport {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
    float pressure;
    bool afterKey = false;  // a press that came after a key changed, since the last frame
};

struct InputState {
    std::array<bool, kKeyCount> held{};
    std::array<bool, kKeyCount> pressedSinceFrame{};  // reported since the last BeginFrame
    std::array<bool, kKeyCount> downThisFrame{};
    std::array<bool, kKeyCount> releasedSinceFrame{};
    std::array<bool, kKeyCount> upThisFrame{};
    bool keyChangedSinceFrame = false;
    std::vector<Touch> touches;
    std::vector<TouchReport> pendingTouches;  // reported, not yet shown in a frame
    Vector2 mousePosition;
    bool mousePresent = false;
    float wheelSinceFrame = 0.0f;
    float wheelThisFrame = 0.0f;
    float controllerAxis = 0.0f;
};

InputState& State() {
    static InputState state;
    return state;
}

const ProcessState kInputState{[] { Input::Reset(); }};

std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

Touch* FindTouch(std::vector<Touch>& touches, int fingerId) {
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}

bool IsFinished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// Applies one report to this frame's touches; false when it must wait for the next frame.
bool Apply(std::vector<Touch>& touches, const TouchReport& report) {
    Touch* touch = FindTouch(touches, report.fingerId);
    switch (report.phase) {
        case TouchPhase::Began:
            if (touch) return true;  // already down: a repeated press is dropped
            touches.push_back({report.fingerId, TouchPhase::Began, report.position, {}, report.pressure});
            return true;
        case TouchPhase::Moved:
            if (!touch || IsFinished(touch->phase)) return true;
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            touch->deltaPosition += report.position - touch->position;
            touch->position = report.position;
            touch->pressure = report.pressure;
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!touch) return true;
            if (touch->phase == TouchPhase::Began) return false;  // let the press show for one frame first
            touch->deltaPosition += report.position - touch->position;
            touch->position = report.position;
            touch->phase = report.phase;
            return true;
        case TouchPhase::Stationary: return true;
    }
    return true;
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return State().downThisFrame[Index(key)]; }
bool Input::GetKey(KeyCode key) { return State().held[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return State().upThisFrame[Index(key)]; }

const std::vector<Touch>& Input::Touches() { return State().touches; }

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    return index >= 0 && index < static_cast<int>(touches.size()) ? touches[static_cast<std::size_t>(index)] : Touch{};
}

Vector2 Input::MousePosition() { return State().mousePosition; }
bool Input::MousePresent() { return State().mousePresent; }
float Input::MouseWheel() { return State().wheelThisFrame; }

float Input::VerticalAxis() {
    const InputState& state = State();
    const float keys = (state.held[Index(KeyCode::Up)] ? 1.0f : 0.0f) - (state.held[Index(KeyCode::Down)] ? 1.0f : 0.0f);
    return keys != 0.0f ? keys : state.controllerAxis;
}

void Input::ReportKey(KeyCode key, bool down) {
    InputState& state = State();
    if (down && !state.held[Index(key)]) state.pressedSinceFrame[Index(key)] = true;
    if (!down && state.held[Index(key)]) state.releasedSinceFrame[Index(key)] = true;
    if (down != state.held[Index(key)]) state.keyChangedSinceFrame = true;
    state.held[Index(key)] = down;
}

void Input::ReportTouch(int fingerId, TouchPhase phase, Vector2 position, float pressure) {
    InputState& state = State();
    state.pendingTouches.push_back(
        {fingerId, phase, position, pressure, phase == TouchPhase::Began && state.keyChangedSinceFrame});
}

void Input::ReportMousePosition(Vector2 position) {
    State().mousePosition = position;
    State().mousePresent = true;
}

void Input::ReportMouseWheel(float notches) { State().wheelSinceFrame += notches; }

void Input::ReportControllerAxis(float vertical) {
    State().controllerAxis = std::isfinite(vertical) ? std::clamp(vertical, -1.0f, 1.0f) : 0.0f;
}

void Input::BeginFrame() {
    InputState& state = State();
    state.wheelThisFrame = state.wheelSinceFrame;
    state.wheelSinceFrame = 0.0f;
    state.downThisFrame = state.pressedSinceFrame;
    state.pressedSinceFrame = {};
    state.upThisFrame = state.releasedSinceFrame;
    state.releasedSinceFrame = {};
    state.keyChangedSinceFrame = false;

    std::erase_if(state.touches, [](const Touch& t) { return IsFinished(t.phase); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    // Reports are taken in order; once one touch has to wait, its later reports wait too.
    std::vector<TouchReport> waiting;
    std::set<int> blocked;
    for (const TouchReport& report : state.pendingTouches) {
        if (report.afterKey) {
            // The key acts in this frame (a back key closing a menu); the press lands on what is there after it.
            TouchReport later = report;
            later.afterKey = false;
            blocked.insert(report.fingerId);
            waiting.push_back(later);
            continue;
        }
        if (blocked.count(report.fingerId) || !Apply(state.touches, report)) {
            blocked.insert(report.fingerId);
            waiting.push_back(report);
        } else if (report.phase == TouchPhase::Began || IsFinished(report.phase)) {
            blocked.insert(report.fingerId);
        }
    }
    state.pendingTouches = std::move(waiting);
}

void Input::Reset() { State() = InputState{}; }

}  // namespace engine
