#pragma once
// Picking from a list of buttons without a pointer, for both file browsers: the vertical axis
// (arrow keys or a controller's stick) moves the selection one entry at a time, at once and then
// repeating while held, and the list's scroll view follows the selected row until the row is about
// the middle or the list can go no further that way. Pick reads the input and the event system's
// selection for a browser once per frame; the other operations are its parts.

#include <vector>

#include "engine/scene/object.h"

namespace engine {
class ScrollView;
class SceneObject;
}  // namespace engine

namespace MX::Rhythm {

class ListNavigation {
public:
    // Where a browser lists its entries (one panel may hold both), and its up button; any may be missing.
    struct Panels {
        engine::SceneObject* folders = nullptr;
        engine::SceneObject* files = nullptr;
        engine::SceneObject* up = nullptr;
    };

    // Past this size the vertical axis steers the list.
    static constexpr float kAxisThreshold = 0.3f;

    // The move of this frame from the axis (up positive): -1 to the entry above, 1 to the one below,
    // 0 none. A push moves at once; held, it moves again after a pause and then steadily.
    int Step(float verticalAxis, float unscaledDeltaTime);

    // The entry `step` places from `selected` in `order`, kept within it; from an object not in
    // `order` (or none), the first entry. nullptr when `order` is empty.
    static engine::SceneObject* Next(const std::vector<engine::SceneObject*>& order,
                                     const engine::SceneObject* selected, int step);

    // One frame of following: `selectedRow` is the selected object when it is one of the list's rows
    // (else nullptr), `moved` whether the selection was just moved by the axis. The list is clamped
    // while it follows and elastic otherwise.
    void Follow(engine::ScrollView& list, const engine::SceneObject* selectedRow, float verticalAxis, bool moved);

    // The entries in list order, then the up button: where the axis moves the selection.
    static std::vector<engine::SceneObject*> Order(const Panels& panels);
    static bool IsEntry(const engine::SceneObject* object, const Panels& panels);

    // One frame of picking in the browser under `browser`: with nothing selected, `nothing` is
    // selected (and the list let go); otherwise the axis moves the selection, Enter (a controller's A)
    // submits it when it lies within `browser`, and `list` (optional) follows the selected entry.
    // Returns the selection after the frame (a submit may have cleared it).
    engine::SceneObject* Pick(const Panels& panels, const engine::SceneObject& browser, engine::SceneObject* nothing,
                              engine::ScrollView* list);

    // Puts `highlight` (optional) on the selected entry or up button, sized to it and drawn first
    // under it, or, for anything else, hidden back under `home`.
    static void ShowSelection(engine::SceneObject* highlight, engine::SceneObject* selected, const Panels& panels,
                              engine::SceneObject& home);
    static void PutAwayHighlight(engine::SceneObject* highlight, engine::SceneObject& home);

    // The list followed the selection in the last frame.
    bool Scrolling() const { return scrolling_; }

private:
    int heldStep_ = 0;
    float repeatIn_ = 0.0f;
    bool following_ = false;  // a move's row is not yet in place
    bool scrolling_ = false;
};

}  // namespace MX::Rhythm
