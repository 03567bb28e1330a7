#pragma once
// The framework's button: reacts to pointer enter, press, release, exit and click with its
// transition (colour tint, sprite swap, animator state or tweens), fires the designer-bound
// events of that input and then calls the code callbacks. A non-interactable button ignores
// input entirely. Tints and tweens run on unscaled time; the next input of their kind stops
// them, so only the transition of the latest input runs.

#include <string>
#include <vector>

#include "QV.Components.UI/Buttons/qv_button_types.h"
#include "QV.Components.UI/Buttons/qv_tween_animation.h"
#include "QV.Core/Views/qv_view.h"
#include "engine/core/signal.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Animator;
class Graphic;
class Image;
class RectTransform;
}  // namespace engine

namespace QV::Components::UI {

class QVButton : public QV::Core::QVView,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerClickHandler,
                 public engine::ISelectHandler,
                 public engine::IDeselectHandler,
                 public engine::ISubmitHandler {
public:
    static constexpr const char* kFullTypeName = "QV.Components.UI.QVButton";

    // Code subscribers, called after the designer-bound events of the same input.
    engine::Signal<engine::PointerEventData&> OnPointerDownCallback;
    engine::Signal<engine::PointerEventData&> OnPointerUpCallback;
    engine::Signal<engine::PointerEventData&> OnPointerEnterCallback;
    engine::Signal<engine::PointerEventData&> OnPointerExitCallback;
    engine::Signal<engine::PointerEventData&> OnPointerClickCallback;

    // Designer values.
    bool affectChilds = false;  // the colour tint recolours child graphics too
    QVButtonTransitions Transition = QVButtonTransitions::None;
    std::vector<QVButtonCustomEvent> Events;
    float ColorTintTime = 0.1f;
    bool blendColors = true;  // tint by cross-fading (no OnTransitionFinish) instead of tweening
    std::string PressedSprite;
    std::string HighlitedSprite;
    std::string DisabledSprite;
    std::vector<QVTweenAnimation> NormalTransitions;
    std::vector<QVTweenAnimation> PressedTransitions;
    std::vector<QVTweenAnimation> HighlightedTransitions;

    bool Interactable() const { return interactable; }
    // With ColorTint shows the normal or disabled colour (on child graphics too with
    // affectChilds); with SpriteSwap the rest or disabled sprite. Stops nothing, fires nothing.
    void SetInteractable(bool value);
    engine::Color NormalColor() const { return normalColor; }
    // While interactable, stops the tints and shows the colour at once.
    void SetNormalColor(engine::Color color);
    engine::Color DisabledColor() const { return disabledColor; }
    // While not interactable, stops the tints and shows the colour at once.
    void SetDisabledColor(engine::Color color);
    engine::Color PressedColor() const { return pressedColor; }
    void SetPressedColor(engine::Color color) { pressedColor = color; }
    engine::Color HighlitedColor() const { return highlitedColor; }
    void SetHighlitedColor(engine::Color color) { highlitedColor = color; }
    // The rest state recorded when the object woke.
    const ButtonTweenValues& Defaults() const { return defaults; }

    // Makes this button's object the event system's selected object.
    void Select();

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnSelect() override {}
    void OnDeselect() override {}
    // Picked while selected: the button acts as when clicked.
    void OnSubmit() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    // What one input shows.
    struct Look {
        engine::Color color;
        const std::string* sprite;
        const char* animatorState;
        std::vector<QVTweenAnimation>* transitions;
    };

    void ApplyTransition(const Look& look, bool finishOnLongest);
    void TintTo(engine::Color color);
    void PlayTransitions(std::vector<QVTweenAnimation>& transitions, bool finishOnLongest);
    void FireEvents(QVButtonEventFireTypes fireType);
    void RebuildChildGraphics();
    void ShowColorAtOnce(engine::Color color);
    static void Stop(std::vector<engine::Tween>& tweens);

    bool interactable = true;
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color pressedColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color highlitedColor{0.75f, 0.75f, 0.75f, 1.0f};
    engine::Color disabledColor{0.25f, 0.25f, 0.25f, 1.0f};

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Graphic> graphic;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::RectTransform> rectTransform;
    ButtonTweenValues defaults;
    std::vector<engine::Tween> colorTweens;
    std::vector<engine::Tween> tweens;
    std::vector<engine::Ref<engine::Graphic>> childGraphics;
};

}  // namespace QV::Components::UI
