#pragma once
// Builders for the desktop services' own screens (the house ad, the banner, the game-services
// list, short notices): an overlay canvas over everything the game draws, in canvas units of
// the 1080x1920 portrait screen, and plain panels and labels on it.

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine::native {

// Above the game's menus and pop-ups.
inline constexpr int kServiceOverlayOrder = 1000;

// The services' own look: panels, titles in gold, light and muted text, the accent of controls.
inline constexpr Color kServicePanel{0.11f, 0.13f, 0.24f, 1.0f};
inline constexpr Color kServiceGold{1.0f, 0.8f, 0.3f, 1.0f};
inline constexpr Color kServiceText{0.93f, 0.95f, 1.0f, 1.0f};
inline constexpr Color kServiceMuted{0.6f, 0.65f, 0.8f, 1.0f};
inline constexpr Color kServiceAccent{0.25f, 0.85f, 1.0f, 1.0f};

// A root object with an overlay canvas (scaled to the screen), a raycaster and a stretched rect.
SceneObject& MakeOverlay(const std::string& name, int sortingOrder = kServiceOverlayOrder);
// An element anchored at (anchor) of the parent, at `position` from there, with `size`.
RectTransform& AddRect(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size);
// A panel: an image of the sprite ("" plain colour, "RoundedBox", "Circle", ...).
RectTransform& AddPanel(Transform& parent, const std::string& name, const std::string& sprite, Color color, Vector2 anchor,
                        Vector2 position, Vector2 size);
// A label showing `text` as it is (no markup), centred unless `alignment` says otherwise.
Label& AddText(Transform& parent, const std::string& name, const std::string& text, int fontSize, Color color, Vector2 anchor,
               Vector2 position, Vector2 size);
// Gives the label a localization term: it shows the term's text and follows the language.
Label& Localized(Label& label, const std::string& term);

// Calls `onClick` when its object is clicked.
class ClickAction final : public Component, public IPointerClickHandler {
public:
    std::function<void()> onClick;
    void OnPointerClick(PointerEventData&) override {
        if (onClick) onClick();
    }
};

}  // namespace engine::native
