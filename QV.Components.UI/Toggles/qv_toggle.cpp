/*
 * Drives a toggle in two forms: Default fades between an on and an off graphic, while Custom
 * slides a holder along one axis between several elements. Clicks and drags lead to a switch,
 * which starts the tweens, stores the new state, raises the switch event and schedules
 * UnlockLater. Until that delayed call runs, canMakeSwitch is false and clicks are ignored.
 * SetIsOn and SetIndex skip all this and show the state at once without an event.
 */
#include "QV.Components.UI/Toggles/qv_toggle.h"

#include <algorithm>

#include "QV.Components.UI/graphic_tweens.h"
#include "QV.Core/Debug/qv_debug.h"
#include "QV.Core/Utils/qv_extensions_collections.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace QV::Components::UI {

using QV::Core::QVDebug;

std::string QVToggleElementContainer::ToString() const {
    return RTransform ? RTransform->GetSceneObject().Name() : std::string();
}

void QVToggle::Awake() {
    canMakeSwitch = true;
    elementsXPositions.clear();
    for (const QVToggleElementContainer& element : ToggleElements) {
        // An element without a rect transform still gets an entry, so indices here match those of
        // ToggleElements.
        elementsXPositions.push_back(element.RTransform ? Axis(element.RTransform->GetTransform().LocalPosition()) : 0.0f);
    }
    if (ToggleType == QVToggleTypes::Default) {
        isOn_ = isOn;
        ShowState(isOn_);
    }
    QVView::Awake();
}

void QVToggle::SetIsOn(bool value) {
    isOn_ = value;
    ShowState(value);
}

void QVToggle::SetIndex(int index) {
    index_ = currentElementIndex = index;
    ShowIndex(index);
}

bool QVToggle::HasElement(int index) const {
    // Callers dereference RTransform after this, so an element with an unset one counts as
    // missing.
    return index >= 0 && index < static_cast<int>(ToggleElements.size()) && ToggleElements[index].RTransform;
}

void QVToggle::WarnNoElement(int index) const {
    QVDebug::LogWarningFormat(&GetSceneObject(), "{0} has no toggle element {1}", GetSceneObject().Name(), index);
}

bool QVToggle::HasGraphics() const {
    if (OnGraphic && OffGraphic) return true;
    QVDebug::LogWarningFormat(&GetSceneObject(), "Null On or Off Graphic in {0}", GetSceneObject().Name());
    return false;
}

float QVToggle::Axis(engine::Vector3 position) const {
    return CustomToggleType == QVCustomToggleTypes::Horizontal ? position.x : position.y;
}

engine::Vector3 QVToggle::OnAxis(float value) const {
    // The other coordinates are zero, so a holder placed with this value sits at zero on them.
    return CustomToggleType == QVCustomToggleTypes::Horizontal ? engine::Vector3(value, 0.0f, 0.0f)
                                                               : engine::Vector3(0.0f, value, 0.0f);
}

void QVToggle::ShowState(bool on) {
    if (ToggleType == QVToggleTypes::Custom) {
        // A custom toggle treats on as element 1 and off as element 0.
        ShowIndex(on ? 1 : 0);
        return;
    }
    if (!HasGraphics()) return;
    // A fade still running would overwrite the alpha set below.
    for (engine::Tween& fade : fades) fade.Kill();
    fades.clear();
    OnGraphic->color.a = on ? 1.0f : 0.0f;
    OffGraphic->color.a = on ? 0.0f : 1.0f;
}

void QVToggle::ShowIndex(int index) {
    if (!HasElement(index)) return;
    holderTween.Kill();
    const float position = Axis(ToggleElements[index].RTransform->GetTransform().LocalPosition());
    if (Holder) Holder->GetTransform().SetLocalPosition(OnAxis(position));
    // A duration of zero sets the alphas directly instead of fading.
    UpdateElementAlphas(index, 0.0f);
}

void QVToggle::MoveHolder(float position) {
    holderTween.Kill();
    if (!Holder) return;
    engine::Transform& holder = Holder->GetTransform();
    holderTween = CustomToggleType == QVCustomToggleTypes::Horizontal
                      ? engine::Tweens::MoveX(holder, position, SwitchDuration, engine::TweenSpace::Local)
                      : engine::Tweens::MoveY(holder, position, SwitchDuration, engine::TweenSpace::Local);
    holderTween.SetUnscaled(true);
}

void QVToggle::UpdateElementAlphas(int index, float duration) {
    for (engine::Tween& fade : fades) fade.Kill();
    fades.clear();
    for (int i = 0; i < static_cast<int>(ToggleElements.size()); ++i) {
        if (!ToggleElements[i].RTransform) continue;
        const float alpha = i == index ? 1.0f : 0.5f;
        const engine::SceneObject& element = ToggleElements[i].RTransform->GetSceneObject();
        for (engine::Graphic* graphic : element.GetComponentsInChildren<engine::Graphic>()) {
            if (duration <= 0.0f) graphic->color.a = alpha;
            else fades.push_back(FadeGraphic(*graphic, alpha, duration));
        }
    }
}

