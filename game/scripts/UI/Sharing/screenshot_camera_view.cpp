/*
 * Carries out a requested capture in the late update: draws the camera on the same object into the
 * texture, takes the pixels and shares an opaque copy. CreateScreenshot only raises a flag, so the
 * caller returns before any picture exists.
 */
#include "game/scripts/UI/Sharing/screenshot_camera_view.h"

#include "engine/core/log.h"
#include "engine/native/native_services.h"
#include "engine/native/share_intent.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace MX::Scripts::UI {

namespace {

// The share picture carries no transparency.
engine::Bitmap Opaque(const engine::Bitmap& picture) {
    std::vector<std::uint8_t> rgba = picture.Pixels();
    // Alpha is the fourth byte of each pixel, at indexes 3, 7, 11 and so on; the colour bytes stay
    // as drawn.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return engine::Bitmap(picture.Width(), picture.Height(), std::move(rgba));
}

}  // namespace

void ScreenshotCameraView::OnLateUpdate() {
    if (!createScreenshot) return;
    // Cleared before any step can fail, so a failed capture is dropped instead of being tried, and
    // logged, again every frame.
    createScreenshot = false;
    auto* camera = GetSceneObject().GetComponent<engine::Camera>();
    if (!camera || !renderTexture) {
        engine::Log::Warning("The share camera has no camera or no render texture; nothing is shared");
        return;
    }
    const bool wasEnabled = camera->Enabled();
    camera->SetEnabled(true);
    const bool drawn = engine::World::Current().Service<engine::RenderSystem>().RenderInto(*camera, *renderTexture);
    // Put back whether or not the drawing worked, so a camera that is normally off doesn't stay
    // on.
    camera->SetEnabled(wasEnabled);
    // Taken, not kept: nothing reads the texture once its picture is handed on.
    const std::optional<engine::Bitmap> picture = drawn ? renderTexture->TakePixels() : std::nullopt;
    if (!picture) return;
    engine::native::NativeServices::Current().Share().ShareImage("", "", Opaque(*picture));
}

}  // namespace MX::Scripts::UI
