/*
 * Turns pointer input into three things in a fixed order: a visual transition, the designer-bound
 * events, then the code signal. Enter, press, release and exit each describe their appearance in a
 * Look, and ApplyTransition carries it out as the one effect that Transition selects; a click has
 * no look of its own. Awake caches the components and records the rest state, so it has to run
 * before any handler. Handles of running tweens are kept in colorTweens and tweens, and
 * OnTransitionFinish is raised from the completion callbacks of those tweens.
 */
#include "QV.Components.UI/Buttons/qv_button.h"

#include "QV.Components.UI/graphic_tweens.h"
#include "QV.Core/Debug/qv_debug.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace QV::Components::UI {

void QVButton::Awake() {
    engine::SceneObject& object = GetSceneObject();
    rectTransform = object.GetComponent<engine::RectTransform>();
    graphic = object.GetComponent<engine::Graphic>();
    animator = object.GetComponent<engine::Animator>();
    buttonImage = object.GetComponent<engine::Image>();
    const engine::Transform& transform = object.GetTransform();
    defaults.Position = transform.LocalPosition();
    defaults.Rotation = transform.LocalEulerAngles();
    defaults.Scale = transform.LocalScale();
    defaults.Color = normalColor;
    defaults.Sprite = buttonImage && buttonImage->GetSprite() ? buttonImage->GetSprite()->name : "";
    if (graphic && Transition == QVButtonTransitions::ColorTint) RebuildChildGraphics();
    // Comes after the defaults are recorded, because a sprite-swap button takes its enabled sprite
    // from defaults.Sprite. Applying the configured value here makes a button that starts
    // non-interactable show its disabled look from the beginning.
    SetInteractable(interactable);
    QVView::Awake();
}

void QVButton::Start() {
    // With finishOnLongest false, this opening animation raises no OnTransitionFinish.
    if (Transition == QVButtonTransitions::TweenAnimation) PlayTransitions(NormalTransitions, false);
    QVView::Start();
}

void QVButton::OnDisable() {
    // Both lists are killed, so a tween begun before the disable does not raise OnTransitionFinish
    // afterwards.
    Stop(colorTweens);
    Stop(tweens);
}

void QVButton::SetInteractable(bool value) {
    if (Transition == QVButtonTransitions::ColorTint && graphic) {
        const engine::Color color = value ? normalColor : disabledColor;
        graphic->color = color;
        if (affectChilds) {
            // Covers affectChilds or Transition being changed after Awake, when the list was not
            // filled there.
            if (childGraphics.empty()) RebuildChildGraphics();
            for (const auto& child : childGraphics) {
                if (child) child->color = color;
            }
        }
    }
    if (Transition == QVButtonTransitions::SpriteSwap && buttonImage) {
        buttonImage->SetSprite(value ? defaults.Sprite : DisabledSprite);
    }
    interactable = value;
}

void QVButton::SetNormalColor(engine::Color color) {
    normalColor = color;
    // While non-interactable the new colour is just stored; SetInteractable(true) shows it later.
    if (interactable) ShowColorAtOnce(color);
}

void QVButton::SetDisabledColor(engine::Color color) {
    disabledColor = color;
    if (!interactable) ShowColorAtOnce(color);
}

void QVButton::ShowColorAtOnce(engine::Color color) {
    Stop(colorTweens);
    if (graphic) graphic->color = color;
}

void QVButton::Select() { engine::World::Current().Service<engine::EventSystem>().SetSelected(&GetSceneObject()); }

void QVButton::OnPointerEnter(engine::PointerEventData& data) {
    if (!interactable) return;
    ApplyTransition({highlitedColor, &HighlitedSprite, "Highlighted", &HighlightedTransitions}, false);
    FireEvents(QVButtonEventFireTypes::OnButtonEnter);
    OnPointerEnterCallback.Emit(data);
}

void QVButton::OnPointerDown(engine::PointerEventData& data) {
    if (!interactable) return;
    // Of the tween lists, only the pressed one is played with finishOnLongest, so the others end
    // without OnTransitionFinish.
    ApplyTransition({pressedColor, &PressedSprite, "Pressed", &PressedTransitions}, true);
    FireEvents(QVButtonEventFireTypes::OnButtonDown);
    OnPointerDownCallback.Emit(data);
}

void QVButton::OnPointerUp(engine::PointerEventData& data) {
    if (!interactable) return;
    // Over the selected object (or over nothing with nothing selected) the button looks highlighted.
    const bool overSelected =
        data.pointerEnter.Get() == engine::World::Current().Service<engine::EventSystem>().CurrentSelected();
    // Only the tween list depends on this choice; colour, sprite and animator state go back to
    // normal either way. An empty highlighted list falls back to the normal one, so the pressed
    // tweens are still answered by a return animation.
    auto& transitions = overSelected && !HighlightedTransitions.empty() ? HighlightedTransitions : NormalTransitions;
    ApplyTransition({normalColor, &defaults.Sprite, "Normal", &transitions}, false);
    FireEvents(QVButtonEventFireTypes::OnButtonUp);
    OnPointerUpCallback.Emit(data);
}

