#pragma once
// The framework's switch control. A default toggle is on/off, shown by two graphics; a custom
// toggle is a row (or column) of elements with a marker (the holder) that slides to the
// selected one, chosen by a tap (next element, or the tapped one), by SwitchNext/SwitchToIndex
// or by dragging the marker. After a switch the toggle ignores taps for SwitchDuration.
// The marker, the on/off fades and the lock run on unscaled time; the element alpha fades
// (1 selected, 0.5 the others) on scaled time. A toggle without its graphics, elements or
// marker does nothing where it would need them.

#include <vector>

#include "QV.Components.UI/Toggles/qv_toggle_types.h"
#include "QV.Core/Views/qv_view.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Graphic;
}

namespace QV::Components::UI {

class QVToggle : public QV::Core::QVView,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    static constexpr const char* kFullTypeName = "QV.Components.UI.QVToggle";

    // Designer values.
    bool isOn = false;  // the initial state of a default toggle
    QVToggleTypes ToggleType = QVToggleTypes::Default;
    QVCustomToggleTypes CustomToggleType = QVCustomToggleTypes::Horizontal;
    engine::Ref<engine::Graphic> OnGraphic;
    engine::Ref<engine::Graphic> OffGraphic;
    std::vector<QVToggleElementContainer> ToggleElements;
    engine::Ref<engine::RectTransform> Holder;
    SingleSwitchEvent OnSingleSwitchEvent;
    MultiSwitchEvent OnCustomSwitchEvent;
    bool SwitchToPressedElement = false;  // a tap selects the tapped element instead of the next
    float SwitchDuration = 1.0f;

    bool IsOn() const { return isOn_; }
    // Stores and shows the state at once (a custom toggle shows element 1 or 0); raises nothing.
    void SetIsOn(bool value);
    int Index() const { return index_; }
    // Stores and shows the element at once; raises nothing.
    void SetIndex(int index);
    // A default toggle fades to the other state and raises OnSingleSwitchEvent; a custom one
    // switches to the next element, after the last to the first.
    void SwitchNext();
    // Slides the marker to the element and raises OnCustomSwitchEvent; an index without an
    // element logs a warning and changes nothing.
    void SwitchToIndex(int index);
    // Whether a tap may switch now (no switch or drag in its locked time).
    bool CanMakeSwitch() const { return canMakeSwitch; }

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    bool HasElement(int index) const;
    void WarnNoElement(int index) const;
    bool HasGraphics() const;
    float Axis(engine::Vector3 position) const;
    engine::Vector3 OnAxis(float value) const;
    void ShowState(bool on);
    void ShowIndex(int index);
    void MoveHolder(float position);
    void UpdateElementAlphas(int index, float duration);
    void Select(int index);
    // Taps may switch again once SwitchDuration has passed (a drag ends then too, with `endsDrag`).
    void UnlockLater(bool endsDrag);
    int PressedElement(const engine::PointerEventData& data) const;

    int index_ = 0;
    bool isOn_ = false;
    bool canMakeSwitch = false;
    bool isDragging = false;
    int currentElementIndex = 0;
    std::vector<float> elementsXPositions;  // along the axis, recorded when the object wakes
    engine::Tween holderTween;
    engine::Tween unlockCall;
    std::vector<engine::Tween> fades;
};

}  // namespace QV::Components::UI
