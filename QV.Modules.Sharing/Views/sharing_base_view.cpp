/*
 * Renders the share picture when the sharing service announces a capture. Init finds the camera
 * and registers the texture before it subscribes, and runs the subclass's Initialize last, when
 * both are in place.
 */
#include "QV.Modules.Sharing/Views/sharing_base_view.h"

#include "engine/di/container.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace QV::Modules::Sharing {

void SharingBaseView::Inject(engine::Injector& in) {
    QVView::Inject(in);
    in.Member(SharingListener);
    in.Member(SharingData);
}

void SharingBaseView::Init() {
    Load();
    Listen();
    Initialize();
}

void SharingBaseView::Load() {
    screenshotCamera_ = GetSceneObject().GetComponentInChildren<engine::Camera>(true);
    // With either one missing, the camera keeps its state and the service gets no texture from
    // this view.
    if (!screenshotCamera_ || !Texture) return;
    screenshotCamera_->SetEnabled(false);
    SharingData->SetTexture(Texture);
}

void SharingBaseView::Listen() {
    QVView::Listen(SharingListener->OnCreateScreenshot(), [this] { CreateScreenshot(); });
    QVView::Listen(SharingListener->OnScreenshotDone(), [this] { ScreenshotDone(); });
}

void SharingBaseView::CreateScreenshot() {
    engine::Camera* camera = ScreenshotCamera();
    if (!camera || !Texture) return;
    camera->SetEnabled(true);
    engine::World::Current().Service<engine::RenderSystem>().RenderInto(*camera, *Texture);
    // The model reads the active target once the announcement returns, so the texture must be
    // drawn and active by then.
    engine::RenderTexture::SetActive(Texture);
    // The model compares the active target's size with its registered texture; registering this
    // one again keeps the two the same even if another view replaced it.
    SharingData->SetTexture(Texture);
}

void SharingBaseView::ScreenshotDone() {
    if (engine::Camera* camera = ScreenshotCamera()) camera->SetEnabled(false);
}

}  // namespace QV::Modules::Sharing