void QVButton::OnPointerExit(engine::PointerEventData& data) {
    if (!interactable) return;
    ApplyTransition({normalColor, &defaults.Sprite, "Normal", &NormalTransitions}, false);
    FireEvents(QVButtonEventFireTypes::OnButtonExit);
    OnPointerExitCallback.Emit(data);
}

void QVButton::OnPointerClick(engine::PointerEventData& data) {
    if (!interactable) return;
    FireEvents(QVButtonEventFireTypes::OnButtonClick);
    OnPointerClickCallback.Emit(data);
}

void QVButton::OnSubmit() {
    // A submit comes without pointer data, so a blank record is made that names this object as the
    // pressed one. OnPointerClick makes the interactable check, which therefore covers submits
    // too.
    engine::PointerEventData data;
    data.pointerPress = &GetSceneObject();
    OnPointerClick(data);
}

void QVButton::ApplyTransition(const Look& look, bool finishOnLongest) {
    // Done for every transition kind, before the new effect starts, so tweens of the previous
    // input cannot compete with it.
    Stop(tweens);
    switch (Transition) {
        case QVButtonTransitions::None: break;
        case QVButtonTransitions::ColorTint: TintTo(look.color); break;
        case QVButtonTransitions::SpriteSwap:
            if (buttonImage) buttonImage->SetSprite(*look.sprite);
            break;
        case QVButtonTransitions::EngineAnimation:
            if (animator) animator->Play(look.animatorState);
            break;
        case QVButtonTransitions::TweenAnimation: PlayTransitions(*look.transitions, finishOnLongest); break;
    }
}

void QVButton::TintTo(engine::Color color) {
    if (!graphic) return;
    if (blendColors) {
        graphic->CrossFadeColor(color, ColorTintTime, true, true);
        for (const auto& child : childGraphics) {
            if (child) child->CrossFadeColor(color, ColorTintTime, true, true);
        }
        return;
    }
    Stop(colorTweens);
    auto tint = [this, color](engine::Graphic& target) {
        // Each graphic gets its own tween and its own callback, so OnTransitionFinish is raised
        // per graphic: a button with two tinted children raises it three times.
        colorTweens.push_back(ColorGraphic(target, color, ColorTintTime).SetUnscaled(true).OnComplete([this] {
            FireEvents(QVButtonEventFireTypes::OnTransitionFinish);
        }));
    };
    tint(*graphic);
    for (const auto& child : childGraphics) {
        if (child) tint(*child);
    }
}

void QVButton::PlayTransitions(std::vector<QVTweenAnimation>& transitions, bool finishOnLongest) {
    // An index equal to the list size means "none": the loop below never reaches it, so without
    // finishOnLongest no tween receives a callback.
    std::size_t longest = transitions.size();
    if (finishOnLongest) {
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            // The strict comparison keeps the first of equal durations: 0.2, 0.5, 0.5 selects
            // index 1.
            if (longest == transitions.size() || transitions[i].duration > transitions[longest].duration) longest = i;
        }
    }
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        std::function<void()> onComplete;
        if (i == longest) onComplete = [this] { FireEvents(QVButtonEventFireTypes::OnTransitionFinish); };
        engine::Tween played = transitions[i].Play(rectTransform.Get(), 0.0f, std::move(onComplete));
        // Play returns an inactive tween when nothing could start, and such a handle has nothing
        // to stop later.
        if (played.IsActive()) tweens.push_back(played);
    }
}

void QVButton::FireEvents(QVButtonEventFireTypes fireType) {
    // The pointer handlers have already checked this, but tween callbacks arrive later, when the
    // button may have become non-interactable; their events are then dropped.
    if (!interactable) return;
    // By index: an event's calls may change the list.
    for (std::size_t i = 0; i < Events.size(); ++i) {
        if (Events[i].EventFireType != fireType) continue;
        const QVEventTypes type = Events[i].EventType;
        if (type == QVEventTypes::None) {
            QV::Core::QVDebug::LogWarningFormat(&GetSceneObject(), "Event {0} is <b>NONE</b>", GetSceneObject().Name());
        }
        if (type == QVEventTypes::Engine || type == QVEventTypes::Both) Events[i].EngineEvent.Invoke();
        // The engine calls just made may have shortened the list, so the index is checked again
        // before the second access. The type was copied earlier for the same reason.
        if ((type == QVEventTypes::QuvaneFramework || type == QVEventTypes::Both) && i < Events.size()) {
            Events[i].QVFrameworkEvent.Invoke();
        }
    }
}

void QVButton::RebuildChildGraphics() {
    childGraphics.clear();
    if (!affectChilds) return;
    for (engine::Graphic* child : GetSceneObject().GetComponentsInChildren<engine::Graphic>()) {
        // The button's own graphic is tinted separately, so it is left out here to avoid two tints
        // running on it.
        if (child != graphic.Get()) childGraphics.emplace_back(child);
    }
}

void QVButton::Stop(std::vector<engine::Tween>& running) {
    for (engine::Tween& tween : running) tween.Kill();
    running.clear();
}

}  // namespace QV::Components::UI
