/*
 * Holds the geometry shared by playfield and menu code: a clamp along one axis, a text measurement
 * turned into world units, and a projection from canvas to screen to the z = 0 plane.
 */
#include "game/scripts/UI/screen_placement.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/text_renderer.h"

namespace MX::Scripts::UI {

namespace {
// Text is measured at this pixel size and scaled: widths grow in step with the size.
constexpr int kMeasureSize = 100;
}  // namespace

float KeptInside(float center, float halfSize, float low, float high, float margin) {
    const float from = low + margin + halfSize;
    const float to = high - margin - halfSize;
    // The bounds have crossed here, and std::clamp has undefined behaviour for that. In 0 to 10
    // with margin 1, a half size of 2 allows 3 to 7, while 5 would need 6 to 4 and lands on 5.
    if (from > to) return (low + high) / 2.0f;
    return std::clamp(center, from, to);
}

engine::Vector2 WorldSize(const engine::TextMesh& text) {
    const engine::Vector2 pixels = engine::TextRenderer::Measure(text.Text(), kMeasureSize, text.bold);
    // The absolute value keeps the size positive under a mirrored scale.
    const float scale = text.characterSize * std::abs(text.GetTransform().LossyScale().y) / kMeasureSize;
    return pixels * scale;
}

std::optional<engine::Vector3> PlayfieldPointUnder(const engine::RectTransform& element) {
    const engine::Canvas* canvas = element.RootCanvas();
    const engine::Camera* camera = engine::Camera::Main();
    if (!canvas || !camera) return std::nullopt;
    const engine::Vector2 screen = canvas->CanvasToScreenPoint(element.ToCanvasPoint({0.0f, 0.0f}));
    // For a camera looking along +z, this is the depth of the z = 0 plane: a camera at z = -10
    // gives 10.
    const float distance = -camera->GetTransform().Position().z;
    engine::Vector3 point = camera->ScreenToWorldPoint({screen.x, screen.y, distance});
    point.z = 0.0f;
    return point;
}

}  // namespace MX::Scripts::UI
