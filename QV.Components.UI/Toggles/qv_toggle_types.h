#pragma once
// The toggle's enumerations, element record and switch events.

#include <string>

#include "QV.Components.UI/Events/designer_event.h"
#include "engine/scene/object.h"

namespace engine {
class RectTransform;
}

namespace QV::Components::UI {

enum class QVToggleTypes { Default = 0, Custom = 1 };
enum class QVCustomToggleTypes { Horizontal = 0, Vertical = 1 };

// One element of a custom toggle.
struct QVToggleElementContainer {
    engine::Ref<engine::RectTransform> RTransform;

    // The element object's name; empty without one.
    std::string ToString() const;
};

// Raised with a default toggle's new on/off state.
struct SingleSwitchEvent : DesignerEvent<bool> {};
// Raised with a custom toggle's new element index.
struct MultiSwitchEvent : DesignerEvent<int> {};

}  // namespace QV::Components::UI
