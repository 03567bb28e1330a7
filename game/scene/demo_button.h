#pragma once
// The demo menu's button: darkens its image while pressed and calls onClick when clicked,
// while the canvas groups above it allow interaction. (The framework's own button comes
// with the screens.)

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace MX::Scene {

class DemoButton : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerExitHandler,
                   public engine::IPointerClickHandler {
public:
    std::function<void()> onClick;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

private:
    bool Interactable() const;
    void Tint(float brightness) const;
};

}  // namespace MX::Scene
