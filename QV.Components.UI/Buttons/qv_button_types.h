#pragma once
// The button's enumerations and value records.

#include <string>

#include "QV.Components.UI/Events/designer_event.h"
#include "QV.Core/Actions/qv_module_event.h"
#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace QV::Components::UI {

enum class QVButtonTransitions { None = 0, ColorTint = 1, SpriteSwap = 2, EngineAnimation = 3, TweenAnimation = 4 };

enum class QVButtonEventFireTypes {
    None = 0,
    OnButtonEnter = 1,
    OnButtonDown = 2,
    OnButtonUp = 3,
    OnButtonExit = 4,
    OnButtonClick = 5,
    OnTransitionFinish = 6,
};

enum class QVEventTypes { None = 0, Engine = 1, QuvaneFramework = 2, Both = 3 };

enum class QVButtonTweenAnimationTypes {
    Move = 0,
    Scale = 1,
    Rotate = 2,
    Fade = 3,
    Color = 4,
    ShakePosition = 5,
    ShakeRotation = 6,
    ShakeScale = 7,
};

// A designer-bound event of a button: what it fires on, and the engine event list and/or the
// framework module action it runs.
struct QVButtonCustomEvent {
    QVButtonEventFireTypes EventFireType = QVButtonEventFireTypes::None;
    QVEventTypes EventType = QVEventTypes::None;
    UI::EngineEvent EngineEvent;
    QV::Core::QVModuleEvent QVFrameworkEvent;
};

// The button's rest state, recorded when it wakes.
struct ButtonTweenValues {
    engine::Vector3 Position;  // local
    engine::Vector3 Rotation;  // local Euler angles
    engine::Vector3 Scale = engine::Vector3::One();
    engine::Color Color = engine::Color::White();
    std::string Sprite;  // the image's sprite name; empty without one
};

}  // namespace QV::Components::UI
