#include "game/scripts/UI/FileBrowser/list_navigation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/scroll_view.h"

namespace MX::Scripts::UI {
namespace {

// A push is a clear tilt of the stick; the arrow keys give the full axis.
constexpr float kPush = 0.5f;
constexpr float kFirstRepeatSeconds = 0.4f;
constexpr float kRepeatSeconds = 0.1f;
// The row counts as in place this near the middle of the list (canvas units); the list catches up
// with a tenth of a second's lag.
constexpr float kInPlace = 50.0f;
constexpr float kCatchUpPerSecond = 10.0f;

}  // namespace

int ListNavigation::Step(float verticalAxis, float unscaledDeltaTime) {
    const int step = verticalAxis > kPush ? -1 : verticalAxis < -kPush ? 1 : 0;
    if (step == 0 || step != heldStep_) {
        heldStep_ = step;
        repeatIn_ = kFirstRepeatSeconds;
        return step;
    }
    repeatIn_ -= unscaledDeltaTime;
    if (repeatIn_ > 0.0f) return 0;
    repeatIn_ += kRepeatSeconds;
    return step;
}

engine::SceneObject* ListNavigation::Next(const std::vector<engine::SceneObject*>& order,
                                          const engine::SceneObject* selected, int step) {
    if (order.empty()) return nullptr;
    const auto at = std::find(order.begin(), order.end(), selected);
    if (at == order.end()) return order.front();
    const auto index = std::clamp<std::ptrdiff_t>((at - order.begin()) + step, 0, std::ssize(order) - 1);
    return order[static_cast<std::size_t>(index)];
}

void ListNavigation::Follow(engine::ScrollView& list, const engine::SceneObject* selectedRow, float verticalAxis,
                            bool moved) {
    list.movementType = engine::ScrollView::MovementType::Elastic;
    if (moved) following_ = true;
    const bool steering = std::abs(verticalAxis) > kAxisThreshold || following_;
    if (steering && selectedRow) {
        list.movementType = engine::ScrollView::MovementType::Clamped;
        const float dy = list.GetSceneObject().GetTransform().Position().y - selectedRow->GetTransform().Position().y;
        const float position = list.VerticalNormalizedPosition();
        const bool atEnd = list.ScrollRange() <= 0.0f || (dy > 0.0f ? position <= 0.01f : position >= 0.99f);
        if (std::abs(dy) > kInPlace && !atEnd) {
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
        if (position > 0.99f || position < 0.01f) list.StopMovement();
        scrolling_ = false;
    }
}

}  // namespace MX::Scripts::UI
