/*
 * Runs one frame of keyboard or stick picking in a fixed order: Pick takes the event system's
 * selection, Step turns the axis into a move, Next applies it over Order, Enter submits, and
 * Follow scrolls to the result. Between frames the object keeps the held direction with its repeat
 * timer and whether the list is still following, so each browser needs its own, picked once per
 * frame. ShowSelection works from the selection it is given and remembers nothing but the
 * highlight's parent.
 */
#include "game/rhythm/import/list_navigation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace MX::Rhythm {
namespace {

// A push is a clear tilt of the stick; the arrow keys give the full axis.
constexpr float kPush = 0.5f;
// Held from time 0, a push moves at about 0, 0.4, 0.5 and 0.6 seconds.
constexpr float kFirstRepeatSeconds = 0.4f;
constexpr float kRepeatSeconds = 0.1f;
// The row counts as in place this near the middle of the list (canvas units); the list catches up
// with a tenth of a second's lag.
constexpr float kInPlace = 50.0f;
constexpr float kCatchUpPerSecond = 10.0f;

// The walk starts at the object itself, so the ancestor counts as within itself; a null object is
// within nothing.
bool IsWithin(const engine::SceneObject* object, const engine::SceneObject& ancestor) {
    for (const engine::Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
        if (&t->Owner() == &ancestor) return true;
    }
    return false;
}

}  // namespace

int ListNavigation::Step(float verticalAxis, float unscaledDeltaTime) {
    const int step = verticalAxis > kPush ? -1 : verticalAxis < -kPush ? 1 : 0;
    // Letting go resets the held direction, so the next push moves at once, and so does a direct
    // change from up to down.
    if (step == 0 || step != heldStep_) {
        heldStep_ = step;
        repeatIn_ = kFirstRepeatSeconds;
        return step;
    }
    repeatIn_ -= unscaledDeltaTime;
    if (repeatIn_ > 0.0f) return 0;
    // Adding, not assigning, keeps the rhythm when a frame overshoots: a timer at -0.02 goes on
    // from 0.08. A call still moves by one entry at most.
    repeatIn_ += kRepeatSeconds;
    return step;
}

engine::SceneObject* ListNavigation::Next(const std::vector<engine::SceneObject*>& order,
                                          const engine::SceneObject* selected, int step) {
    if (order.empty()) return nullptr;
    const auto at = std::find(order.begin(), order.end(), selected);
    if (at == order.end()) return order.front();
    // The ends hold rather than wrap: of three entries, index 2 plus 1 is clamped back to 2, and 0
    // minus 1 to 0. The arithmetic is signed so that -1 can exist before the clamp.
    const auto index = std::clamp<std::ptrdiff_t>((at - order.begin()) + step, 0, std::ssize(order) - 1);
    return order[static_cast<std::size_t>(index)];
}

void ListNavigation::Follow(engine::ScrollView& list, const engine::SceneObject* selectedRow, float verticalAxis,
                            bool moved) {
    list.movementType = engine::ScrollView::MovementType::Elastic;
    // A short tap moves the selection in one frame, but the list needs longer to catch up; this
    // flag keeps it steering after the axis is back at rest.
    if (moved) following_ = true;
    const bool steering = std::abs(verticalAxis) > kAxisThreshold || following_;
    if (steering && selectedRow) {
        list.movementType = engine::ScrollView::MovementType::Clamped;
        const float dy = list.GetSceneObject().GetTransform().Position().y - selectedRow->GetTransform().Position().y;
        const float position = list.VerticalNormalizedPosition();
        // Rows near the top or bottom can never reach the middle. Without this test the list would
        // be pushed against its end and following_ would stay set.
        const bool atEnd = list.ScrollRange() <= 0.0f || (dy > 0.0f ? position <= 0.01f : position >= 0.99f);
        if (std::abs(dy) > kInPlace && !atEnd) {
            // The speed shrinks with the distance: a row 200 units off gives 2000 units per
            // second, one 100 off gives 1000, and within 50 the list is stopped.
            list.velocity = {0.0f, dy * kCatchUpPerSecond};
        } else {
            // In place: the list stops there rather than glide past it.
            list.StopMovement();
            following_ = false;
        }
        scrolling_ = true;
        return;
    }
    following_ = false;
    if (scrolling_) {
        const float position = list.VerticalNormalizedPosition();
        // Runs once, when following ends. The list is elastic again by now, so speed left over at
        // either end is stopped; between the ends it is kept.
        if (position > 0.99f || position < 0.01f) list.StopMovement();
        scrolling_ = false;
    }
}