void QVToggle::SwitchNext() {
    if (ToggleType == QVToggleTypes::Custom) {
        const int count = static_cast<int>(ToggleElements.size());
        // Wraps after the last element: with three elements, index 1 leads to 2 and index 2 back
        // to 0.
        const int next = index_ + 1 >= count ? 0 : index_ + 1;
        // Checked before the lock is taken, because SwitchToIndex returns early on a missing
        // element without scheduling the unlock, and the toggle would stay locked.
        if (!HasElement(next)) {
            WarnNoElement(next);
            return;
        }
        canMakeSwitch = false;
        currentElementIndex = index_;
        SwitchToIndex(next);
        return;
    }
    if (!HasGraphics()) return;
    canMakeSwitch = false;
    for (engine::Tween& fade : fades) fade.Kill();
    // Both targets are worked out from the old state, so this must come before isOn_ is flipped;
    // the event then receives the new state.
    fades = {FadeGraphic(*OnGraphic, isOn_ ? 0.0f : 1.0f, SwitchDuration).SetUnscaled(true),
             FadeGraphic(*OffGraphic, isOn_ ? 1.0f : 0.0f, SwitchDuration).SetUnscaled(true)};
    isOn_ = !isOn_;
    OnSingleSwitchEvent.Invoke(isOn_);
    UnlockLater(false);
}

void QVToggle::SwitchToIndex(int index) {
    if (!HasElement(index)) {
        WarnNoElement(index);
        return;
    }
    MoveHolder(Axis(ToggleElements[index].RTransform->GetTransform().LocalPosition()));
    Select(index);
    UnlockLater(false);
}

void QVToggle::Select(int index) {
    UpdateElementAlphas(index, SwitchDuration);
    // Stored before the event is raised, so subscribers that read the index see the new one.
    currentElementIndex = index_ = index;
    OnCustomSwitchEvent.Invoke(index);
}

void QVToggle::UnlockLater(bool endsDrag) {
    // Dropping the pending call makes the lock count from the latest switch: with a duration of
    // 0.3, a second switch at 0.2 unlocks at 0.5, not 0.3.
    unlockCall.Kill();
    unlockCall = engine::Tweens::DelayedCall(SwitchDuration, [this, endsDrag] {
                     canMakeSwitch = true;
                     // The drag flag stays set until the holder's slide time is over, so a click
                     // arriving right after the release does not cause another switch.
                     if (endsDrag) isDragging = false;
                 })
                     .SetUnscaled(true)
                     .SetTarget(*this);
}

void QVToggle::OnPointerClick(engine::PointerEventData& data) {
    if (isDragging || !canMakeSwitch) return;
    if (!SwitchToPressedElement) {
        SwitchNext();
        return;
    }
    const int pressed = PressedElement(data);
    if (pressed < 0) return;
    // Locking first is fine here because PressedElement returns only elements with a rect
    // transform, so SwitchToIndex gets as far as the unlock.
    canMakeSwitch = false;
    SwitchToIndex(pressed);
}

int QVToggle::PressedElement(const engine::PointerEventData& data) const {
    // The element itself or any object inside it (its icon, its label) counts as that element.
    for (const engine::Transform* t = data.pointerEnter ? &data.pointerEnter->GetTransform() : nullptr;
         t && &t->Owner() != &GetSceneObject(); t = t->Parent()) {
        // The walk goes from the hit object upwards and stops at the toggle itself, so with nested
        // elements the innermost one wins.
        for (int i = 0; i < static_cast<int>(ToggleElements.size()); ++i) {
            if (ToggleElements[i].RTransform && &ToggleElements[i].RTransform->GetSceneObject() == &t->Owner()) return i;
        }
    }
    return -1;
}

void QVToggle::OnBeginDrag(engine::PointerEventData&) {
    // isDragging stays false for this type, which makes OnDrag and OnEndDrag return at once.
    if (ToggleType == QVToggleTypes::Default) return;
    canMakeSwitch = false;
    isDragging = true;
    holderTween.Kill();  // the marker follows the pointer, not a switch still under way
}

void QVToggle::OnDrag(engine::PointerEventData& data) {
    if (!isDragging || !Holder || elementsXPositions.empty()) return;
    auto* rect = GetSceneObject().GetComponent<engine::RectTransform>();
    engine::Vector2 local;
    if (!rect || !rect->ScreenPointToLocalPoint(data.position, local)) return;
    const auto [lowest, highest] = std::minmax_element(elementsXPositions.begin(), elementsXPositions.end());
    // Keeps the holder between the outermost elements: with positions -50, 0 and 50, a pointer at
    // 80 puts it at 50.
    Holder->GetTransform().SetLocalPosition(OnAxis(std::clamp(Axis(local), *lowest, *highest)));
}

void QVToggle::OnEndDrag(engine::PointerEventData&) {
    if (!isDragging) return;
    std::vector<int> elements;
    for (int i = 0; i < static_cast<int>(ToggleElements.size()); ++i) {
        // Elements without a rect transform have a placeholder position of 0, which could
        // otherwise be picked as the closest.
        if (ToggleElements[i].RTransform) elements.push_back(i);
    }
    if (elements.empty() || !Holder) {
        // No switch follows, so no delayed unlock would clear these flags; they are reset here.
        isDragging = false;
        canMakeSwitch = true;
        return;
    }
    const float pivot = Axis(Holder->GetTransform().LocalPosition());
    // With elements at -50, 0 and 50, a holder released at 30 snaps to index 2, 20 away, rather
    // than index 1, 30 away.
    const int index = QV::Core::QVExtensions::Closest(elements, [this](int i) { return elementsXPositions[i]; }, pivot);
    MoveHolder(elementsXPositions[index]);
    Select(index);
    UnlockLater(true);
}

}  // namespace QV::Components::UI