std::vector<engine::SceneObject*> ListNavigation::Order(const Panels& panels) {
    std::vector<engine::SceneObject*> order;
    // When one panel holds both kinds, the second pass is dropped, or each entry would be listed
    // twice and Next would find only its first place.
    for (const engine::SceneObject* panel : {panels.folders, panels.files == panels.folders ? nullptr : panels.files}) {
        if (!panel) continue;
        for (engine::Transform* child : panel->GetTransform().Children()) order.push_back(&child->Owner());
    }
    // Being last, the up button is reached by stepping down from the last entry, and is the only
    // stop in an empty folder.
    if (panels.up) order.push_back(panels.up);
    return order;
}

bool ListNavigation::IsEntry(const engine::SceneObject* object, const Panels& panels) {
    // Only direct children of a panel count, not objects deeper inside an entry.
    const engine::Transform* parent = object ? object->GetTransform().Parent() : nullptr;
    return parent && ((panels.folders && parent == &panels.folders->GetTransform()) ||
                      (panels.files && parent == &panels.files->GetTransform()));
}

engine::SceneObject* ListNavigation::Pick(const Panels& panels, const engine::SceneObject& browser,
                                          engine::SceneObject* nothing, engine::ScrollView* list) {
    auto& events = engine::World::Current().Service<engine::EventSystem>();
    engine::SceneObject* selected = events.CurrentSelected();
    if (!selected) {
        if (list) list->movementType = engine::ScrollView::MovementType::Elastic;
        events.SetSelected(nothing);
        return nothing;
    }
    const float axis = engine::Input::VerticalAxis();
    const int step = Step(axis, engine::Time::UnscaledDeltaTime());
    if (step != 0) {
        // The move comes before the Enter check, so when both fall in one frame the newly selected
        // entry is submitted.
        if (engine::SceneObject* next = Next(Order(panels), selected, step)) events.SetSelected(selected = next);
    }
    // Opening a folder clears the entries, the selected one with them.
    if (engine::Input::GetKeyDown(engine::KeyCode::Enter) && IsWithin(selected, browser)) {
        events.SubmitSelected();
        selected = events.CurrentSelected();
    }
    if (list) Follow(*list, IsEntry(selected, panels) ? selected : nullptr, axis, step != 0);
    return selected;
}

void ListNavigation::ShowSelection(engine::SceneObject* highlight, engine::SceneObject* selected, const Panels& panels,
                                   engine::SceneObject& home) {
    if (!highlight) return;
    if (!selected || !(IsEntry(selected, panels) || selected == panels.up)) {
        PutAwayHighlight(highlight, home);
        return;
    }
    engine::Transform& at = highlight->GetTransform();
    // The parent tells which entry is already marked, so placing and sizing happen only when the
    // selection changes; a later change of the entry's size is not picked up.
    if (at.Parent() != &selected->GetTransform()) {
        // Under the entry it moves and hides with it, drawn over its backing and under its label.
        at.SetParent(&selected->GetTransform(), false);
        at.SetSiblingIndex(0);
        at.SetLocalPosition({0.0f, 0.0f, 0.0f});
        auto* rect = highlight->GetComponent<engine::RectTransform>();
        auto* target = selected->GetComponent<engine::RectTransform>();
        if (rect && target) rect->SetSizeDelta({target->GetRect().width, target->GetRect().height});
    }
    if (!highlight->ActiveSelf()) highlight->SetActive(true);
}

// Takes the highlight out of the entry that holds it, so that it no longer hangs on that entry.
// Both steps are skipped when already done, as ShowSelection may come here every frame.
void ListNavigation::PutAwayHighlight(engine::SceneObject* highlight, engine::SceneObject& home) {
    if (!highlight) return;
    if (highlight->GetTransform().Parent() != &home.GetTransform())
        highlight->GetTransform().SetParent(&home.GetTransform(), false);
    if (highlight->ActiveSelf()) highlight->SetActive(false);
}

}  // namespace MX::Rhythm
